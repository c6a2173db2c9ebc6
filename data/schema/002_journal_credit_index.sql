-- The journal rows of one account are found by either side: "Sollkonto = n OR
-- Habenkonto = n" uses one index per side, and the credit side had none, so
-- every account statement read all journal rows of its periods.
CREATE INDEX Journal_Haben ON Journal (Habenkonto);
