#pragma once
// The words of an argument text, as a started program receives them: blanks
// and tabs separate words, double quotes hold blanks inside one word, and a
// backslash before a quote or a backslash stands for that character. Joining
// quotes each word that needs it, so that splitting gives the words back.
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

std::vector<std::string> splitWords(std::string_view text);
std::string joinWords(const std::vector<std::string>& words);

}  // namespace kiv
