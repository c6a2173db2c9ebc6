#pragma once
// The rights list: a list box with a check mark per application module.
#include "CListBox.h"

class AppCheckListBox : public CCheckListBox {
 public:
  AppCheckListBox() = default;
};
