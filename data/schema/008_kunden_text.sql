-- A customer's notes: a long text of any length, printed by the customer
-- list in a column that goes on over pages.
ALTER TABLE Kunden ADD COLUMN Text TEXT;
