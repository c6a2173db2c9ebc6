-- A small ledger to go with posting-constants: the bank, the collective,
-- VAT, input tax and discount accounts, revenue 384000 (19 %) and 383000
-- (7 %), goods received 354000, balance carried forward and error account;
-- customers 100001 and 100002 in Germany and 100003 in country 3 (which no
-- seed set defines); suppliers 200001 and 200002.
INSERT INTO Sachkonten (Nr, Bezeichnung, AktivPassivKonto) VALUES
  (312000, 'Bank', 1), (314000, 'Forderungen Inland', 1), (314100, 'Forderungen Ausland', 1),
  (331000, 'Verbindlichkeiten Inland', 1), (331100, 'Verbindlichkeiten Ausland', 1),
  (315760, 'Vorsteuer 19 %', 1), (315710, 'Vorsteuer 7 %', 1),
  (377600, 'Umsatzsteuer 19 %', 1), (377610, 'Umsatzsteuer 7 %', 1),
  (373600, 'Gewährte Skonti 19 %', 0), (373610, 'Gewährte Skonti 7 %', 0),
  (387360, 'Erhaltene Skonti 19 %', 0), (387310, 'Erhaltene Skonti 7 %', 0),
  (384000, 'Erlöse 19 % USt', 0), (383000, 'Erlöse 7 % USt', 0), (354000, 'Wareneingang 19 % Vorsteuer', 0),
  (398000, 'Saldenvorträge', 0), (399999, 'Fehlerkonto', 0);
INSERT INTO Kunden (Nr, Name1, LandNr) VALUES (100001, 'Müller GmbH', 1), (100002, 'Schmidt KG', 1),
  (100003, 'Durand SARL', 3);
INSERT INTO Lieferanten (Nr, Name1, LandNr) VALUES (200001, 'Großhandel Nord', 1), (200002, 'Bürobedarf Süd', 1);
