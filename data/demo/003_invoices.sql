-- Invoices of December 2026 for the daily closing (period 12 of the demo's fiscal year),
-- and one of November on each side that is booked already. Sales revenue accounts are
-- 38 + group + key + EU digit (class 8), purchase expense accounts 33 + ... (class 3).

-- The VAT keys 1 and 2 carry the packaging, shipping and insurance accounts, as row 0
-- does for invoices without VAT; the purchase side books them in class 3.
UPDATE Konstanten SET VersandkostenKto = 387200, VerpackungKto = 387100, VersicherungKto = 387300 WHERE Nr IN (1, 2);

-- The tax of an EU acquisition at another rate goes to line 48 of the VAT return.
INSERT INTO Sachkonten (Nr, Bezeichnung, Auswertkennz1, UVA1, Geldkonto, Festkonto, JahresabschlussKennz, AktivPassivKonto, AktivPassivSaldo, Budget) VALUES (317750, 'Umsatzsteuer aus innergemeinschaftlichem Erwerb, andere Steuersätze', 52, 48, 0, 1, '', 1, 0, 0.0);

-- Sales. Open amounts and amounts already booked of credit notes and cancellations
-- are negative, as the share of cash-basis VAT counts them.
INSERT INTO Rechnung1 (Nr, Jahr, Datum, GesamtBruttobetrag, OPBetrag, EULandJN, EWULandJN, Waehrungsparitaet, Gebucht, Gesperrt, SchonGebucht, BezugNrRechnung, Mahnkennz, Relation, Waehrung, Versicherung, Versand, Verpackung, MwStJN, KundeNr, RechnungName1, RechnungLandKurz, Kundenrabatt, GesamtMwStBetrag, MwStBetrag1, MwStBetrag2, Gedruckt, RechnungStrasse, RechnungPLZ, RechnungOrt) VALUES
  (5100, 2026, '2026-11-20', 119.00, 0.00, 1, 1, 1.0, 1, 0, 0, 0, 9, 'RA', 'EUR', 0, 0, 0, 1, 100003, 'Steuerkanzlei Wagner', 'D', 0, 19.00, 19.00, 0, 1, 'Ständeplatz 6', '34117', 'Kassel'),
  (5101, 2026, '2026-12-01', 297.50, 297.50, 1, 1, 1.0, 0, 0, 0, 0, 0, 'RA', 'EUR', 0, 0, 0, 1, 100001, 'Architekturbüro Hahn & Partner', 'D', 0, 47.50, 47.50, 0, 1, 'Friedrich-Ebert-Straße 45', '34117', 'Kassel'),
  (5102, 2026, '2026-12-03', 464.00, 464.00, 1, 1, 1.0, 0, 0, 0, 0, 0, 'RA', 'EUR', 0, 0, 0, 1, 100002, 'Stadtverwaltung Baunatal', 'D', 0, 64.00, 57.00, 7.00, 1, 'Marktplatz 14', '34225', 'Baunatal'),
  (5103, 2026, '2026-12-07', 624.75, 624.75, 1, 1, 1.0, 0, 0, 0, 0, 0, 'RA', 'EUR', 0, 15.00, 10.00, 1, 100004, 'Papier-Paradies Schulz e.K.', 'D', 0, 99.75, 99.75, 0, 1, 'Obere Königsstraße 3', '34117', 'Kassel'),
  (5104, 2026, '2026-12-09', 59.50, -59.50, 1, 1, 1.0, 0, 0, 0, 5101, 0, 'GU', 'EUR', 0, 0, 0, 1, 100001, 'Architekturbüro Hahn & Partner', 'D', 0, 9.50, 9.50, 0, 0, 'Friedrich-Ebert-Straße 45', '34117', 'Kassel'),
  (5105, 2026, '2026-12-10', 119.00, -119.00, 1, 1, 1.0, 0, 0, 0, 5100, 0, 'ST', 'EUR', 0, 0, 0, 1, 100003, 'Steuerkanzlei Wagner', 'D', 0, 19.00, 19.00, 0, 0, 'Ständeplatz 6', '34117', 'Kassel'),
  (5106, 2026, '2026-12-14', 800.00, 800.00, 1, 1, 1.0, 0, 0, 0, 0, 0, 'RA', 'EUR', 0, 0, 0, 0, 100006, 'Bürowelt Innsbruck GmbH', 'A', 0, 0, 0, 0, 0, 'Maria-Theresien-Straße 21', '6020', 'Innsbruck'),
  (5107, 2026, '2026-12-15', 1190.00, 1190.00, 0, 0, 1.0512, 0, 0, 0, 0, 0, 'RA', 'USD', 0, 0, 0, 1, 100007, 'Ingenieurbüro Fischer', 'D', 0, 190.00, 190.00, 0, 0, 'Holländische Straße 88', '34127', 'Kassel'),
  (5108, 2026, '2026-12-16', 238.00, 238.00, 1, 1, 1.0, 0, 1, 0, 0, 0, 'RA', 'EUR', 0, 0, 0, 1, 100008, 'Gesamtschule Vellmar', 'D', 0, 38.00, 38.00, 0, 0, 'Schulstraße 1', '34246', 'Vellmar');

INSERT INTO Rechnung2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag, ErloesgruppeNr, Positionsart, MwStSchl, MwStProzent) VALUES
  (5100, 2026, 1, 0, 'Aktenvernichter P-4', 1, 100.00, 100.00, 0, 1, 1, 19.0),
  (5101, 2026, 1, 0, 'Schreibtischstuhl ergonomisch', 1, 200.00, 200.00, 0, 1, 1, 19.0),
  (5101, 2026, 2, 0, 'Einrichtung am Arbeitsplatz', 1, 50.00, 50.00, 1, 1, 1, 19.0),
  (5102, 2026, 1, 0, 'Kopierpapier A4, Karton', 4, 75.00, 300.00, 0, 1, 1, 19.0),
  (5102, 2026, 2, 0, 'Fachbuch Verwaltungsrecht', 2, 50.00, 100.00, 0, 1, 2, 7.0),
  (5103, 2026, 1, 0, 'Ordner breit, 50 Stück', 10, 50.00, 500.00, 0, 1, 1, 19.0),
  (5104, 2026, 1, 0, 'Gutschrift Einrichtung', 1, 50.00, 50.00, 1, 1, 1, 19.0),
  (5105, 2026, 1, 0, 'Storno Aktenvernichter P-4', 1, 100.00, 100.00, 0, 1, 1, 19.0),
  (5106, 2026, 1, 0, 'Rollcontainer, Lieferung in die EU', 4, 200.00, 800.00, 0, 1, 1, 19.0),
  (5107, 2026, 1, 0, 'Plotter-Wartung', 1, 1000.00, 1000.00, 1, 1, 1, 19.0),
  (5108, 2026, 1, 0, 'Whiteboards', 2, 100.00, 200.00, 0, 1, 1, 19.0);

