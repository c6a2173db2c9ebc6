-- Fixed accounts as the account statements read them: `Festkonto` marks exactly the accounts
-- the posting run writes its collective rows ("SB") to, the VAT and discount accounts of the
-- VAT keys (constants rows 0 to 9). Cash, banks and the collective accounts of receivables and
-- payables carry their own rows, so their statements list those.
UPDATE Sachkonten SET Festkonto = CASE WHEN Nr IN (
    SELECT MwStKto FROM Konstanten WHERE Nr BETWEEN 0 AND 9
    UNION SELECT SkontoaufwandKto FROM Konstanten WHERE Nr BETWEEN 0 AND 9
    UNION SELECT VStKto FROM Konstanten WHERE Nr BETWEEN 0 AND 9
    UNION SELECT SkontoertragKto FROM Konstanten WHERE Nr BETWEEN 0 AND 9) THEN 1 ELSE 0 END;
