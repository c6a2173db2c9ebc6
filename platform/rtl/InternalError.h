#pragma once
// The report of programming errors: a line "internal-error source= line=
// text=" in the transcript and the same on standard error. A report never
// ends the process; the caller ends its operation itself.

// Reports code when the condition holds; returns the condition.
bool Qlb__InternalError(bool condition, long code, const char* source, int line);

// Reports the text, and the second text on a line of its own when given. A
// leading style mark of the text ("#Interner Fehler ...") is not part of the
// report. The last value is reserved: callers pass 0. Returns true.
bool Qlb__MsgErr(const char* source, int line, const char* text, const char* second, long reserved);
