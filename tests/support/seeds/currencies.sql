-- Countries and currencies: Germany with the Euro as the home currency, and
-- the European Union (country 2) in Euro.
INSERT INTO Laender (Nr, Land, LandKurz, Waehrung, Waehrungstext, Waehrungsparitaet, HauswaehrungJN)
  VALUES (1, 'Deutschland', 'D', 'EUR', 'Euro', 1.0, 1), (2, 'Europäische Union', 'EU', 'EUR', 'Euro', 1.0, 0);
