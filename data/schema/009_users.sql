-- The users of a company for the user library: the name, the user's record
-- (administrator flag and the rights to the application modules, in the
-- library's own text form) and the password as an Argon2id hash with its
-- salt, never the password itself. A company without rows here has no
-- log-on and runs as its single administrator.
CREATE TABLE Benutzer (
  Name TEXT NOT NULL PRIMARY KEY,
  Daten TEXT NOT NULL DEFAULT '',
  Kennwort TEXT NOT NULL DEFAULT ''
);
