/*
 * Wraps a std::string so that it can stand in for a C string in calls, comparisons and
 * concatenations. Constructors and operators convert implicitly in both directions, and those
 * taking a plain char pointer read null as empty text. Short members are defined here, while those
 * that search, cut or format are only declared.
 */
#pragma once
// The class library's string: a growable UTF-8 text with the members the
// modules call. Lengths and positions are in bytes, as in the original ANSI
// build; cutting to a field length that counts characters is Utf8 helpers' job.
#include <cstdarg>
#include <string>
#include <string_view>

#include "win_types.h"

class CString {
 public:
  CString() = default;
  CString(const char* text) : s_(text ? text : "") {}
  // Copies exactly length bytes, zero bytes included, so text need not be terminated. A negative
  // length turns into a huge size and makes std::string throw.
  CString(const char* text, int length) : s_(text ? std::string(text, static_cast<size_t>(length)) : std::string()) {}
  CString(char c, int repeat = 1) : s_(static_cast<size_t>(repeat), c) {}
  CString(std::string text) : s_(std::move(text)) {}
  CString(std::string_view text) : s_(text) {}

  int GetLength() const { return static_cast<int>(s_.size()); }
  bool IsEmpty() const { return s_.empty(); }
  void Empty() { s_.clear(); }
  // The index is not checked and must lie within the text; reading at the length itself gives the
  // terminating zero.
  char GetAt(int index) const { return s_[static_cast<size_t>(index)]; }
  void SetAt(int index, char c) { s_[static_cast<size_t>(index)] = c; }
  char operator[](int index) const { return GetAt(index); }

  // The pointer belongs to s_ and holds only until the string is next changed or destroyed. A
  // variadic call such as Format does not apply this conversion, so pass c_str() there.
  operator const char*() const { return s_.c_str(); }
  const char* c_str() const { return s_.c_str(); }
  const std::string& str() const { return s_; }

  CString& operator=(const char* text) { s_ = text ? text : ""; return *this; }
  CString& operator=(char c) { s_.assign(1, c); return *this; }
  CString& operator+=(const CString& other) { s_ += other.s_; return *this; }
  CString& operator+=(const char* text) { if (text) s_ += text; return *this; }
  CString& operator+=(char c) { s_ += c; return *this; }

  friend CString operator+(const CString& a, const CString& b) { return CString(a.s_ + b.s_); }
  friend CString operator+(const CString& a, const char* b) { return CString(a.s_ + (b ? b : "")); }
  friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.s_); }
  friend CString operator+(const CString& a, char b) { return CString(a.s_ + b); }

  // Compares all bytes, including any after a zero byte, whereas Compare stops at the first zero.
  // Two strings can therefore differ here and still give 0 there.
  friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
  friend bool operator==(const CString& a, const char* b) { return a.s_ == (b ? b : ""); }
  friend bool operator<(const CString& a, const CString& b) { return a.s_ < b.s_; }

  int Compare(const char* other) const;
  int CompareNoCase(const char* other) const;

  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;

  int Find(char c, int start = 0) const;
  int Find(const char* sub, int start = 0) const;
  int ReverseFind(char c) const;
  int FindOneOf(const char* set) const;

  CString& MakeUpper();
  CString& MakeLower();
  CString& TrimLeft(const char* set = " \t\r\n");
  CString& TrimRight(const char* set = " \t\r\n");
  // Cutting the end first leaves TrimLeft fewer bytes to shift.
  CString& Trim(const char* set = " \t\r\n") { TrimRight(set); return TrimLeft(set); }
  int Replace(const char* from, const char* to);
  int Replace(char from, char to);
  int Remove(char c);
  int Insert(int index, const char* text);
  int Delete(int index, int count = 1);

  // The attribute counts the hidden this as argument 1, so the format is 2 and the values start at
  // 3.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Reads args through to the end, so the caller must not use the list again except to call
  // va_end.
  void FormatV(const char* format, va_list args);

  // A writable buffer of at least minLength bytes; ReleaseBuffer takes the
  // text back up to its terminator (or the given length).
  char* GetBuffer(int minLength = 0);
  // Sets the length at once, cutting the text or filling it up with zero bytes; a negative length
  // counts as 0.
  char* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);

 private:
  // May contain zero bytes; its size, not the first terminator, is what GetLength reports.
  std::string s_;
};