-- Purchases.
INSERT INTO BeRechnung1 (Nr, Jahr, Datum, GesamtBruttobetrag, OPBetrag, EULandJN, EWULandJN, Waehrungsparitaet, Gebucht, Gesperrt, SchonGebucht, BezugNrRechnung, Mahnkennz, Relation, Waehrung, Versicherung, Versand, Verpackung, VStJN, LieferantNr, LieferantName1, LieferantLandKurz, Lieferantenrabatt, GesamtVStBetrag, VStBetrag1, VStBetrag2, SkontoFaellig, RechnungFaellig) VALUES
  (7100, 2026, '2026-11-18', 238.00, 0.00, 1, 1, 1.0, 1, 0, 0, 0, 9, 'RE', 'EUR', 0, 0, 0, 1, 200003, 'Datentechnik Vogel KG', 'D', 0, 38.00, 38.00, 0, '2026-11-28', '2026-12-18'),
  (7101, 2026, '2026-12-02', 476.00, 476.00, 1, 1, 1.0, 0, 0, 0, 0, 0, 'RE', 'EUR', 0, 0, 0, 1, 200001, 'Nordpapier AG', 'D', 0, 76.00, 76.00, 0, '2026-12-12', '2027-01-01'),
  (7102, 2026, '2026-12-04', 237.80, 237.80, 1, 1, 1.0, 0, 0, 0, 0, 0, 'RE', 'EUR', 0, 20.00, 0, 1, 200002, 'Möbelwerk Sauerland GmbH', 'D', 0, 17.80, 3.80, 14.00, '2026-12-14', '2027-01-03'),
  (7103, 2026, '2026-12-08', 59.50, -59.50, 1, 1, 1.0, 0, 0, 0, 7101, 0, 'GE', 'EUR', 0, 0, 0, 1, 200001, 'Nordpapier AG', 'D', 0, 9.50, 9.50, 0, NULL, NULL),
  (7104, 2026, '2026-12-11', 1000.00, 1000.00, 1, 1, 1.0, 0, 0, 0, 0, 0, 'RE', 'EUR', 0, 0, 0, 0, 200005, 'Schreibgeräte Krakow Sp. z o.o.', 'PL', 0, 0, 0, 0, '2026-12-21', '2027-01-10'),
  (7105, 2026, '2026-12-12', 238.00, -238.00, 1, 1, 1.0, 0, 0, 0, 7100, 0, 'SE', 'EUR', 0, 0, 0, 1, 200003, 'Datentechnik Vogel KG', 'D', 0, 38.00, 38.00, 0, NULL, NULL);

INSERT INTO BeRechnung2 (Nr, Jahr, Position, Artikelnr, Bezeichnung, Menge, Einzelpreis, Betrag, ErloesgruppeNr, Positionsart, VStSchl, VStProzent) VALUES
  (7100, 2026, 1, 0, 'Netzwerkdrucker', 1, 200.00, 200.00, 0, 1, 1, 19.0),
  (7101, 2026, 1, 0, 'Kopierpapier A4, Palette', 1, 400.00, 400.00, 0, 1, 1, 19.0),
  (7102, 2026, 1, 0, 'Fachbücher Büroorganisation', 4, 50.00, 200.00, 0, 1, 2, 7.0),
  (7103, 2026, 1, 0, 'Gutschrift Transportschaden', 1, 50.00, 50.00, 0, 1, 1, 19.0),
  (7104, 2026, 1, 0, 'Kugelschreiber, 2000 Stück', 1, 1000.00, 1000.00, 0, 1, 2, 7.0),
  (7105, 2026, 1, 0, 'Storno Netzwerkdrucker', 1, 200.00, 200.00, 0, 1, 1, 19.0);
