-- Documents of the order side over several years, finished and open, for the period
-- change: the done ones of 2023 and 2024 are due for purging, those of 2026 still run.
-- Invoices of earlier years: booked and settled (Mahnkennz 9), booked and open, and
-- documents of relation FI that are never booked. Articles with their statistics.

-- Articles.
INSERT INTO Artikel (Nr, Bezeichnung, Einheit, Verkaufspreis, AnzahlPeriode, UmsatzPeriode, AnzahlJahr, UmsatzJahr) VALUES (1001, 'Kopierpapier A4, 500 Blatt', 'Pack', 4.9, 120, 588.0, 1480, 7252.0);
INSERT INTO Artikel (Nr, Bezeichnung, Einheit, Verkaufspreis, AnzahlPeriode, UmsatzPeriode, AnzahlJahr, UmsatzJahr) VALUES (1002, 'Ordner breit, blau', 'Stück', 2.35, 80, 188.0, 950, 2232.5);
INSERT INTO Artikel (Nr, Bezeichnung, Einheit, Verkaufspreis, AnzahlPeriode, UmsatzPeriode, AnzahlJahr, UmsatzJahr) VALUES (1003, 'Schreibtisch Ergo 160', 'Stück', 489.0, 2, 978.0, 14, 6846.0);
INSERT INTO Artikel (Nr, Bezeichnung, Einheit, Verkaufspreis, AnzahlPeriode, UmsatzPeriode, AnzahlJahr, UmsatzJahr) VALUES (1004, 'Bürodrehstuhl Comfort', 'Stück', 329.0, 3, 987.0, 21, 6909.0);
INSERT INTO Artikel (Nr, Bezeichnung, Einheit, Verkaufspreis, AnzahlPeriode, UmsatzPeriode, AnzahlJahr, UmsatzJahr) VALUES (1005, 'Toner schwarz TN-2420', 'Stück', 59.9, 11, 658.9, 96, 5750.4);
INSERT INTO Artikel (Nr, Bezeichnung, Einheit, Verkaufspreis, AnzahlPeriode, UmsatzPeriode, AnzahlJahr, UmsatzJahr) VALUES (1006, 'USB-Stick 64 GB', 'Stück', 9.9, 25, 247.5, 210, 2079.0);

