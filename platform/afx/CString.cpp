/*
 * Implements searching, cutting, editing and formatting on the single std::string s_. Searches
 * return a byte position or -1, and the cutting methods return new strings and bring counts that
 * are too large back into range. The editing methods change s_ in place, so pointers handed out
 * earlier may no longer be valid afterwards.
 */
#include "CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "TextCase.h"

int CString::Compare(const char* other) const { return std::strcmp(s_.c_str(), other ? other : ""); }

int CString::CompareNoCase(const char* other) const { return strcasecmp(s_.c_str(), other ? other : ""); }

CString CString::Left(int count) const {
  if (count <= 0) return CString();
  return CString(s_.substr(0, static_cast<size_t>(count)));
}

// A count above the length gives the whole text: 5 on "abc" is cut to 3.
CString CString::Right(int count) const {
  if (count <= 0) return CString();
  size_t n = std::min(static_cast<size_t>(count), s_.size());
  return CString(s_.substr(s_.size() - n));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

// A negative first moves to 0 without shortening count, so Mid(-2, 3) of "abcdef" is "abc". A
// count past the end is clipped by substr.
CString CString::Mid(int first, int count) const {
  if (first < 0) first = 0;
  if (count <= 0 || static_cast<size_t>(first) >= s_.size()) return CString();
  return CString(s_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

// A start beyond the end finds nothing and gives -1.
int CString::Find(char c, int start) const {
  if (start < 0) start = 0;
  size_t at = s_.find(c, static_cast<size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* sub, int start) const {
  if (start < 0) start = 0;
  size_t at = s_.find(sub ? sub : "", static_cast<size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char c) const {
  size_t at = s_.rfind(c);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const char* set) const {
  size_t at = s_.find_first_of(set ? set : "");
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

// Upper and lower case work on ASCII only; umlauts stay as they are, as the
// ANSI build of the modules did with the C locale.
CString& CString::MakeUpper() {
  for (char& c : s_) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return *this;
}

CString& CString::MakeLower() {
  s_ = kiv::lowerCase(s_);
  return *this;
}

CString& CString::TrimLeft(const char* set) {
  // If every character is in set, the search gives npos and erase removes the whole text.
  s_.erase(0, s_.find_first_not_of(set));
  return *this;
}

CString& CString::TrimRight(const char* set) {
  size_t last = s_.find_last_not_of(set);
  s_.erase(last == std::string::npos ? 0 : last + 1);
  return *this;
}

int CString::Replace(const char* from, const char* to) {
  if (!from || !*from) return 0;
  std::string replacement = to ? to : "";
  size_t fromLength = std::strlen(from);
  int count = 0;
  // Searching goes on behind the inserted text, so a replacement that contains from does not loop:
  // "a" to "aa" turns "aba" into "aabaa" and counts 2.
  for (size_t at = s_.find(from); at != std::string::npos; at = s_.find(from, at + replacement.size())) {
    s_.replace(at, fromLength, replacement);
    ++count;
  }
  return count;
}

int CString::Replace(char from, char to) {
  int count = 0;
  for (char& c : s_)
    if (c == from) { c = to; ++count; }
  return count;
}

int CString::Remove(char c) {
  size_t before = s_.size();
  s_.erase(std::remove(s_.begin(), s_.end(), c), s_.end());
  return static_cast<int>(before - s_.size());
}

int CString::Insert(int index, const char* text) {
  // Clamps the index: on "abc", 9 appends and -1 inserts at the front.
  size_t at = std::min(static_cast<size_t>(std::max(index, 0)), s_.size());
  s_.insert(at, text ? text : "");
  return GetLength();
}

int CString::Delete(int index, int count) {
  // An index outside the text changes nothing, while a count past the end deletes up to the end.
  if (index >= 0 && count > 0 && static_cast<size_t>(index) < s_.size())
    s_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  return GetLength();
}

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::FormatV(const char* format, va_list args) {
  va_list copy;
  // The measuring pass uses up its argument list, so the second pass needs one of its own.
  va_copy(copy, args);
  int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (needed < 0) { s_.clear(); return; }
  // One byte more than needed holds the terminator, which is cut off again: "%d" with 42 needs 2,
  // writes 3 and keeps 2. Writing to a separate buffer lets an argument point into s_ itself.
  std::string out(static_cast<size_t>(needed) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), format, args);
  out.resize(static_cast<size_t>(needed));
  s_ = std::move(out);
}

char* CString::GetBuffer(int minLength) {
  // Growing fills up with zero bytes that GetLength counts until ReleaseBuffer cuts them off.
  if (minLength > GetLength()) s_.resize(static_cast<size_t>(minLength));
  return s_.data();
}

char* CString::GetBufferSetLength(int length) {
  s_.resize(static_cast<size_t>(std::max(length, 0)));
  return s_.data();
}

void CString::ReleaseBuffer(int newLength) {
  // Cuts at the first zero byte, so text with zero bytes inside needs an explicit length.
  if (newLength < 0) s_.resize(std::strlen(s_.c_str()));
  else s_.resize(static_cast<size_t>(newLength));
}
