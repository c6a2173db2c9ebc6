-- Due items for the reminder on the demo date 15 December 2026 (kivhost
-- --today 2026-12-15), each kind with one that is due and one that is not.

-- Standing transfers: the monthly rent last handed over in November and the
-- yearly insurance last handed over in 2025 are due; the monthly leasing
-- rate handed over in December and a quarterly transfer that ended on
-- 1 December are not.
INSERT INTO Buchungsstapel (Nr, Buchungsnr, Position, Buchungsperiode, BK, Buchungstext, Uebergeabemodus, UebergabeBis, Monat, Jahr, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) VALUES (1, 1, 0, 0, 'SB', 'Miete Lager Wilhelmshöhe', 2, NULL, 11, 2026, 342100, 1800.0, 312000, 1800.0, '-', 0, 1);
INSERT INTO Buchungsstapel (Nr, Buchungsnr, Position, Buchungsperiode, BK, Buchungstext, Uebergeabemodus, UebergabeBis, Monat, Jahr, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) VALUES (2, 2, 0, 0, 'SB', 'Betriebshaftpflicht', 5, '2030-12-31', 1, 2025, 343600, 1240.0, 312000, 1240.0, '-', 0, 1);
INSERT INTO Buchungsstapel (Nr, Buchungsnr, Position, Buchungsperiode, BK, Buchungstext, Uebergeabemodus, UebergabeBis, Monat, Jahr, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) VALUES (3, 3, 0, 0, 'SB', 'Leasingrate Kopierer', 2, NULL, 12, 2026, 349300, 189.0, 312000, 189.0, '-', 0, 1);
INSERT INTO Buchungsstapel (Nr, Buchungsnr, Position, Buchungsperiode, BK, Buchungstext, Uebergeabemodus, UebergabeBis, Monat, Jahr, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) VALUES (4, 4, 0, 0, 'SB', 'Wartungsvertrag Telefonanlage', 3, '2026-12-01', 9, 2026, 349200, 210.0, 312000, 210.0, '-', 0, 1);

-- A purchase invoice due on 20 December (within ten days of the demo date).
INSERT INTO BeRechnung1 (Nr, Jahr, Datum, GesamtBruttobetrag, OPBetrag, Gebucht, Mahnkennz, Relation, Waehrung, LieferantNr, LieferantName1, SkontoFaellig, RechnungFaellig) VALUES (7190, 2026, '2026-11-20', 595.0, 595.0, 1, 0, 'RE', 'EUR', 200002, 'Möbelwerk Sauerland GmbH', '2026-11-30', '2026-12-20');

-- Stock: copy paper below its minimum, desks above their maximum, folders in range.
INSERT INTO Lager (Artikelnr, Lagernr, Lagername, ArtikelnrZusatz, Istbestand, Sollbestand, Mindestbestand, Maximalbestand) VALUES (1001, 1, 'Hauptlager Kassel', '', 40, 300, 100, 1000);
INSERT INTO Lager (Artikelnr, Lagernr, Lagername, ArtikelnrZusatz, Istbestand, Sollbestand, Mindestbestand, Maximalbestand) VALUES (1002, 1, 'Hauptlager Kassel', '', 250, 200, 50, 500);
INSERT INTO Lager (Artikelnr, Lagernr, Lagername, ArtikelnrZusatz, Istbestand, Sollbestand, Mindestbestand, Maximalbestand) VALUES (1003, 2, 'Lager Baunatal', '', 30, 10, 2, 20);

-- Budgets: advertising over its budget this year, insurance within it.
UPDATE Sachkonten SET Budget = 5000.0 WHERE Nr = 346000;
UPDATE Sachkonten SET Budget = 3000.0 WHERE Nr = 343600;
INSERT INTO Umsatz (Kto, P5Soll, P6Soll, P1_P13_SollSumme) VALUES (346000, 2500.0, 2900.0, 5400.0);
INSERT INTO Umsatz (Kto, P3Soll, P1_P13_SollSumme) VALUES (343600, 1240.0, 1240.0);

