#pragma once
// Texts of Chartbase: cutting to a field width and showing messages from the
// host's common store (Chartbase opens no message set of its own).
#include <string>

// Copies at most maxChars characters of src into dst, never cutting inside a
// UTF-8 sequence; dst must hold CHARTBASE_TEXT(maxChars) bytes.
void Chartbase_CopyText(char* dst, const char* src, int maxChars);

// Shows a text as it stands, whatever characters it holds.
void Chartbase_ShowText(const std::string& text);
// Shows a numbered message of the common store with the kind it defines.
void Chartbase_ShowMsg(long id);
// The text of a numbered message of the common store.
std::string Chartbase_MsgText(long id);

// Internal-error report under this library's source name.
void Chartbase_InternalError(int code, int line);
