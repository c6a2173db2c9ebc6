-- The accounting constants of a company whose fiscal year begins in January
-- 2024: row 0 with the collective accounts (receivables 314000/314100,
-- payables 331000/331100), the balance carried forward 398000 and the error
-- account 399999; VAT key 1 at 19 % and key 2 at 7 % with their VAT, input
-- tax and discount accounts; rows 3 to 12 empty.
INSERT INTO Konstanten (Nr, MwStKto, SkontoaufwandKto, VStKto, SkontoertragKto, Steuersatz, BeginnPeriode, BeginnJahr,
    ForderungInlandKto, ForderungAuslandKto, VerbindlInlandKto, VerbindlAuslandKto, SaldovortragKto, FehlerKto)
  VALUES (0, 0, 0, 0, 0, 0, 1, 2024, 314000, 314100, 331000, 331100, 398000, 399999);
INSERT INTO Konstanten (Nr, MwStKto, SkontoaufwandKto, VStKto, SkontoertragKto, Steuersatz)
  VALUES (1, 377600, 373600, 315760, 387360, 19), (2, 377610, 373610, 315710, 387310, 7);
INSERT INTO Konstanten (Nr) VALUES (3), (4), (5), (6), (7), (8), (9), (10), (11), (12);
