#pragma once
// The connect-string builder of the low-level library: an ODBC connect
// string "ODBC;KEY=value;..." grown pair by pair in a buffer of
// QLB_CONNECT_SIZE characters.

inline constexpr int QLB_CONNECT_SIZE = 2048;
// The longest connect string the buffer takes.
inline constexpr int QLB_CONNECT_MAX = QLB_CONNECT_SIZE - 2;

// Appends key, "=", value and ";" (without a key: the value and ";") to the
// text, whose length the caller keeps in `length`; an empty text first
// becomes "ODBC;". False with an internal error, leaving text and length as
// they were, when the string would grow beyond QLB_CONNECT_MAX or the value
// or key holds ';', '{' or '}', which would end a value or add a key of
// its own.
bool Qlb_ConnectAdd(char* text, int& length, const char* value, const char* key);
