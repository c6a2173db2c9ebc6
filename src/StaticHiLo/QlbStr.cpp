/*
 * Finds, shifts and cuts text in place, mostly on top of the C string functions. Searches that
 * fail give null or the end of the text, while the cutting functions write a terminator into the
 * text and return the part behind it. The number functions build on Qlb_StrNumPos and
 * Qlb_StrNumLen, whose results also move the cursor forms.
 */
#include "QlbStr.h"

#include <cctype>
#include <cstring>
#include <strings.h>

#include "NumberText.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
char* end(char* text) { return text + std::strlen(text); }

}  // namespace

char* Qlb_StrSkipTo(char* text, const char* set) { return text + std::strcspn(text, set); }

char* Qlb_StrSkip(char* text, const char* set) { return text + std::strspn(text, set); }

int Qlb_StrNumPos(const char* text) {
  int i = 0;
  while (text[i] && !isDigit(text[i])) ++i;
  // For "ab-12" the loop stops at index 3 and the '-' before it makes the result 2.
  return (i > 0 && text[i - 1] == '-') ? i - 1 : i;
}

int Qlb_StrNumLen(const char* text) {
  int i = (text[0] == '-' && isDigit(text[1])) ? 1 : 0;
  while (isDigit(text[i])) ++i;
  return i;
}

char* Qlb_StrFindNum(char* text) { return text + Qlb_StrNumPos(text); }

char* Qlb_StrAfterNum(char* text) { return text + Qlb_StrNumLen(text); }

long Qlb_StrNextNum(char** cursor) {
  *cursor += Qlb_StrNumPos(*cursor);
  // The cursor stays on the number, so a following Qlb_StrGetNum reads the same value again.
  return Qlb_TextToLong(*cursor);
}

long Qlb_StrGetNum(char** cursor) {
  long value = Qlb_TextToLong(*cursor);
  *cursor += Qlb_StrNumLen(*cursor);
  return value;
}

long Qlb_StrSkipNum(char** cursor) {
  // Called only to move the cursor; its value is dropped. From "12 34" the result is 34, with the
  // cursor on the 3.
  Qlb_StrGetNum(cursor);
  return Qlb_StrNextNum(cursor);
}

char* Qlb_StrRStr(char* text, const char* pattern) {
  size_t n = std::strlen(pattern);
  char* last = nullptr;
  // The search resumes one character after each hit, so overlapping hits count: "aa" in "aaa" is
  // found at index 1.
  for (char* p = std::strstr(text, pattern); p; p = *p ? std::strstr(p + 1, pattern) : nullptr) {
    last = p;
    if (n == 0) return end(text);
  }
  return last;
}

char* Qlb_StrFindWord(char* text, const char* word, char** behind, bool skipBlanks) {
  size_t n = std::strlen(word);
  for (char* p = text; *p; ++p) {
    // No word boundary is required: "ware" is found inside "Software".
    if (strncasecmp(p, word, n) != 0) continue;
    if (behind) {
      char* after = p + n;
      if (skipBlanks) after += std::strspn(after, " \t");
      *behind = after;
    }
    return p;
  }
  if (behind) *behind = end(text);
  return nullptr;
}

char* Qlb_MemFind(char* buffer, unsigned length, const char* pattern, unsigned patternLength) {
  size_t n = patternLength ? patternLength : std::strlen(pattern);
  if (n > length) return nullptr;
  // The bound keeps each comparison inside the buffer; memcmp also lets the buffer hold zero
  // bytes.
  for (size_t at = 0; at + n <= length; ++at)
    if (std::memcmp(buffer + at, pattern, n) == 0) return buffer + at;
  return nullptr;
}

char* Qlb_StrMakeRoom(char* text, unsigned* count, unsigned size) {
  size_t length = std::strlen(text);
  // One byte is kept for the terminator: size 10 and a text of 6 leave room for 3, so a count of 5
  // becomes 3.
  size_t room = size > length + 1 ? size - length - 1 : 0;
  if (*count > room) *count = static_cast<unsigned>(room);
  // Source and target overlap, hence memmove. The gap keeps its old bytes until the caller fills
  // it.
  std::memmove(text + *count, text, length + 1);
  return text;
}

char* Qlb_StrTrim(char* text, const char* set) { return Qlb_StrTrimLeft(Qlb_StrTrimRight(text, set), set); }

char* Qlb_StrTrimLeft(char* text, const char* set) {
  size_t lead = std::strspn(text, set);
  if (lead) std::memmove(text, text + lead, std::strlen(text + lead) + 1);
  return text;
}

char* Qlb_StrTrimRight(char* text, const char* set) {
  char* e = end(text);
  while (e > text && std::strchr(set, e[-1])) --e;
  *e = '\0';
  return text;
}

char* Qlb_StrSplit(char* text, const char* pattern) {
  // An empty pattern counts as not found; strstr would match it at the start and the cut would
  // empty the text.
  char* at = *pattern ? std::strstr(text, pattern) : nullptr;
  if (!at) return end(text);
  *at = '\0';
  return at + std::strlen(pattern);
}

char* Qlb_StrSplitLast(char* text, const char* pattern) {
  char* at = *pattern ? Qlb_StrRStr(text, pattern) : nullptr;
  if (!at) return end(text);
  *at = '\0';
  return at + std::strlen(pattern);
}

char* Qlb_StrToken(char* text, const char* set) {
  char* at = Qlb_StrSkipTo(text, set);
  if (!*at) return at;
  *at = '\0';
  return Qlb_StrSkip(at + 1, set);
}

char* Qlb_StrTokenLast(char* text, const char* set) {
  char* last = nullptr;
  for (char* p = text; *p; ++p)
    if (std::strchr(set, *p)) last = p;
  if (!last) return end(text);
  // Walks back to the start of the run: "a, b" with the set " ," is cut after the a, and the
  // result points to the b.
  char* run = last;
  while (run > text && std::strchr(set, run[-1])) --run;
  *run = '\0';
  return last + 1;
}
