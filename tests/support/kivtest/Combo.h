#pragma once
// A combo box in a window of its own, for code that fills one, and what it
// then shows:
//
//   kivtest::Combo combo(CBS_DROPDOWNLIST | CBS_SORT);
//   Kiv_KonsFillCB(combo.box, KIV_KONS_ANREDE);
//   EXPECT_THAT(combo.lines(), ElementsAre("Firma", "Frau", "Herr"));
#include <string>
#include <vector>

#include "CListBox.h"

namespace kivtest {

class Combo {
 public:
  explicit Combo(DWORD style = CBS_DROPDOWNLIST);
  ~Combo();
  Combo(const Combo&) = delete;
  Combo& operator=(const Combo&) = delete;

  CComboBox box;
  std::vector<std::string> lines() const;  // the texts of its lines, in order
  std::vector<long> data() const;          // the item data of its lines

 private:
  HWND parent_;
};

}  // namespace kivtest
