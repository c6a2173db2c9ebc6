/*
 * Builds and scans SQL text character by character, without a full parser. The scanners step over
 * quoted stretches and bracketed names as units, so a keyword or bracket inside a literal is not
 * mistaken for syntax. bareName is the common first step for quoting a name and for testing
 * whether a text is just one name.
 */
#include "SqlText.h"

#include <cctype>

#include "TextCase.h"

CString SqlQuote(const char* text) {
  // A null text gives the empty literal '', and O'Neil becomes 'O''Neil'.
  std::string out = "'";
  for (const char* p = text ? text : ""; *p; ++p) {
    if (*p == '\'') out += '\'';
    out += *p;
  }
  out += '\'';
  return CString(std::move(out));
}

namespace kiv::sqltext {

namespace {

// The cast is needed because isalnum is undefined for negative char values, which non-ASCII bytes
// can be.
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Index just behind a literal or quoted name that starts at i.
size_t skipQuoted(std::string_view s, size_t i) {
  // A doubled quote is content and does not end the stretch; without a closing quote the result is
  // the end of the text.
  char q = s[i];
  ++i;
  while (i < s.size()) {
    if (s[i] == q) {
      if (i + 1 < s.size() && s[i + 1] == q) {
        i += 2;
        continue;
      }
      return i + 1;
    }
    ++i;
  }
  return i;
}

}  // namespace

std::string translateBrackets(std::string_view sql, char quote) {
  if (quote == '[') return std::string(sql);
  std::string out;
  out.reserve(sql.size() + 8);
  size_t i = 0;
  while (i < sql.size()) {
    char c = sql[i];
    if (c == '\'' || c == '"') {
      size_t end = skipQuoted(sql, i);
      out.append(sql.substr(i, end - i));
      i = end;
    } else if (c == '[') {
      size_t end = sql.find(']', i + 1);
      // A bracket that is not closed leaves nothing to translate, so the rest is copied unchanged.
      if (end == std::string_view::npos) {
        out.append(sql.substr(i));
        break;
      }
      std::string_view name = sql.substr(i + 1, end - i - 1);
      if (quote == ' ') {
        out.append(name);
      } else {
        out += quote;
        for (char n : name) {
          // A quote character inside the name is doubled, or it would end the identifier early.
          if (n == quote) out += quote;
          out += n;
        }
        out += quote;
      }
      i = end + 1;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

std::string bareName(std::string_view name) {
  while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front()))) name.remove_prefix(1);
  while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
  // Only one outer pair is removed, after trimming; blanks inside the brackets stay part of the
  // name.
  if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
  return std::string(name);
}

std::string quoteIdentifier(std::string_view name, char quote) {
  std::string bare = bareName(name);
  if (quote == ' ') return bare;
  if (quote == '[') return "[" + bare + "]";
  std::string out(1, quote);
  for (char c : bare) {
    if (c == quote) out += quote;
    out += c;
  }
  out += quote;
  return out;
}

bool isSingleName(std::string_view sql) {
  std::string bare = bareName(sql);
  if (bare.empty()) return false;
  std::string_view trimmed = sql;
  while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.front()))) trimmed.remove_prefix(1);
  // A bracketed name may contain blanks, but a remaining ] means several parts: [a].[b] is reduced
  // to a].[b and is refused.
  if (!trimmed.empty() && trimmed.front() == '[') return bare.find(']') == std::string::npos;
  for (char c : bare)
    if (!isWordChar(c)) return false;
  return !std::isdigit(static_cast<unsigned char>(bare.front()));
}


bool startsWithKeyword(std::string_view sql, std::string_view keyword) {
  size_t i = 0;
  while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
  if (sql.size() - i < keyword.size()) return false;
  if (!equalNoCaseAscii(sql.substr(i, keyword.size()), keyword)) return false;
  size_t end = i + keyword.size();
  // The keyword must end at a word boundary, so SELECTED does not count as SELECT.
  return end == sql.size() || !isWordChar(sql[end]);
}

size_t findTopLevelKeyword(std::string_view sql, std::string_view keyword, size_t from) {
  int depth = 0;
  size_t i = 0;
  // The scan starts at 0 even when from is larger, since nesting depth and open quotes depend on
  // all the text before it. In SELECT (SELECT a FROM b) FROM c, the FROM found is the one at
  // position 25, at depth 0.
  while (i < sql.size()) {
    char c = sql[i];
    if (c == '\'' || c == '"') {
      i = skipQuoted(sql, i);
      continue;
    }
    if (c == '[') {
      size_t end = sql.find(']', i);
      i = end == std::string_view::npos ? sql.size() : end + 1;
      continue;
    }
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth == 0 && i >= from && (i == 0 || !isWordChar(sql[i - 1])) && sql.size() - i >= keyword.size() &&
        equalNoCaseAscii(sql.substr(i, keyword.size()), keyword) &&
        (i + keyword.size() == sql.size() || !isWordChar(sql[i + keyword.size()])))
      return i;
    ++i;
  }
  return std::string_view::npos;
}

}  // namespace kiv::sqltext
