/*
 * Builds the control entries of dialog templates. The specific builders pick a window class and
 * base style and pass them through control(); no window is made here.
 */
#include "DialogTemplate.h"

namespace kiv::dlg {

ControlTemplate control(const char* className, int id, const char* text, DialogUnits rect, DWORD style) {
  // A null text becomes an empty one, as a std::string must not be built from a null pointer.
  return ControlTemplate{className, id, text ? text : "", rect, style, {}};
}

ControlTemplate text(const char* text, DialogUnits rect, int id) {
  return control("Static", id, text, rect, WS_VISIBLE | SS_LEFT | WS_GROUP);
}

ControlTemplate pushButton(int id, const char* text, DialogUnits rect) {
  return control("Button", id, text, rect, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON);
}

ControlTemplate defPushButton(int id, const char* text, DialogUnits rect) {
  return control("Button", id, text, rect, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON);
}

ControlTemplate checkBox(int id, const char* text, DialogUnits rect) {
  return control("Button", id, text, rect, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX);
}

ControlTemplate radioButton(int id, const char* text, DialogUnits rect) {
  // Carries no WS_TABSTOP, so firstTabStop passes over it unless withStyle adds the bit.
  return control("Button", id, text, rect, WS_VISIBLE | BS_AUTORADIOBUTTON);
}

ControlTemplate groupBox(const char* text, DialogUnits rect, int id) {
  return control("Button", id, text, rect, WS_VISIBLE | BS_GROUPBOX);
}

ControlTemplate edit(int id, DialogUnits rect, DWORD style) {
  // The argument is added to the base style but replaces the default argument: passing ES_READONLY
  // alone drops ES_AUTOHSCROLL.
  return control("Edit", id, "", rect, WS_VISIBLE | WS_TABSTOP | WS_BORDER | style);
}

ControlTemplate listBox(int id, DialogUnits rect, DWORD style) {
  return control("ListBox", id, "", rect, WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | style);
}

ControlTemplate comboBox(int id, DialogUnits rect, DWORD style) {
  return control("ComboBox", id, "", rect, WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | style);
}

}  // namespace kiv::dlg
