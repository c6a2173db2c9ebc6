-- The business database of a company, first version. Column names and
-- meanings are those the modules bind; dates are ISO text (YYYY-MM-DD),
-- booleans 0 and 1, amounts doubles.

-- Which schema files are applied; written by the schema applier.
CREATE TABLE kiv_schema_version (
  version INTEGER NOT NULL PRIMARY KEY,
  file VARCHAR(255) NOT NULL,
  applied TIMESTAMP DEFAULT CURRENT_TIMESTAMP
);

-- Keys the catalogue does not tell: the key of each view that is written
-- through, and the key columns the database numbers itself when a new row
-- leaves them out.
CREATE TABLE kiv_keys (
  table_name VARCHAR(64) NOT NULL,
  column_name VARCHAR(64) NOT NULL,
  position INTEGER NOT NULL,
  generated SMALLINT DEFAULT 0,
  PRIMARY KEY (table_name, column_name)
);

-- Accounting constants: rows 0 to 9 are the VAT keys (row 0 also the fixed
-- accounts and flags), further rows number ranges, payment terms and texts.
CREATE TABLE Konstanten (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Versandart VARCHAR(60),
  Lieferbedingung VARCHAR(60),
  Preiseinheit DOUBLE PRECISION DEFAULT 0,
  Nummernkreis DOUBLE PRECISION DEFAULT 0,
  Erloesgruppe VARCHAR(19),
  ZahlungsbedText VARCHAR(60),
  ZahlungsbedKennz VARCHAR(2),
  Skontotage INTEGER DEFAULT 0,
  Skontoprozent DOUBLE PRECISION DEFAULT 0,
  Nettotage INTEGER DEFAULT 0,
  MwStKto INTEGER DEFAULT 0,
  SkontoaufwandKto INTEGER DEFAULT 0,
  Steuersatz DOUBLE PRECISION DEFAULT 0,
  VStKto INTEGER DEFAULT 0,
  SkontoertragKto INTEGER DEFAULT 0,
  SammelbuchungJN BOOLEAN DEFAULT 0,
  Bruttofakturierung BOOLEAN DEFAULT 0,
  Istversteuerung BOOLEAN DEFAULT 0,
  KontenklasseRA INTEGER DEFAULT 0,
  KontenklasseWE INTEGER DEFAULT 0,
  BeginnPeriode INTEGER DEFAULT 0,
  BeginnJahr INTEGER DEFAULT 0,
  ForderungInlandKto INTEGER DEFAULT 0,
  ForderungAuslandKto INTEGER DEFAULT 0,
  VerbindlInlandKto INTEGER DEFAULT 0,
  VerbindlAuslandKto INTEGER DEFAULT 0,
  SaldovortragKto INTEGER DEFAULT 0,
  FehlerKto INTEGER DEFAULT 0,
  VersandkostenKto INTEGER DEFAULT 0,
  VerpackungKto INTEGER DEFAULT 0,
  VersicherungKto INTEGER DEFAULT 0,
  VersandUStSchl INTEGER DEFAULT 0,
  VerpackungUStSchl INTEGER DEFAULT 0,
  VersicherungUStSchl INTEGER DEFAULT 0,
  Mahntext VARCHAR(78),
  Kostenstelle VARCHAR(60),
  StandardUStSchl BOOLEAN DEFAULT 0,
  Kontenrahmen VARCHAR(30),
  EinnahmeUeberschuss BOOLEAN DEFAULT 0
);

-- Countries and their currencies; "EU" in LandKurz marks the base currency.
CREATE TABLE Laender (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Land VARCHAR(30),
  LandKurz VARCHAR(4),
  DATEVLand VARCHAR(2),
  Waehrung VARCHAR(3),
  Waehrungstext VARCHAR(32),
  Waehrungseinheit INTEGER DEFAULT 1,
  Waehrungsparitaet DOUBLE PRECISION DEFAULT 0,
  EULandJN BOOLEAN DEFAULT 0,
  EWULandJN BOOLEAN DEFAULT 0,
  DrittlandJN BOOLEAN DEFAULT 0,
  ZollfreigebietJN BOOLEAN DEFAULT 0,
  HauswaehrungJN BOOLEAN DEFAULT 0
);

