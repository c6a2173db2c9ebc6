-- The company's tax office, whose address and tax number the VAT advance
-- return prints; the first row is the one used.
CREATE TABLE Finanzamt (
  Nr INTEGER NOT NULL PRIMARY KEY,
  Nachname VARCHAR(60),
  Vorname VARCHAR(60),
  Behoerde1 VARCHAR(60),
  Behoerde2 VARCHAR(60),
  Anrede VARCHAR(30),
  LandNr INTEGER DEFAULT 0,
  LandKurz VARCHAR(4),
  Land VARCHAR(30),
  Postfach VARCHAR(16),
  Strasse VARCHAR(30),
  PLZ VARCHAR(10),
  Ort VARCHAR(30),
  Vorwahl VARCHAR(20),
  Telefon VARCHAR(30),
  Telefax VARCHAR(30),
  Steuernr VARCHAR(30),
  Aktenzeichen VARCHAR(30),
  FibuKonto INTEGER DEFAULT 0,
  BankNr INTEGER DEFAULT 0
);
