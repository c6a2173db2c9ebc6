#pragma once
// The lines of a list box or of a combo box's list: text, item data, a
// selection and, for check lists, a check state per line.
#include <string>
#include <string_view>
#include <vector>

#include "win_types.h"

namespace kiv {

class ItemList {
 public:
  struct Item {
    std::string text;
    LPARAM data = 0;
    bool selected = false;  // lines of a multiple-selection list
    int check = 0;
  };

  int count() const { return static_cast<int>(items_.size()); }
  bool valid(int index) const { return index >= 0 && index < count(); }
  const Item& at(int index) const { return items_[static_cast<size_t>(index)]; }
  Item& at(int index) { return items_[static_cast<size_t>(index)]; }

  // Adds in sort order when `sorted` (case does not matter), else at the end.
  int add(std::string_view text, bool sorted);
  // Inserts before `index`; -1 appends. -1 when the index is beyond the end.
  int insert(int index, std::string_view text);
  // Returns the count left, -1 for a bad index.
  int remove(int index);
  void clear();

  // The first line after `after` (-1: from the start), searching round to
  // it, that begins with (prefix) or equals (exact) the text, case ignored.
  int find(std::string_view text, int after, bool exact) const;

  int current() const { return current_; }
  // -1 clears the selection; false for an index out of range.
  bool select(int index);

 private:
  std::vector<Item> items_;
  int current_ = -1;
};

}  // namespace kiv