-- Sales orders and delivery notes.
INSERT INTO Auftrag1 (Nr, Jahr, Relation, Datum, Abgeschlossen, KundeNr, Name1, Gesamtbetrag) VALUES (1, 2023, 'AU', '2023-03-14', 1, 100001, 'Architekturbüro Hahn & Partner', 121.5);
INSERT INTO Auftrag2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (1, 2023, 1, 1001, 'Kopierpapier A4, 500 Blatt', 20.0, 4.9, 98.0);
INSERT INTO Auftrag2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (1, 2023, 2, 1002, 'Ordner breit, blau', 10.0, 2.35, 23.5);
INSERT INTO Auftrag1 (Nr, Jahr, Relation, Datum, Abgeschlossen, KundeNr, Name1, Gesamtbetrag) VALUES (2, 2023, 'AU', '2023-09-02', 1, 100002, 'Stadtverwaltung Baunatal', 978.0);
INSERT INTO Auftrag2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (2, 2023, 1, 1003, 'Schreibtisch Ergo 160', 2.0, 489.0, 978.0);
INSERT INTO Auftrag1 (Nr, Jahr, Relation, Datum, Abgeschlossen, KundeNr, Name1, Gesamtbetrag) VALUES (1, 2024, 'AU', '2024-02-20', 1, 100003, 'Steuerkanzlei Wagner', 1316.0);
INSERT INTO Auftrag2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (1, 2024, 1, 1004, 'Bürodrehstuhl Comfort', 4.0, 329.0, 1316.0);
INSERT INTO Auftrag1 (Nr, Jahr, Relation, Datum, Abgeschlossen, KundeNr, Name1, Gesamtbetrag) VALUES (2, 2024, 'AU', '2024-11-05', 0, 100001, 'Architekturbüro Hahn & Partner', 359.4);
INSERT INTO Auftrag2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (2, 2024, 1, 1005, 'Toner schwarz TN-2420', 6.0, 59.9, 359.4);
INSERT INTO Auftrag1 (Nr, Jahr, Relation, Datum, Abgeschlossen, KundeNr, Name1, Gesamtbetrag) VALUES (1, 2026, 'AU', '2026-10-12', 0, 100002, 'Stadtverwaltung Baunatal', 295.0);
INSERT INTO Auftrag2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (1, 2026, 1, 1001, 'Kopierpapier A4, 500 Blatt', 40.0, 4.9, 196.0);
INSERT INTO Auftrag2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (1, 2026, 2, 1006, 'USB-Stick 64 GB', 10.0, 9.9, 99.0);
INSERT INTO Lieferschein1 (Nr, Jahr, Relation, Datum, Abgeschlossen, KundeNr, Name1, AuftragNr) VALUES (1, 2023, 'LI', '2023-03-14', 1, 100001, 'Architekturbüro Hahn & Partner', 1);
INSERT INTO Lieferschein2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge) VALUES (1, 2023, 1, 1001, 'Kopierpapier A4, 500 Blatt', 20.0);
INSERT INTO Lieferschein2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge) VALUES (1, 2023, 2, 1002, 'Ordner breit, blau', 10.0);
INSERT INTO Lieferschein1 (Nr, Jahr, Relation, Datum, Abgeschlossen, KundeNr, Name1, AuftragNr) VALUES (2, 2023, 'LI', '2023-09-02', 1, 100002, 'Stadtverwaltung Baunatal', 2);
INSERT INTO Lieferschein2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge) VALUES (2, 2023, 1, 1003, 'Schreibtisch Ergo 160', 2.0);
INSERT INTO Lieferschein1 (Nr, Jahr, Relation, Datum, Abgeschlossen, KundeNr, Name1, AuftragNr) VALUES (1, 2024, 'LI', '2024-02-20', 1, 100003, 'Steuerkanzlei Wagner', 1);
INSERT INTO Lieferschein2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge) VALUES (1, 2024, 1, 1004, 'Bürodrehstuhl Comfort', 4.0);
INSERT INTO Lieferschein1 (Nr, Jahr, Relation, Datum, Abgeschlossen, KundeNr, Name1, AuftragNr) VALUES (2, 2024, 'LI', '2024-11-05', 0, 100001, 'Architekturbüro Hahn & Partner', 2);
INSERT INTO Lieferschein2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge) VALUES (2, 2024, 1, 1005, 'Toner schwarz TN-2420', 6.0);
INSERT INTO Lieferschein1 (Nr, Jahr, Relation, Datum, Abgeschlossen, KundeNr, Name1, AuftragNr) VALUES (1, 2026, 'LI', '2026-10-12', 0, 100002, 'Stadtverwaltung Baunatal', 1);
INSERT INTO Lieferschein2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge) VALUES (1, 2026, 1, 1001, 'Kopierpapier A4, 500 Blatt', 40.0);
INSERT INTO Lieferschein2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge) VALUES (1, 2026, 2, 1006, 'USB-Stick 64 GB', 10.0);

