-- The demo's profit-and-loss accounts on the lines of the key plan
-- (docs/auswertungen.md): other operating expenses on 72, interest income
-- on 77, interest expense on 80, the vehicle tax on 84 (other taxes),
-- services bought on 67 and the incidental costs of goods on 66.
UPDATE Sachkonten SET Auswertkennz1 = 72 WHERE Auswertkennz1 = 71;
UPDATE Sachkonten SET Auswertkennz1 = 84 WHERE Nr = 343200;
UPDATE Sachkonten SET Auswertkennz1 = 77 WHERE Nr = 326500;
UPDATE Sachkonten SET Auswertkennz1 = 80 WHERE Nr = 321000;
UPDATE Sachkonten SET Auswertkennz1 = 67 WHERE Nr BETWEEN 330100 AND 330199;
UPDATE Sachkonten SET Auswertkennz1 = 66 WHERE Nr BETWEEN 337100 AND 337399;