CREATE TABLE Firmendaten (
  Nr INTEGER NOT NULL PRIMARY KEY,
  UStId VARCHAR(20),
  Name1 VARCHAR(60),
  Name2 VARCHAR(60),
  Name3 VARCHAR(60),
  Name4 VARCHAR(60),
  HandelsregisterNr VARCHAR(30),
  Geschaeftsleitung VARCHAR(60),
  Strasse VARCHAR(30),
  LandNr INTEGER,
  Land VARCHAR(30),
  LandKurz VARCHAR(4),
  Bundesland VARCHAR(30),
  Postfach VARCHAR(16),
  PLZ VARCHAR(10),
  Ort VARCHAR(30),
  Vorwahl VARCHAR(20),
  Telefon1 VARCHAR(30),
  Telefon2 VARCHAR(30),
  Telefax VARCHAR(30),
  EMail VARCHAR(60),
  Internet VARCHAR(30),
  LieferadresseNr INTEGER DEFAULT 0,
  BankNr INTEGER DEFAULT 0
);

-- Standard bookings offered when a booking is entered.
CREATE TABLE Buchungstexte (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Buchungstext VARCHAR(60),
  Sollkonto INTEGER DEFAULT 0,
  Habenkonto INTEGER DEFAULT 0,
  GeldKtoJN BOOLEAN DEFAULT 0
);

