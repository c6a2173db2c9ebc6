-- The demo company's tax office and the lines of its VAT return.
INSERT INTO Finanzamt (Nr, Nachname, Vorname, Behoerde1, Behoerde2, Anrede, LandNr, LandKurz, Land, Postfach, Strasse, PLZ, Ort, Vorwahl, Telefon, Telefax, Steuernr, Aktenzeichen, FibuKonto, BankNr) VALUES (1, '', '', 'Finanzamt Kassel', 'Umsatzsteuerstelle', 'An das', 1, 'D', 'Deutschland', '10 14 60', 'Goethestraße 43', '34119', 'Kassel', '0561', '0561 72 08 0', '0561 72 08 2000', '026 123 45678', '', 0, 0);

-- Kassel's tax numbers carry the period code after the number.
UPDATE Bundeslaender SET Ordnungsangaben = '%s / %s' WHERE Name = 'Hessen';

-- Input tax goes on line 25 (line 20 takes a base in whole euros); the
-- intra-EU acquisitions on 21, since on 23 their tax would count twice, as
-- line 17 beside line 15.
UPDATE Sachkonten SET UVA1 = 25 WHERE Nr IN (315700, 315710, 315760);
UPDATE Sachkonten SET UVA1 = 21 WHERE Nr IN (330011, 330111);