-- Purchase orders and purchase delivery notes.
INSERT INTO Bestellung1 (Nr, Jahr, Relation, Datum, Abgeschlossen, LieferantNr, LieferantName1, Gesamtbetrag) VALUES (1, 2023, 'BE', '2023-01-10', 1, 200001, 'Nordpapier AG', 2450.0);
INSERT INTO Bestellung2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (1, 2023, 1, 1001, 'Kopierpapier A4, 500 Blatt', 500.0, 4.9, 2450.0);
INSERT INTO Bestellung1 (Nr, Jahr, Relation, Datum, Abgeschlossen, LieferantNr, LieferantName1, Gesamtbetrag) VALUES (1, 2024, 'BE', '2024-04-22', 1, 200002, 'Möbelwerk Sauerland GmbH', 8180.0);
INSERT INTO Bestellung2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (1, 2024, 1, 1003, 'Schreibtisch Ergo 160', 10.0, 489.0, 4890.0);
INSERT INTO Bestellung2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (1, 2024, 2, 1004, 'Bürodrehstuhl Comfort', 10.0, 329.0, 3290.0);
INSERT INTO Bestellung1 (Nr, Jahr, Relation, Datum, Abgeschlossen, LieferantNr, LieferantName1, Gesamtbetrag) VALUES (2, 2024, 'BE', '2024-12-01', 0, 200003, 'Datentechnik Vogel KG', 2995.0);
INSERT INTO Bestellung2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (2, 2024, 1, 1005, 'Toner schwarz TN-2420', 50.0, 59.9, 2995.0);
INSERT INTO Bestellung1 (Nr, Jahr, Relation, Datum, Abgeschlossen, LieferantNr, LieferantName1, Gesamtbetrag) VALUES (1, 2026, 'BE', '2026-09-30', 0, 200003, 'Datentechnik Vogel KG', 990.0);
INSERT INTO Bestellung2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (1, 2026, 1, 1006, 'USB-Stick 64 GB', 100.0, 9.9, 990.0);
INSERT INTO BeLieferschein1 (Nr, Jahr, Relation, Datum, Abgeschlossen, LieferantNr, LieferantName1, BestellungNr) VALUES (1, 2023, 'WE', '2023-01-10', 1, 200001, 'Nordpapier AG', 1);
INSERT INTO BeLieferschein2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge) VALUES (1, 2023, 1, 1001, 'Kopierpapier A4, 500 Blatt', 500.0);
INSERT INTO BeLieferschein1 (Nr, Jahr, Relation, Datum, Abgeschlossen, LieferantNr, LieferantName1, BestellungNr) VALUES (1, 2024, 'WE', '2024-04-22', 1, 200002, 'Möbelwerk Sauerland GmbH', 1);
INSERT INTO BeLieferschein2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge) VALUES (1, 2024, 1, 1003, 'Schreibtisch Ergo 160', 10.0);
INSERT INTO BeLieferschein2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge) VALUES (1, 2024, 2, 1004, 'Bürodrehstuhl Comfort', 10.0);
INSERT INTO BeLieferschein1 (Nr, Jahr, Relation, Datum, Abgeschlossen, LieferantNr, LieferantName1, BestellungNr) VALUES (2, 2024, 'WE', '2024-12-01', 0, 200003, 'Datentechnik Vogel KG', 2);
INSERT INTO BeLieferschein2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge) VALUES (2, 2024, 1, 1005, 'Toner schwarz TN-2420', 50.0);
INSERT INTO BeLieferschein1 (Nr, Jahr, Relation, Datum, Abgeschlossen, LieferantNr, LieferantName1, BestellungNr) VALUES (1, 2026, 'WE', '2026-09-30', 0, 200003, 'Datentechnik Vogel KG', 1);
INSERT INTO BeLieferschein2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge) VALUES (1, 2026, 1, 1006, 'USB-Stick 64 GB', 100.0);

