#pragma once
// Stdio file helpers: opening with a second try in the program folder and a
// readable report, reading lines and bytes, writing texts and lines with a
// check of the bytes written. Failures are reported with messages 61000 (open),
// 61001 (read) and 61002 (write) of the module's message set.
#include <cstdio>

FILE* Qlb_FileOpen(const char* name, const char* mode);
FILE* Qlb_FileOpenMsg(const char* name, const char* mode);
FILE* Qlb_FileReopen(FILE* old, const char* name, const char* mode);
// Closes the old stream (null is fine), opens the name; a file missing for
// reading is tried again in the program folder. Reports a failure when asked.
FILE* Qlb_FileOpenEx(const char* name, const char* mode, FILE* old, bool report);
// The two open attempts; the path that was opened (valid until the next
// open), or null.
const char* Qlb_FileOpenPath(const char* name, const char* mode, bool readMode, FILE** stream);
int Qlb_FileClose(FILE* stream);  // fclose's result; 0 for null

// One line into the buffer without its line end: its length plus 2 for
// CR LF, plus 1 for a single CR or LF, plus 0 when the buffer held no line
// end (the line goes on in the next read, which begins with a whole
// character); 0 at the end of the file.
int Qlb_FileReadLine(FILE* stream, char* buffer, int size);
// Bytes up to and including the stop byte, at most size; 1 when the stop
// byte was read, 0 at the end of the file or a full buffer.
int Qlb_FileReadTo(FILE* stream, char* buffer, int size, int stop);

// The text and CR LF (LF on a text-mode stream); the count of the text plus
// 2, or 0 after a reported short write.
int Qlb_FileWriteLine(FILE* stream, const char* text);
int Qlb_FileWriteLineText(FILE* stream, const char* text);
int Qlb_FileWriteLineEx(FILE* stream, const char* text, bool textMode);
// The text without line end: 0 for an empty text, -1 after a reported short
// write, else the length.
int Qlb_FileWriteStr(FILE* stream, const char* text);
// The bytes; a short write is reported. Returns the count written.
unsigned Qlb_FileWrite(FILE* stream, const void* data, unsigned length);

void Qlb_FileReadError(long a, long b);              // 61001, the larger count first
void Qlb_FileWriteError(long expected, long written);  // 61002, the larger count first
void Qlb_FileOpenError(const char* path);            // 61000 with the shortened path and errno
void Qlb_FileMsgOpen(const char* path, const char* errorText, int error);
void Qlb_FileMsgRead(long larger, long smaller);
void Qlb_FileMsgWrite(long larger, long smaller);
