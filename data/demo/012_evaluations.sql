-- The demo's profit-and-loss accounts on the lines of the key plan
-- (docs/auswertungen.md): other operating expenses on 72, interest income
-- on 77, interest expense on 80, the vehicle tax on 84 (other taxes),
-- services bought on 67 and the incidental costs of goods on 66.
UPDATE Sachkonten SET Auswertkennz1 = 72 WHERE Auswertkennz1 = 71;
UPDATE Sachkonten SET Auswertkennz1 = 84 WHERE Nr = 343200;
UPDATE Sachkonten SET Auswertkennz1 = 77 WHERE Nr = 326500;
UPDATE Sachkonten SET Auswertkennz1 = 80 WHERE Nr = 321000;
UPDATE Sachkonten SET Auswertkennz1 = 67 WHERE Nr BETWEEN 330100 AND 330199;
UPDATE Sachkonten SET Auswertkennz1 = 66 WHERE Nr BETWEEN 337100 AND 337399;

-- The balance-sheet accounts on the lines of § 266 HGB: cash and banks on 28,
-- receivables on 18, input tax and transit items on 24 (other assets),
-- prepaid expenses on 29, other provisions on 39, the bank loan on 43 (over
-- one year), vehicles and office equipment on 6, the VAT accounts on 55
-- (taxes), wages and social security payable on 57.
UPDATE Sachkonten SET Auswertkennz1 = 28 WHERE Nr IN (310000, 312000, 312100, 313600);
UPDATE Sachkonten SET Auswertkennz1 = 18 WHERE Nr IN (314000, 314100);
UPDATE Sachkonten SET Auswertkennz1 = 24 WHERE Nr BETWEEN 315700 AND 315900;
UPDATE Sachkonten SET Auswertkennz1 = 29 WHERE Nr = 309800;
UPDATE Sachkonten SET Auswertkennz1 = 39 WHERE Nr = 309700;
UPDATE Sachkonten SET Auswertkennz1 = 43 WHERE Nr = 306300;
UPDATE Sachkonten SET Auswertkennz1 = 6 WHERE Nr IN (303200, 304200, 304800);
UPDATE Sachkonten SET Auswertkennz1 = 55 WHERE Nr BETWEEN 317710 AND 317900;
UPDATE Sachkonten SET Auswertkennz1 = 57 WHERE Nr IN (317400, 317410);

-- The opening balances lacked this much equity: the profit carried forward.
INSERT INTO Primanota (Buchungsnr, Position, Buchungsperiode, BK, Buchungstext, Belegnr, Bezugnr, Belegdatum, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) VALUES (1, 8, 11, 'EB', 'Saldenvortrag', 0, 0, '2026-11-01', 390000, 33044.6, 308600, 33044.6, '-', 0, 1);

-- Three past years (2025, 2024, 2023), debit minus credit, each balanced:
-- the keys 1 to 84 add up to 0.
INSERT INTO Umsatz (Kto, Vj1Saldo, Vj2Saldo, Vj3Saldo) VALUES
  (304200, 14000, 15500, 17000), (303200, 22000, 25500, 29000), (312000, 30500, 21800, 15300),
  (310000, 1100, 900, 800), (314000, 6200, 5400, 4800),
  (308000, -25000, -25000, -25000), (308600, -17100, -14000, -12200), (306300, -16000, -18000, -20000),
  (316000, -3000, -2700, -2500), (317760, -1200, -1000, -900),
  (380010, -98000, -91000, -85000), (330010, 52000, 49000, 46000), (341200, 24000, 23000, 22000),
  (342100, 9600, 9600, 9600), (321000, 900, 1000, 1100);

-- The advertising and insurance of periods 3, 5 and 6 (010_reminders.sql)
-- were paid from the bank, so that the books of 2026 balance.
UPDATE Umsatz SET P3Haben = 1240.0, P5Haben = 2500.0, P6Haben = 2900.0, P1_P13_HabenSumme = 6640.0 WHERE Kto = 312000;
