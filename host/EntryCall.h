#pragma once
// Calling an exported entry with the values it takes. The entries take
// integers, handles and text pointers only, each passed as one machine word.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace kivhost {

constexpr size_t maxEntryArguments = 8;

// Calls `function` as intptr_t(intptr_t, ...) with the given arguments (at
// most maxEntryArguments). An entry that hands over a document template
// returns its address as a machine word; the result of any other entry is
// its int, the low half of the word.
intptr_t callEntry(void* function, const std::vector<intptr_t>& arguments);

// Arguments from the command line: a whole number passes as its value, any
// other text as a pointer to that text, which lives as long as the list;
// "s:" before a text passes the rest as a text even when it is a number.
class ArgumentList {
 public:
  void add(const std::string& commandLineText);
  const std::vector<intptr_t>& values() const { return values_; }
  // How the transcript shows argument i: the number, or the text.
  const std::string& shown(size_t i) const { return shown_[i]; }
  bool isText(size_t i) const { return isText_[i]; }
  size_t size() const { return values_.size(); }

 private:
  std::deque<std::string> texts_;  // a deque keeps its elements in place
  std::vector<intptr_t> values_;
  std::vector<std::string> shown_;
  std::vector<bool> isText_;
};

}  // namespace kivhost