-- Invoices of earlier years: RA/GU/ST booked and settled, RA booked and open, FI.
INSERT INTO Rechnung1 (Nr, Jahr, Relation, Datum, Gebucht, Mahnkennz, KundeNr, RechnungName1, GesamtBruttobetrag, OPBetrag) VALUES (1, 2023, 'RA', '2023-03-20', 1, 9, 100001, 'Architekturbüro Hahn & Partner', 144.58, 0.0);
INSERT INTO Rechnung2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (1, 2023, 1, 1001, 'Kopierpapier A4, 500 Blatt', 20.0, 4.9, 98.0);
INSERT INTO Rechnung2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (1, 2023, 2, 1002, 'Ordner breit, blau', 10.0, 2.35, 23.5);
INSERT INTO Rechnung1 (Nr, Jahr, Relation, Datum, Gebucht, Mahnkennz, KundeNr, RechnungName1, GesamtBruttobetrag, OPBetrag) VALUES (2, 2023, 'GU', '2023-04-02', 1, 9, 100001, 'Architekturbüro Hahn & Partner', 5.59, 0.0);
INSERT INTO Rechnung2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (2, 2023, 1, 1002, 'Ordner breit, blau', 2.0, 2.35, 4.7);
INSERT INTO Rechnung1 (Nr, Jahr, Relation, Datum, Gebucht, Mahnkennz, KundeNr, RechnungName1, GesamtBruttobetrag, OPBetrag) VALUES (3, 2023, 'FI', '2023-06-15', 0, 9, 100003, 'Steuerkanzlei Wagner', 58.9, 0.0);
INSERT INTO Rechnung2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (3, 2023, 1, 1006, 'USB-Stick 64 GB', 5.0, 9.9, 49.5);
INSERT INTO Rechnung1 (Nr, Jahr, Relation, Datum, Gebucht, Mahnkennz, KundeNr, RechnungName1, GesamtBruttobetrag, OPBetrag) VALUES (1, 2024, 'RA', '2024-02-25', 1, 9, 100003, 'Steuerkanzlei Wagner', 1566.04, 0.0);
INSERT INTO Rechnung2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (1, 2024, 1, 1004, 'Bürodrehstuhl Comfort', 4.0, 329.0, 1316.0);
INSERT INTO Rechnung1 (Nr, Jahr, Relation, Datum, Gebucht, Mahnkennz, KundeNr, RechnungName1, GesamtBruttobetrag, OPBetrag) VALUES (2, 2024, 'ST', '2024-03-01', 1, 9, 100003, 'Steuerkanzlei Wagner', 391.51, 0.0);
INSERT INTO Rechnung2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (2, 2024, 1, 1004, 'Bürodrehstuhl Comfort', 1.0, 329.0, 329.0);
INSERT INTO Rechnung1 (Nr, Jahr, Relation, Datum, Gebucht, Mahnkennz, KundeNr, RechnungName1, GesamtBruttobetrag, OPBetrag) VALUES (3, 2024, 'RA', '2024-11-10', 1, 1, 100001, 'Architekturbüro Hahn & Partner', 427.69, 427.69);
INSERT INTO Rechnung2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (3, 2024, 1, 1005, 'Toner schwarz TN-2420', 6.0, 59.9, 359.4);
INSERT INTO Rechnung1 (Nr, Jahr, Relation, Datum, Gebucht, Mahnkennz, KundeNr, RechnungName1, GesamtBruttobetrag, OPBetrag) VALUES (4, 2024, 'FI', '2024-12-12', 0, 1, 100002, 'Stadtverwaltung Baunatal', 29.15, 29.15);
INSERT INTO Rechnung2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (4, 2024, 1, 1001, 'Kopierpapier A4, 500 Blatt', 5.0, 4.9, 24.5);
INSERT INTO BeRechnung1 (Nr, Jahr, Relation, Datum, Gebucht, Mahnkennz, LieferantNr, LieferantName1, GesamtBruttobetrag, OPBetrag) VALUES (1, 2023, 'RE', '2023-01-18', 1, 9, 200001, 'Nordpapier AG', 2915.5, 0.0);
INSERT INTO BeRechnung2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (1, 2023, 1, 1001, 'Kopierpapier A4, 500 Blatt', 500.0, 4.9, 2450.0);
INSERT INTO BeRechnung1 (Nr, Jahr, Relation, Datum, Gebucht, Mahnkennz, LieferantNr, LieferantName1, GesamtBruttobetrag, OPBetrag) VALUES (1, 2024, 'RE', '2024-04-30', 1, 9, 200002, 'Möbelwerk Sauerland GmbH', 9734.2, 0.0);
INSERT INTO BeRechnung2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (1, 2024, 1, 1003, 'Schreibtisch Ergo 160', 10.0, 489.0, 4890.0);
INSERT INTO BeRechnung2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (1, 2024, 2, 1004, 'Bürodrehstuhl Comfort', 10.0, 329.0, 3290.0);
INSERT INTO BeRechnung1 (Nr, Jahr, Relation, Datum, Gebucht, Mahnkennz, LieferantNr, LieferantName1, GesamtBruttobetrag, OPBetrag) VALUES (2, 2024, 'GE', '2024-05-06', 1, 9, 200002, 'Möbelwerk Sauerland GmbH', 391.51, 0.0);
INSERT INTO BeRechnung2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (2, 2024, 1, 1004, 'Bürodrehstuhl Comfort', 1.0, 329.0, 329.0);
INSERT INTO BeRechnung1 (Nr, Jahr, Relation, Datum, Gebucht, Mahnkennz, LieferantNr, LieferantName1, GesamtBruttobetrag, OPBetrag) VALUES (3, 2024, 'RE', '2024-12-05', 1, 0, 200003, 'Datentechnik Vogel KG', 3564.05, 3564.05);
INSERT INTO BeRechnung2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES (3, 2024, 1, 1005, 'Toner schwarz TN-2420', 50.0, 59.9, 2995.0);