-- General-ledger accounts 300001 to 399999; the second digit is the account
-- class. Auswertkennz1: 1 to 61 balance-sheet line, 62 to 84 profit-and-loss
-- line; UVA1: line 1 to 48 of the VAT return.
CREATE TABLE Sachkonten (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Bezeichnung VARCHAR(60),
  Auswertkennz1 INTEGER DEFAULT 0,
  UVA1 INTEGER DEFAULT 0,
  Geldkonto BOOLEAN DEFAULT 0,
  Festkonto BOOLEAN DEFAULT 0,
  JahresabschlussKennz VARCHAR(10),
  AktivPassivKonto BOOLEAN DEFAULT 0,
  AktivPassivSaldo INTEGER DEFAULT 0,
  Budget DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX Sachkonten_UVA1 ON Sachkonten (UVA1);

-- Customers 100001 to 199999 and suppliers 200001 to 299999.
CREATE TABLE Kunden (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Anrede VARCHAR(30),
  Name1 VARCHAR(60),
  Name2 VARCHAR(60),
  Name3 VARCHAR(60),
  Strasse VARCHAR(30),
  Postfach VARCHAR(16),
  PLZ VARCHAR(10),
  Ort VARCHAR(30),
  LandNr INTEGER DEFAULT 0,
  Vorwahl VARCHAR(20),
  Telefon1 VARCHAR(30),
  Telefax VARCHAR(30),
  EMail VARCHAR(60),
  UStId VARCHAR(20),
  Bankverbindung VARCHAR(30),
  BLZ VARCHAR(8),
  BankKonto VARCHAR(10),
  Gruppe INTEGER DEFAULT 0,
  ZahlungsbedNr INTEGER DEFAULT 0,
  Kreditlimit DOUBLE PRECISION DEFAULT 0
);

CREATE TABLE Lieferanten (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Anrede VARCHAR(30),
  Name1 VARCHAR(60),
  Name2 VARCHAR(60),
  Name3 VARCHAR(60),
  Strasse VARCHAR(30),
  Postfach VARCHAR(16),
  PLZ VARCHAR(10),
  Ort VARCHAR(30),
  LandNr INTEGER DEFAULT 0,
  Vorwahl VARCHAR(20),
  Telefon1 VARCHAR(30),
  Telefax VARCHAR(30),
  EMail VARCHAR(60),
  UStId VARCHAR(20),
  Bankverbindung VARCHAR(30),
  BLZ VARCHAR(8),
  BankKonto VARCHAR(10),
  Gruppe INTEGER DEFAULT 0,
  ZahlungsbedNr INTEGER DEFAULT 0,
  Kreditlimit DOUBLE PRECISION DEFAULT 0
);

-- Booking rows not yet posted.
CREATE TABLE Primanota (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Buchungsnr INTEGER DEFAULT 0,
  Position INTEGER DEFAULT 0,
  Buchungsperiode INTEGER DEFAULT 0,
  BK VARCHAR(255),
  Buchungstext VARCHAR(255),
  Belegnr INTEGER DEFAULT 0,
  Bezugnr INTEGER DEFAULT 0,
  Belegdatum DATE,
  Sollkonto INTEGER DEFAULT 0,
  Sollbetrag DOUBLE PRECISION DEFAULT 0,
  Habenkonto INTEGER DEFAULT 0,
  Habenbetrag DOUBLE PRECISION DEFAULT 0,
  UStArt VARCHAR(255),
  UStSchl INTEGER DEFAULT 0,
  LandNr INTEGER DEFAULT 0
);
CREATE INDEX Primanota_Periode ON Primanota (Buchungsperiode, Buchungsnr, Position);
CREATE INDEX Primanota_Buchung ON Primanota (Buchungsnr, Position);

-- Posted and generated booking rows; Status keeps the posted row's position.
CREATE TABLE Journal (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Buchungsnr INTEGER DEFAULT 0,
  Status INTEGER DEFAULT 0,
  Buchungsperiode INTEGER DEFAULT 0,
  BK VARCHAR(255),
  Buchungstext VARCHAR(255),
  Belegnr INTEGER DEFAULT 0,
  Bezug INTEGER DEFAULT 0,
  Belegdatum DATE,
  Sollkonto INTEGER DEFAULT 0,
  Sollbetrag DOUBLE PRECISION DEFAULT 0,
  Habenkonto INTEGER DEFAULT 0,
  Habenbetrag DOUBLE PRECISION DEFAULT 0,
  UStArt VARCHAR(255),
  UStSchl INTEGER DEFAULT 0,
  LandNr INTEGER DEFAULT 0
);
CREATE INDEX Journal_Konten ON Journal (Sollkonto, Habenkonto);
CREATE INDEX Journal_Periode ON Journal (Buchungsperiode);

-- Period totals, one row per account.
CREATE TABLE Umsatz (
  Kto INTEGER NOT NULL PRIMARY KEY,
  Saldovortrag DOUBLE PRECISION DEFAULT 0,
  P1Soll DOUBLE PRECISION DEFAULT 0,
  P1Haben DOUBLE PRECISION DEFAULT 0,
  P2Soll DOUBLE PRECISION DEFAULT 0,
  P2Haben DOUBLE PRECISION DEFAULT 0,
  P3Soll DOUBLE PRECISION DEFAULT 0,
  P3Haben DOUBLE PRECISION DEFAULT 0,
  P4Soll DOUBLE PRECISION DEFAULT 0,
  P4Haben DOUBLE PRECISION DEFAULT 0,
  P5Soll DOUBLE PRECISION DEFAULT 0,
  P5Haben DOUBLE PRECISION DEFAULT 0,
  P6Soll DOUBLE PRECISION DEFAULT 0,
  P6Haben DOUBLE PRECISION DEFAULT 0,
  P7Soll DOUBLE PRECISION DEFAULT 0,
  P7Haben DOUBLE PRECISION DEFAULT 0,
  P8Soll DOUBLE PRECISION DEFAULT 0,
  P8Haben DOUBLE PRECISION DEFAULT 0,
  P9Soll DOUBLE PRECISION DEFAULT 0,
  P9Haben DOUBLE PRECISION DEFAULT 0,
  P10Soll DOUBLE PRECISION DEFAULT 0,
  P10Haben DOUBLE PRECISION DEFAULT 0,
  P11Soll DOUBLE PRECISION DEFAULT 0,
  P11Haben DOUBLE PRECISION DEFAULT 0,
  P12Soll DOUBLE PRECISION DEFAULT 0,
  P12Haben DOUBLE PRECISION DEFAULT 0,
  P13Soll DOUBLE PRECISION DEFAULT 0,
  P13Haben DOUBLE PRECISION DEFAULT 0,
  P14Soll DOUBLE PRECISION DEFAULT 0,
  P14Haben DOUBLE PRECISION DEFAULT 0,
  P15Soll DOUBLE PRECISION DEFAULT 0,
  P15Haben DOUBLE PRECISION DEFAULT 0,
  P16Soll DOUBLE PRECISION DEFAULT 0,
  P16Haben DOUBLE PRECISION DEFAULT 0,
  P17Soll DOUBLE PRECISION DEFAULT 0,
  P17Haben DOUBLE PRECISION DEFAULT 0,
  P18Soll DOUBLE PRECISION DEFAULT 0,
  P18Haben DOUBLE PRECISION DEFAULT 0,
  P19Soll DOUBLE PRECISION DEFAULT 0,
  P19Haben DOUBLE PRECISION DEFAULT 0,
  P20Soll DOUBLE PRECISION DEFAULT 0,
  P20Haben DOUBLE PRECISION DEFAULT 0,
  P21Soll DOUBLE PRECISION DEFAULT 0,
  P21Haben DOUBLE PRECISION DEFAULT 0,
  P22Soll DOUBLE PRECISION DEFAULT 0,
  P22Haben DOUBLE PRECISION DEFAULT 0,
  P23Soll DOUBLE PRECISION DEFAULT 0,
  P23Haben DOUBLE PRECISION DEFAULT 0,
  P24Soll DOUBLE PRECISION DEFAULT 0,
  P24Haben DOUBLE PRECISION DEFAULT 0,
  P25Soll DOUBLE PRECISION DEFAULT 0,
  P25Haben DOUBLE PRECISION DEFAULT 0,
  P1_P13_SollSumme DOUBLE PRECISION DEFAULT 0,
  P1_P13_HabenSumme DOUBLE PRECISION DEFAULT 0,
  P14_P25_SollSumme DOUBLE PRECISION DEFAULT 0,
  P14_P25_HabenSumme DOUBLE PRECISION DEFAULT 0,
  Vj1Saldo DOUBLE PRECISION DEFAULT 0,
  Vj2Saldo DOUBLE PRECISION DEFAULT 0,
  Vj3Saldo DOUBLE PRECISION DEFAULT 0
);

-- Open bank transfers and direct debits of the payment-file run.
CREATE TABLE Ueberweisung1 (
  Nr INTEGER NOT NULL PRIMARY KEY,
  EmpfKonto INTEGER DEFAULT 0,
  AbsKonto INTEGER DEFAULT 0,
  AbsBankKonto VARCHAR(10),
  AbsBankverb VARCHAR(30),
  AbsBLZ VARCHAR(8),
  AbsName VARCHAR(60),
  EmpfBankverb VARCHAR(30),
  EmpfBLZ VARCHAR(8),
  EmpfBankKonto VARCHAR(10),
  EmpfName1 VARCHAR(60),
  DruckKopie INTEGER DEFAULT 0,
  Zahldatum DATE,
  GesamtZahlbetrag DOUBLE PRECISION DEFAULT 0,
  Textschluessel VARCHAR(2),
  Verwendungszweck1 VARCHAR(27),
  Verwendungszweck2 VARCHAR(27),
  Verwendungszweck3 VARCHAR(27),
  Verwendungszweck4 VARCHAR(27),
  Verwendungszweck5 VARCHAR(27),
  Verwendungszweck6 VARCHAR(27),
  Verwendungszweck7 VARCHAR(27),
  Verwendungszweck8 VARCHAR(27),
  Verwendungszweck9 VARCHAR(27),
  Verwendungszweck10 VARCHAR(27),
  Verwendungszweck11 VARCHAR(27),
  Verwendungszweck12 VARCHAR(27),
  Verwendungszweck13 VARCHAR(27),
  BtxStatus INTEGER DEFAULT 0,
  Waehrung VARCHAR(3),
  Waehrungsparitaet DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX Ueberweisung1_Stand ON Ueberweisung1 (DruckKopie);

CREATE TABLE Lastschrift1 (
  Nr INTEGER NOT NULL PRIMARY KEY,
  EmpfKonto INTEGER DEFAULT 0,
  AbsKonto INTEGER DEFAULT 0,
  AbsBankKonto VARCHAR(10),
  AbsBankverb VARCHAR(30),
  AbsBLZ VARCHAR(8),
  AbsName VARCHAR(60),
  EmpfBankverb VARCHAR(30),
  EmpfBLZ VARCHAR(8),
  EmpfBankKonto VARCHAR(10),
  EmpfName1 VARCHAR(60),
  DruckKopie INTEGER DEFAULT 0,
  Zahldatum DATE,
  GesamtZahlbetrag DOUBLE PRECISION DEFAULT 0,
  Textschluessel VARCHAR(2),
  Verwendungszweck1 VARCHAR(27),
  Verwendungszweck2 VARCHAR(27),
  Verwendungszweck3 VARCHAR(27),
  Verwendungszweck4 VARCHAR(27),
  Verwendungszweck5 VARCHAR(27),
  Verwendungszweck6 VARCHAR(27),
  Verwendungszweck7 VARCHAR(27),
  Verwendungszweck8 VARCHAR(27),
  Verwendungszweck9 VARCHAR(27),
  Verwendungszweck10 VARCHAR(27),
  Verwendungszweck11 VARCHAR(27),
  Verwendungszweck12 VARCHAR(27),
  Verwendungszweck13 VARCHAR(27),
  BtxStatus INTEGER DEFAULT 0,
  Waehrung VARCHAR(3),
  Waehrungsparitaet DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX Lastschrift1_Stand ON Lastschrift1 (DruckKopie);

-- Small master-data lists; the text is the second column.
CREATE TABLE Anreden (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Anrede VARCHAR(60)
);
CREATE TABLE Einheiten (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Einheit VARCHAR(60)
);
CREATE TABLE Interessentengruppen (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Bezeichnung VARCHAR(60)
);
CREATE TABLE InteressentSelektion (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Bezeichnung VARCHAR(60)
);
CREATE TABLE Kundengruppen (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Bezeichnung VARCHAR(60)
);
CREATE TABLE KundenSelektion (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Bezeichnung VARCHAR(60)
);
CREATE TABLE Lieferantengruppen (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Bezeichnung VARCHAR(60)
);
CREATE TABLE LieferantSelektion (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Bezeichnung VARCHAR(60)
);
CREATE TABLE Lagernamen (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Bezeichnung VARCHAR(60)
);
CREATE TABLE Warengruppen (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Bezeichnung VARCHAR(60)
);

CREATE TABLE Warenuntergruppen (
  WarengruppeNr INTEGER NOT NULL,
  Nr INTEGER NOT NULL,
  Bezeichnung VARCHAR(60),
  PRIMARY KEY (WarengruppeNr, Nr)
);

CREATE TABLE Bundeslaender (
  Name VARCHAR(30) NOT NULL PRIMARY KEY,
  Ordnungsangaben VARCHAR(60)
);

CREATE TABLE Vertreter (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Name VARCHAR(60),
  Provision DOUBLE PRECISION DEFAULT 0,
  Selektion VARCHAR(60),
  KundenProvisionJN BOOLEAN DEFAULT 0,
  Reserved VARCHAR(60)
);

-- The balance key figure of the balance accounts: the posting run reads the
-- year's totals through it and writes AktivPassivSaldo back to Sachkonten.
CREATE VIEW Kiv_BWLKennzeichen AS
  SELECT s.Nr AS Nr, s.AktivPassivKonto AS AktivPassivKonto, s.AktivPassivSaldo AS AktivPassivSaldo,
         u.Saldovortrag AS Saldovortrag, u.P1_P13_SollSumme AS P1_P13_SollSumme,
         u.P1_P13_HabenSumme AS P1_P13_HabenSumme
  FROM Sachkonten s LEFT JOIN Umsatz u ON u.Kto = s.Nr;

CREATE TRIGGER Kiv_BWLKennzeichen_Saldo INSTEAD OF UPDATE OF AktivPassivSaldo ON Kiv_BWLKennzeichen
BEGIN
  UPDATE Sachkonten SET AktivPassivSaldo = NEW.AktivPassivSaldo WHERE Nr = OLD.Nr;
END;

INSERT INTO kiv_keys (table_name, column_name, position, generated) VALUES ('Kiv_BWLKennzeichen', 'Nr', 1, 0);
INSERT INTO kiv_keys (table_name, column_name, position, generated) VALUES ('Primanota', 'Nr', 1, 1);
INSERT INTO kiv_keys (table_name, column_name, position, generated) VALUES ('Journal', 'Nr', 1, 1);
INSERT INTO kiv_keys (table_name, column_name, position, generated) VALUES ('Ueberweisung1', 'Nr', 1, 1);
INSERT INTO kiv_keys (table_name, column_name, position, generated) VALUES ('Lastschrift1', 'Nr', 1, 1);
