#pragma once
// SQL text as the recordsets build it. Column and table names are written in
// brackets ("[Buchungsnr]"); before a statement reaches the driver they become
// the driver's own identifier quotes, so the same text serves every driver.
#include <string>
#include <string_view>

#include "CString.h"

// The one way to put a text into SQL as a literal: 'text' with every quote
// doubled. Text from users, files or settings goes through here (or in as a
// parameter) wherever a statement is built as text.
CString SqlQuote(const char* text);

namespace kiv::sqltext {

// Replaces [name] by the quoted name outside string literals; a blank quote
// character (the driver has none) drops the brackets, '[' (the database reads
// brackets itself) keeps them.
std::string translateBrackets(std::string_view sql, char quote);

// name or [name] as a quoted identifier.
std::string quoteIdentifier(std::string_view name, char quote);

// name without surrounding brackets and blanks.
std::string bareName(std::string_view name);

// True when the text is one table or view name, bracketed or plain.
bool isSingleName(std::string_view sql);

// True when the text begins (after blanks) with the keyword, case-insensitively.
bool startsWithKeyword(std::string_view sql, std::string_view keyword);

// Position of a keyword at nesting depth 0 outside literals, or npos.
size_t findTopLevelKeyword(std::string_view sql, std::string_view keyword, size_t from = 0);

}  // namespace kiv::sqltext
