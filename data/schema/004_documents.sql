-- Documents of the order side besides the invoices: sales orders (Auftrag),
-- delivery notes (Lieferschein), purchase orders (Bestellung) and purchase
-- delivery notes (BeLieferschein), each a head ...1 and its positions ...2
-- keyed by number and year. Every head carries the columns the period change
-- filters on: Abgeschlossen (the document is done), Gebucht, Mahnkennz (9:
-- settled), Relation and Datum; the order side keeps them.

CREATE TABLE Auftrag1 (
  Nr INTEGER NOT NULL,
  Jahr INTEGER NOT NULL,
  Relation VARCHAR(2) DEFAULT 'AU',
  Datum DATE,
  Abgeschlossen BOOLEAN DEFAULT 0,
  Gebucht BOOLEAN DEFAULT 0,
  Mahnkennz INTEGER DEFAULT 0,
  KundeNr INTEGER DEFAULT 0,
  Name1 VARCHAR(60),
  Gesamtbetrag DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (Nr, Jahr)
);

CREATE TABLE Auftrag2 (
  Nr INTEGER NOT NULL,
  Jahr INTEGER NOT NULL,
  Position INTEGER NOT NULL,
  Artikelnr INTEGER DEFAULT 0,
  Bezeichnung VARCHAR(60),
  Menge DOUBLE PRECISION DEFAULT 0,
  Einzelpreis DOUBLE PRECISION DEFAULT 0,
  Betrag DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (Nr, Jahr, Position)
);

CREATE TABLE Lieferschein1 (
  Nr INTEGER NOT NULL,
  Jahr INTEGER NOT NULL,
  Relation VARCHAR(2) DEFAULT 'LI',
  Datum DATE,
  Abgeschlossen BOOLEAN DEFAULT 0,
  Gebucht BOOLEAN DEFAULT 0,
  Mahnkennz INTEGER DEFAULT 0,
  KundeNr INTEGER DEFAULT 0,
  Name1 VARCHAR(60),
  AuftragNr INTEGER DEFAULT 0,
  PRIMARY KEY (Nr, Jahr)
);

CREATE TABLE Lieferschein2 (
  Nr INTEGER NOT NULL,
  Jahr INTEGER NOT NULL,
  Position INTEGER NOT NULL,
  Artikelnr INTEGER DEFAULT 0,
  Bezeichnung VARCHAR(60),
  Menge DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (Nr, Jahr, Position)
);

CREATE TABLE Bestellung1 (
  Nr INTEGER NOT NULL,
  Jahr INTEGER NOT NULL,
  Relation VARCHAR(2) DEFAULT 'BE',
  Datum DATE,
  Abgeschlossen BOOLEAN DEFAULT 0,
  Gebucht BOOLEAN DEFAULT 0,
  Mahnkennz INTEGER DEFAULT 0,
  LieferantNr INTEGER DEFAULT 0,
  LieferantName1 VARCHAR(60),
  Gesamtbetrag DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (Nr, Jahr)
);

CREATE TABLE Bestellung2 (
  Nr INTEGER NOT NULL,
  Jahr INTEGER NOT NULL,
  Position INTEGER NOT NULL,
  Artikelnr INTEGER DEFAULT 0,
  Bezeichnung VARCHAR(60),
  Menge DOUBLE PRECISION DEFAULT 0,
  Einzelpreis DOUBLE PRECISION DEFAULT 0,
  Betrag DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (Nr, Jahr, Position)
);

CREATE TABLE BeLieferschein1 (
  Nr INTEGER NOT NULL,
  Jahr INTEGER NOT NULL,
  Relation VARCHAR(2) DEFAULT 'WE',
  Datum DATE,
  Abgeschlossen BOOLEAN DEFAULT 0,
  Gebucht BOOLEAN DEFAULT 0,
  Mahnkennz INTEGER DEFAULT 0,
  LieferantNr INTEGER DEFAULT 0,
  LieferantName1 VARCHAR(60),
  BestellungNr INTEGER DEFAULT 0,
  PRIMARY KEY (Nr, Jahr)
);

CREATE TABLE BeLieferschein2 (
  Nr INTEGER NOT NULL,
  Jahr INTEGER NOT NULL,
  Position INTEGER NOT NULL,
  Artikelnr INTEGER DEFAULT 0,
  Bezeichnung VARCHAR(60),
  Menge DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (Nr, Jahr, Position)
);

-- The invoice heads are purged by the same recordset as the other kinds and
-- so carry the done flag as well (unused by the invoice filters).
ALTER TABLE Rechnung1 ADD COLUMN Abgeschlossen BOOLEAN DEFAULT 0;
ALTER TABLE BeRechnung1 ADD COLUMN Abgeschlossen BOOLEAN DEFAULT 0;

-- Articles with their sales statistics of the current period and year,
-- which the period change resets.
CREATE TABLE Artikel (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Bezeichnung VARCHAR(60),
  Einheit VARCHAR(10),
  Verkaufspreis DOUBLE PRECISION DEFAULT 0,
  AnzahlPeriode DOUBLE PRECISION DEFAULT 0,
  UmsatzPeriode DOUBLE PRECISION DEFAULT 0,
  AnzahlJahr DOUBLE PRECISION DEFAULT 0,
  UmsatzJahr DOUBLE PRECISION DEFAULT 0
);