-- Contacts: a next contact today, a resubmission last week, a birthday
-- today, and ones that are not due.
INSERT INTO KundenKontakt (Kundennr, Nr, Anrede, Position, Name1, Name2, Abteilung, Telefon1, EMail, LetzterKontakt, NaechsterKontakt, Wiedervorlage, Geburtstag, Notiz) VALUES (100001, 1, 'Herr', 'Inhaber', 'Hahn', 'Thomas', 'Geschäftsleitung', '0561 10 20 31', 'hahn@example.de', '2026-11-02', '2026-12-15', NULL, '1968-04-11', 'Angebot Büroeinrichtung nachfassen');
INSERT INTO KundenKontakt (Kundennr, Nr, Anrede, Position, Name1, Name2, Abteilung, Telefon1, EMail, LetzterKontakt, NaechsterKontakt, Wiedervorlage, Geburtstag, Notiz) VALUES (100002, 1, 'Frau', 'Sachbearbeiterin', 'Keller', 'Sabine', 'Hauptamt', '0561 4 99 21', 'keller@example.de', '2026-10-20', '2027-01-15', '2026-12-08', '1975-12-15', 'Rahmenvertrag 2027');
INSERT INTO KundenKontakt (Kundennr, Nr, Anrede, Position, Name1, Name2, Abteilung, Telefon1, EMail, LetzterKontakt, NaechsterKontakt, Wiedervorlage, Geburtstag, Notiz) VALUES (100003, 1, 'Herr', 'Steuerberater', 'Wagner', 'Klaus', '', '0561 77 81 01', 'kanzlei@example.de', '2026-12-01', '2027-02-01', '2027-01-10', '1960-03-02', '');
INSERT INTO LieferantenKontakt (LieferantNr, Nr, Anrede, Position, Name1, Name2, Abteilung, Telefon1, EMail, LetzterKontakt, NaechsterKontakt, Wiedervorlage, Geburtstag, Notiz) VALUES (200001, 1, 'Herr', 'Vertrieb', 'Brandt', 'Oliver', 'Außendienst', '040 55 66 77', 'brandt@example.de', '2026-11-10', '2026-12-12', NULL, '1981-07-30', 'Jahresgespräch Konditionen');
INSERT INTO LieferantenKontakt (LieferantNr, Nr, Anrede, Position, Name1, Name2, Abteilung, Telefon1, EMail, LetzterKontakt, NaechsterKontakt, Wiedervorlage, Geburtstag, Notiz) VALUES (200002, 1, 'Frau', 'Innendienst', 'Schulte', 'Maria', 'Auftragsannahme', '02974 12 34', 'schulte@example.de', '2026-12-03', '2027-03-01', NULL, '1979-09-14', '');
INSERT INTO InteressentKontakt (InteressentNr, Nr, Anrede, Position, Name1, Name2, Abteilung, Telefon1, EMail, LetzterKontakt, NaechsterKontakt, Wiedervorlage, Geburtstag, Notiz) VALUES (300001, 1, 'Frau', 'Praxismanagerin', 'Yilmaz', 'Aylin', 'Praxis Dr. Roth', '0561 31 41 59', 'yilmaz@example.de', '2026-11-25', '2027-01-20', NULL, '1988-12-15', 'Interesse an Empfangstheke');
INSERT INTO InteressentKontakt (InteressentNr, Nr, Anrede, Position, Name1, Name2, Abteilung, Telefon1, EMail, LetzterKontakt, NaechsterKontakt, Wiedervorlage, Geburtstag, Notiz) VALUES (300002, 1, 'Herr', 'Leiter Einkauf', 'Berger', 'Jan', 'Stadtwerke Vellmar', '0561 82 00 00', 'berger@example.de', '2026-09-12', '2027-04-01', '2027-02-15', '1972-02-29', '');
INSERT INTO Steuerberater (Nr, Nachname, Vorname, Firma1, Firma2, Anrede, LandNr, LandKurz, Land, Strasse, PLZ, Ort, Vorwahl, Telefon1, Telefax, EMail, Kundennr, LetzterKontakt, NaechsterKontakt) VALUES (1, 'Wagner', 'Klaus', 'Steuerkanzlei Wagner', '', 'Herr', 1, 'D', 'Deutschland', 'Kölnische Str. 8', '34117', 'Kassel', '0561', '0561 77 81 00', '0561 77 81 09', 'kanzlei@example.de', '100003', '2026-11-30', '2026-12-14');
