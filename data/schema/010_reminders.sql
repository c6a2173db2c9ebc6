-- Tables the reminder reads and the host keeps: the standing transfers of
-- the booking batch, the stock of the articles per store, and the contacts
-- of customers, suppliers, prospects and the tax adviser.

-- Standing transfers: a booking row handed over to the journal by mode
-- (Uebergeabemodus, spelt so: 2 monthly, 3 quarterly, 4 half-yearly,
-- 5 yearly) until UebergabeBis; Monat and Jahr are the last handover.
CREATE TABLE Buchungsstapel (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Buchungsnr INTEGER DEFAULT 0,
  Position INTEGER DEFAULT 0,
  Buchungsperiode INTEGER DEFAULT 0,
  BK VARCHAR(255),
  Buchungstext VARCHAR(255),
  Uebergeabemodus INTEGER DEFAULT 0,
  UebergabeBis DATE,
  sreserved VARCHAR(255),
  Monat INTEGER DEFAULT 0,
  Jahr INTEGER DEFAULT 0,
  Sollkonto INTEGER DEFAULT 0,
  Sollbetrag DOUBLE PRECISION DEFAULT 0,
  Habenkonto INTEGER DEFAULT 0,
  Habenbetrag DOUBLE PRECISION DEFAULT 0,
  UStArt VARCHAR(255),
  UStSchl INTEGER DEFAULT 0,
  LandNr INTEGER DEFAULT 0
);

CREATE TABLE Lager (
  Artikelnr INTEGER NOT NULL,
  Lagernr INTEGER NOT NULL,
  Lagername VARCHAR(255),
  ArtikelnrZusatz VARCHAR(255),
  Istbestand DOUBLE PRECISION DEFAULT 0,
  Sollbestand DOUBLE PRECISION DEFAULT 0,
  Mindestbestand DOUBLE PRECISION DEFAULT 0,
  Maximalbestand DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (Artikelnr, Lagernr)
);

-- The contacts of one customer (supplier, prospect), numbered within it.
CREATE TABLE KundenKontakt (
  Kundennr INTEGER NOT NULL,
  Nr INTEGER NOT NULL,
  Anrede VARCHAR(255),
  Position VARCHAR(255),
  Name1 VARCHAR(255),
  Name2 VARCHAR(255),
  Abteilung VARCHAR(255),
  Vorwahl VARCHAR(255),
  Telefon1 VARCHAR(255),
  Telefon2 VARCHAR(255),
  Telefax VARCHAR(255),
  EMail VARCHAR(255),
  LetzterKontakt DATE,
  NaechsterKontakt DATE,
  Wiedervorlage DATE,
  Geburtstag DATE,
  Notiz VARCHAR(255),
  PRIMARY KEY (Kundennr, Nr)
);

CREATE TABLE LieferantenKontakt (
  LieferantNr INTEGER NOT NULL,
  Nr INTEGER NOT NULL,
  Anrede VARCHAR(255),
  Position VARCHAR(255),
  Name1 VARCHAR(255),
  Name2 VARCHAR(255),
  Abteilung VARCHAR(255),
  Vorwahl VARCHAR(255),
  Telefon1 VARCHAR(255),
  Telefon2 VARCHAR(255),
  Telefax VARCHAR(255),
  EMail VARCHAR(255),
  LetzterKontakt DATE,
  NaechsterKontakt DATE,
  Wiedervorlage DATE,
  Geburtstag DATE,
  Notiz VARCHAR(255),
  PRIMARY KEY (LieferantNr, Nr)
);

CREATE TABLE InteressentKontakt (
  InteressentNr INTEGER NOT NULL,
  Nr INTEGER NOT NULL,
  Anrede VARCHAR(255),
  Position VARCHAR(255),
  Name1 VARCHAR(255),
  Name2 VARCHAR(255),
  Abteilung VARCHAR(255),
  Vorwahl VARCHAR(255),
  Telefon1 VARCHAR(255),
  Telefon2 VARCHAR(255),
  Telefax VARCHAR(255),
  EMail VARCHAR(255),
  LetzterKontakt DATE,
  NaechsterKontakt DATE,
  Wiedervorlage DATE,
  Geburtstag DATE,
  Notiz VARCHAR(255),
  PRIMARY KEY (InteressentNr, Nr)
);

CREATE TABLE Steuerberater (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Nachname VARCHAR(255),
  Vorname VARCHAR(255),
  Firma1 VARCHAR(255),
  Firma2 VARCHAR(255),
  Anrede VARCHAR(255),
  LandNr INTEGER DEFAULT 0,
  LandKurz VARCHAR(255),
  Land VARCHAR(255),
  Postfach VARCHAR(255),
  Strasse VARCHAR(255),
  PLZ VARCHAR(255),
  Ort VARCHAR(255),
  Vorwahl VARCHAR(255),
  Telefon1 VARCHAR(255),
  Telefon2 VARCHAR(255),
  Telefax VARCHAR(255),
  EMail VARCHAR(255),
  Kundennr VARCHAR(255),
  LetzterKontakt DATE,
  NaechsterKontakt DATE
);
