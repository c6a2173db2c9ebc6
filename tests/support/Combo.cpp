/*
 * Puts a real combo box into a hidden popup window so that tests can fill it through box and read
 * back its lines and item data in list order.
 */
#include "kivtest/Combo.h"

#include "WinApi.h"

namespace kivtest {

Combo::Combo(DWORD style) {
  parent_ = CreateWindowEx(0, "KivTestParent", "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  box.Attach(CreateWindowEx(0, "ComboBox", "", WS_CHILD | style, 0, 0, 200, 100, parent_, nullptr, nullptr, nullptr));
}

Combo::~Combo() {
  // The wrapper lets go of its handle first; destroying the parent then destroys the combo box as
  // its child.
  box.Detach();
  DestroyWindow(parent_);
}

std::vector<std::string> Combo::lines() const {
  std::vector<std::string> result;
  for (int i = 0; i < box.GetCount(); ++i) {
    CString text;
    box.GetLBText(i, text);
    result.push_back(text.str());
  }
  return result;
}

std::vector<long> Combo::data() const {
  std::vector<long> result;
  for (int i = 0; i < box.GetCount(); ++i) result.push_back(static_cast<long>(box.GetItemData(i)));
  return result;
}

}  // namespace kivtest
