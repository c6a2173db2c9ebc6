#pragma once
// The small text helpers every layer needs, in one place beside the UTF-8
// helpers: trimming, lower case, and comparison without regard to case.
//
// Two rules of "without regard to case" are in use and kept apart on
// purpose: names of the database (tables, columns, keywords) fold ASCII
// letters only, as the database does; names on the desktop (files, window
// classes, settings sections) also fold the accented Latin letters of a
// UTF-8 text (Ä and ä), as the desktop the modules were written for does.
#include <cstdint>
#include <string>
#include <string_view>

namespace kiv {

// Blanks and tabs, the white space of a field or a settings line.
inline constexpr std::string_view kBlanks = " \t";
// Every white-space character of the C locale.
inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// The text without the characters of `strip` at its ends.
std::string_view trimView(std::string_view text, std::string_view strip = kBlanks);
std::string trimmed(std::string_view text, std::string_view strip = kBlanks);

// ASCII letters in lower case; every other byte as it is.
std::string lowerCase(std::string_view text);

// Equal, or ordered, with ASCII letters folded (database names).
bool equalNoCaseAscii(std::string_view a, std::string_view b);
int compareNoCaseAscii(std::string_view a, std::string_view b);
// An ordering for maps whose keys are found without regard to ASCII case.
struct LessNoCaseAscii {
  bool operator()(std::string_view a, std::string_view b) const { return compareNoCaseAscii(a, b) < 0; }
};

// The character of a UTF-8 text at pos, folded as the desktop folds names
// (ASCII and accented Latin letters to lower case); pos moves past it.
uint32_t nextFolded(std::string_view text, size_t& pos);
// Equal with the desktop's folding (desktop names).
bool equalNoCase(std::string_view a, std::string_view b);

}  // namespace kiv
