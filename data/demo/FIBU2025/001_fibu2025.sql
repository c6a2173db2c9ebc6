-- The archived fiscal year 2025 of the demo company, as the archive folder FIBU2025
-- holds it: the same structure and master data, the year 2025 posted to the journal and
-- the period totals, nothing left unposted and no documents of the order side.
UPDATE Konstanten SET BeginnJahr = 2025 WHERE Nr = 0;
DELETE FROM Primanota;
-- The current year's previous-year balances (012_evaluations.sql) are no totals of 2025.
DELETE FROM Umsatz;
DELETE FROM Auftrag2;
DELETE FROM Auftrag1;
DELETE FROM Lieferschein2;
DELETE FROM Lieferschein1;
DELETE FROM Bestellung2;
DELETE FROM Bestellung1;
DELETE FROM BeLieferschein2;
DELETE FROM BeLieferschein1;
DELETE FROM Rechnung2;
DELETE FROM Rechnung1;
DELETE FROM BeRechnung2;
DELETE FROM BeRechnung1;
INSERT INTO Journal (Nr, Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, Belegdatum, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) VALUES (1, 1, 0, 1, 'EB', 'Saldenvortrag', 0, 0, '2025-01-01', 312000, 31280.5, 390000, 31280.5, '-', 0, 1);
INSERT INTO Journal (Nr, Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, Belegdatum, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) VALUES (2, 2, 0, 1, 'EB', 'Saldenvortrag', 0, 0, '2025-01-01', 310000, 950.0, 390000, 950.0, '-', 0, 1);
INSERT INTO Journal (Nr, Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, Belegdatum, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) VALUES (3, 3, 0, 1, 'EB', 'Saldenvortrag', 0, 0, '2025-01-01', 390000, 25000.0, 308000, 25000.0, '-', 0, 1);
INSERT INTO Journal (Nr, Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, Belegdatum, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) VALUES (4, 4, 0, 1, 'EB', 'Saldenvortrag', 0, 0, '2025-01-01', 390000, 7230.5, 308600, 7230.5, '-', 0, 1);
INSERT INTO Journal (Nr, Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, Belegdatum, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) VALUES (5, 5, 0, 2, 'RA', 'Rechnung 2025-101 Hahn & Partner', 2025101, 0, '2025-02-14', 314000, 1190.0, 380010, 1000.0, 'M', 1, 1);
INSERT INTO Journal (Nr, Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, Belegdatum, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) VALUES (6, 6, 0, 2, 'RA', 'Rechnung 2025-101 Hahn & Partner', 2025101, 0, '2025-02-14', 0, 0.0, 317760, 190.0, 'M', 1, 1);
INSERT INTO Journal (Nr, Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, Belegdatum, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) VALUES (7, 7, 0, 3, 'RE', 'Eingangsrechnung Nordpapier', 5501, 0, '2025-03-03', 330010, 2450.0, 316000, 2915.5, 'V', 1, 1);
INSERT INTO Journal (Nr, Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, Belegdatum, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) VALUES (8, 8, 0, 3, 'RE', 'Eingangsrechnung Nordpapier', 5501, 0, '2025-03-03', 315760, 465.5, 0, 0.0, 'V', 1, 1);
INSERT INTO Journal (Nr, Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, Belegdatum, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) VALUES (9, 9, 0, 4, 'SB', 'Zahlung Hahn & Partner', 2025101, 0, '2025-04-01', 312000, 1190.0, 314000, 1190.0, '-', 0, 1);
INSERT INTO Journal (Nr, Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, Belegdatum, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) VALUES (10, 10, 0, 6, 'SB', 'Miete Juni', 0, 0, '2025-06-01', 342100, 1800.0, 312000, 1800.0, '-', 0, 1);
INSERT INTO Journal (Nr, Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, Belegdatum, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) VALUES (11, 11, 0, 9, 'RA', 'Rechnung 2025-187 Stadtverwaltung Baunatal', 2025187, 0, '2025-09-22', 314000, 4165.0, 380010, 3500.0, 'M', 1, 1);
INSERT INTO Journal (Nr, Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, Belegdatum, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) VALUES (12, 12, 0, 9, 'RA', 'Rechnung 2025-187 Stadtverwaltung Baunatal', 2025187, 0, '2025-09-22', 0, 0.0, 317760, 665.0, 'M', 1, 1);
INSERT INTO Journal (Nr, Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, Belegdatum, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) VALUES (13, 13, 0, 12, 'SB', 'Bürobedarf Dezember', 0, 0, '2025-12-10', 349300, 238.0, 310000, 238.0, '-', 0, 1);
INSERT INTO Umsatz (Kto, Saldovortrag) VALUES (308000, -25000.0);
INSERT INTO Umsatz (Kto, Saldovortrag) VALUES (308600, -7230.5);
INSERT INTO Umsatz (Kto, Saldovortrag, P12Haben) VALUES (310000, 950.0, 238.0);
INSERT INTO Umsatz (Kto, Saldovortrag, P4Soll, P6Haben) VALUES (312000, 31280.5, 1190.0, 1800.0);
INSERT INTO Umsatz (Kto, Saldovortrag, P2Soll, P4Haben, P9Soll) VALUES (314000, 0.0, 1190.0, 1190.0, 4165.0);
INSERT INTO Umsatz (Kto, Saldovortrag, P3Soll) VALUES (315760, 0.0, 465.5);
INSERT INTO Umsatz (Kto, Saldovortrag, P3Haben) VALUES (316000, 0.0, 2915.5);
INSERT INTO Umsatz (Kto, Saldovortrag, P2Haben, P9Haben) VALUES (317760, 0.0, 190.0, 665.0);
INSERT INTO Umsatz (Kto, Saldovortrag, P3Soll) VALUES (330010, 0.0, 2450.0);
INSERT INTO Umsatz (Kto, Saldovortrag, P6Soll) VALUES (342100, 0.0, 1800.0);
INSERT INTO Umsatz (Kto, Saldovortrag, P12Soll) VALUES (349300, 0.0, 238.0);
INSERT INTO Umsatz (Kto, Saldovortrag, P2Haben, P9Haben) VALUES (380010, 0.0, 1000.0, 3500.0);
INSERT INTO Umsatz (Kto, Saldovortrag) VALUES (390000, 0.0);
