#pragma once
// Scanning, trimming and cutting of 8-bit texts inside the caller's buffer.
// A set is a text whose characters form the set (" \t"); a position is a
// pointer into the caller's text. Nothing here allocates.

char* Qlb_StrSkipTo(char* text, const char* set);  // first character in the set, else the end
char* Qlb_StrSkip(char* text, const char* set);    // first character not in the set

// Index of the first digit, one less when a '-' stands before it; for a text
// without digits its length, one less when it ends in '-'.
int Qlb_StrNumPos(const char* text);
// Length of the integer at the head: a '-' counts when a digit follows.
int Qlb_StrNumLen(const char* text);
char* Qlb_StrFindNum(char* text);   // text + Qlb_StrNumPos
char* Qlb_StrAfterNum(char* text);  // text + Qlb_StrNumLen
// Cursor forms: moves to the next number and returns its value; returns the
// number at the cursor and moves past it; skips it and returns the next one.
long Qlb_StrNextNum(char** cursor);
long Qlb_StrGetNum(char** cursor);
long Qlb_StrSkipNum(char** cursor);

char* Qlb_StrRStr(char* text, const char* pattern);  // last occurrence or null
// First occurrence of the word without regard to case, or null; behind gets
// the position after it (over blanks and tabs when asked), or the end.
char* Qlb_StrFindWord(char* text, const char* word, char** behind, bool skipBlanks);
// First place where the whole pattern (length 0: its text length) lies
// inside the buffer of length bytes; null when there is none.
char* Qlb_MemFind(char* buffer, unsigned length, const char* pattern, unsigned patternLength);
// Shifts the text right by *count places inside a buffer of size bytes; the
// count is first reduced so that the text still fits.
char* Qlb_StrMakeRoom(char* text, unsigned* count, unsigned size);

char* Qlb_StrTrim(char* text, const char* set);
char* Qlb_StrTrimLeft(char* text, const char* set);
char* Qlb_StrTrimRight(char* text, const char* set);

// Cut at the first (last) occurrence of the pattern; the part behind it, or
// the end when the pattern does not occur.
char* Qlb_StrSplit(char* text, const char* pattern);
char* Qlb_StrSplitLast(char* text, const char* pattern);
// Cut at the first set character; the position after the run of set
// characters there, or the end.
char* Qlb_StrToken(char* text, const char* set);
// Cut in front of the last run of set characters; the token behind it, or
// the end when the text has no set character.
char* Qlb_StrTokenLast(char* text, const char* set);
