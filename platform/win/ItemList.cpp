/*
 * Keeps the lines of a list and its current line. Inserting and removing adjust current_ so that
 * it stays with the same line, or becomes -1 when that line goes.
 */
#include "ItemList.h"

#include <algorithm>
#include <cctype>

#include "TextCase.h"

namespace kiv {

int ItemList::add(std::string_view text, bool sorted) {
  if (!sorted) return insert(-1, text);
  // Needs a list already in order. upper_bound puts a new line behind its equals, so duplicates
  // keep the order in which they were added.
  auto at = std::upper_bound(items_.begin(), items_.end(), text,
                             [](std::string_view t, const Item& item) { return compareNoCaseAscii(t, item.text) < 0; });
  return insert(static_cast<int>(at - items_.begin()), text);
}

int ItemList::insert(int index, std::string_view text) {
  if (index == -1) index = count();
  if (index < 0 || index > count()) return -1;
  items_.insert(items_.begin() + index, Item{std::string(text)});
  if (current_ >= index) ++current_;
  return index;
}

int ItemList::remove(int index) {
  if (!valid(index)) return -1;
  items_.erase(items_.begin() + index);
  if (current_ == index) current_ = -1;
  else if (current_ > index) --current_;
  return count();
}

void ItemList::clear() {
  items_.clear();
  current_ = -1;
}

int ItemList::find(std::string_view text, int after, bool exact) const {
  int n = count();
  if (n == 0) return -1;
  int start = valid(after) ? after + 1 : 0;
  for (int k = 0; k < n; ++k) {
    // With three lines and after = 1 the order is 2, 0, 1, so the starting line itself is tried
    // last.
    int i = (start + k) % n;
    std::string_view line = at(i).text;
    if (exact ? compareNoCaseAscii(line, text) == 0
              : line.size() >= text.size() && compareNoCaseAscii(line.substr(0, text.size()), text) == 0)
      return i;
  }
  return -1;
}

bool ItemList::select(int index) {
  if (index == -1) {
    current_ = -1;
    return true;
  }
  if (!valid(index)) return false;
  current_ = index;
  return true;
}

}  // namespace kiv
