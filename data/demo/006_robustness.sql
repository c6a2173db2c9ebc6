-- The country list leaves out the first country in number order: that is
-- the row of the base currency, which is no country, so it gets the number
-- below all countries and Germany stays in the list.
UPDATE Laender SET Nr = 0 WHERE LandKurz = 'EU';
