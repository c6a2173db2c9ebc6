/*
 * Splits a text in one pass with two flags for word and quote state, and joins words with the
 * quoting that this pass undoes.
 */
#include "CommandWords.h"

namespace kiv {

std::vector<std::string> splitWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  // inWord is kept apart from word so that a pair of quotes with nothing inside still yields an
  // empty word.
  bool inWord = false, quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (!quoted && (c == ' ' || c == '\t')) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    // Any other backslash is an ordinary character: C:\dir stays as it is.
    if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\'))
      word += text[++i];
    else if (c == '"')
      quoted = !quoted;
    else
      word += c;
  }
  if (inWord) words.push_back(word);
  return words;
}

std::string joinWords(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    if (!text.empty()) text += ' ';
    // An empty word needs quotes as well, or it would vanish when split.
    if (!word.empty() && word.find_first_of(" \t\"\\") == std::string::npos) {
      text += word;
      continue;
    }
    text += '"';
    for (char c : word) {
      if (c == '"' || c == '\\') text += '\\';
      text += c;
    }
    text += '"';
  }
  return text;
}

}  // namespace kiv
