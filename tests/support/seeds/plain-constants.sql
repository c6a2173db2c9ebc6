-- The accounting constants alone, in place of any there are: rows 0 to 12
-- of a company whose fiscal year begins in January 2000, with the balance
-- carried forward 390000 and the error account 399999; VAT key 1 at 16 %
-- (VAT 317760, input tax 315760) and key 2 at 7 % (317710, 315710).
DELETE FROM Konstanten;
INSERT INTO Konstanten (Nr) VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9), (10), (11), (12);
UPDATE Konstanten SET BeginnPeriode = 1, BeginnJahr = 2000, SaldovortragKto = 390000, FehlerKto = 399999 WHERE Nr = 0;
UPDATE Konstanten SET Steuersatz = 16, MwStKto = 317760, VStKto = 315760 WHERE Nr = 1;
UPDATE Konstanten SET Steuersatz = 7, MwStKto = 317710, VStKto = 315710 WHERE Nr = 2;
