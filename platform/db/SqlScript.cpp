/*
 * Cuts an SQL script into single statements in one pass over its characters. Comments are dropped,
 * quoted parts are copied whole, and words are taken whole so that the blocks of a trigger body
 * can be counted. A semicolon ends a statement when no such block is open.
 */
#include "SqlScript.h"

#include <cctype>

#include "SqlText.h"
#include "TextCase.h"

namespace kiv::db {

namespace {

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Compares the opening words in capitals with single blanks between them, so line breaks and
// letter case do not matter. Some 40 characters suffice, as the longest opening has 25.
bool isTrigger(const std::string& statement) {
  std::string words;
  for (char c : statement) {
    if (isWordChar(c)) words += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    else if (!words.empty() && words.back() != ' ') words += ' ';
    if (words.size() > 40) break;
  }
  return words.rfind("CREATE TRIGGER", 0) == 0 || words.rfind("CREATE TEMP TRIGGER", 0) == 0 ||
         words.rfind("CREATE TEMPORARY TRIGGER", 0) == 0 || words.rfind("CREATE OR REPLACE TRIGGER", 0) == 0;
}

}  // namespace

std::vector<std::string> splitSqlScript(const std::string& script) {
  std::vector<std::string> statements;
  std::string current;
  int depth = 0;  // open BEGIN and CASE blocks of a trigger body
  size_t i = 0;
  auto finish = [&] {
    std::string s = trimmed(current, kWhiteSpace);
    // Empty statements are dropped, so ";;" adds nothing.
    if (!s.empty()) statements.push_back(s);
    current.clear();
    depth = 0;
  };
  while (i < script.size()) {
    char c = script[i];
    if (c == '-' && i + 1 < script.size() && script[i + 1] == '-') {
      while (i < script.size() && script[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < script.size() && script[i + 1] == '*') {
      size_t end = script.find("*/", i + 2);
      i = end == std::string::npos ? script.size() : end + 2;
      // The blank keeps the words on both sides of the comment apart.
      current += ' ';
      continue;
    }
    if (c == '\'' || c == '"' || c == '[') {
      char close = c == '[' ? ']' : c;
      size_t j = i + 1;
      while (j < script.size()) {
        if (script[j] == close) {
          // A doubled quote stands for one inside the literal, as in 'it''s', and does not end it;
          // brackets have no such form.
          if (close != ']' && j + 1 < script.size() && script[j + 1] == close) {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      current.append(script, i, j + 1 - i);
      i = j + 1;
      continue;
    }
    if (isWordChar(c) && (i == 0 || !isWordChar(script[i - 1]))) {
      size_t j = i;
      while (j < script.size() && isWordChar(script[j])) ++j;
      std::string word = script.substr(i, j - i);
      if (isTrigger(current + word)) {
        // In "BEGIN SELECT CASE ... END; END;" the depth goes 1, 2, 1, 0, so the first semicolon
        // stays in the body and the second ends the trigger.
        if (kiv::equalNoCaseAscii(word, "BEGIN") || kiv::equalNoCaseAscii(word, "CASE")) ++depth;
        if (kiv::equalNoCaseAscii(word, "END")) --depth;
      }
      current += word;
      i = j;
      continue;
    }
    if (c == ';' && depth <= 0) {
      finish();
      ++i;
      continue;
    }
    current += c;
    ++i;
  }
  // The last statement needs no semicolon.
  finish();
  return statements;
}

}  // namespace kiv::db
