#pragma once
// Dialog templates as data: what a resource script said of a dialog (id,
// caption, size in dialog units, controls). A library builds its templates in
// code and registers them when it is attached (ResourceModule).
//
//   using namespace kiv::dlg;
//   kiv::DialogTemplate{10601, "Verarbeiten Buchungen", {0, 0, 220, 110}, {
//       text("&Periode", {10, 30, 40, 10}),
//       control("QuelbEd", 1001, "", {60, 28, 30, 12}),
//       defPushButton(14, "&Start", {10, 90, 50, 14}),
//       pushButton(2, "S&chließen", {70, 90, 50, 14}),
//   }};
#include <string>
#include <vector>

#include "WinMessages.h"

namespace kiv {

struct DialogUnits {
  int x = 0, y = 0, cx = 0, cy = 0;
};

struct ControlTemplate {
  std::string className;  // "Button", "Edit", "Static", "ListBox", "ComboBox" or a registered class
  int id = -1;
  std::string text;
  DialogUnits rect;
  DWORD style = 0;  // WS_CHILD is always added
  // The control's own settings as its class reads them (the stored state of
  // a runtime edit field, the columns of a grid). The control gets them as
  // the creation parameter of WM_CREATE, a text valid while that message runs.
  std::string data;

  // Modifiers for the usual variations of the standard controls.
  ControlTemplate hidden() const { return with(0, WS_VISIBLE); }
  ControlTemplate disabled() const { return with(WS_DISABLED, 0); }
  ControlTemplate group() const { return with(WS_GROUP, 0); }
  ControlTemplate noTabStop() const { return with(0, WS_TABSTOP); }
  ControlTemplate withStyle(DWORD add) const { return with(add, 0); }
  ControlTemplate withData(std::string settings) const {
    ControlTemplate c = *this;
    c.data = std::move(settings);
    return c;
  }

 private:
  ControlTemplate with(DWORD add, DWORD remove) const {
    ControlTemplate c = *this;
    c.style = (c.style | add) & ~remove;
    return c;
  }
};

struct DialogTemplate {
  int id = 0;
  std::string caption;
  DialogUnits rect;  // x and y 0: centred on the screen
  std::vector<ControlTemplate> controls;
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
};

// Builders that give each control the style its resource statement gives it.
namespace dlg {
constexpr int IDC_STATIC = -1;
ControlTemplate control(const char* className, int id, const char* text, DialogUnits rect,
                        DWORD style = WS_VISIBLE | WS_TABSTOP);
ControlTemplate text(const char* text, DialogUnits rect, int id = IDC_STATIC);         // left-aligned static
ControlTemplate pushButton(int id, const char* text, DialogUnits rect);
ControlTemplate defPushButton(int id, const char* text, DialogUnits rect);
ControlTemplate checkBox(int id, const char* text, DialogUnits rect);                  // auto check box
ControlTemplate radioButton(int id, const char* text, DialogUnits rect);               // auto radio button
ControlTemplate groupBox(const char* text, DialogUnits rect, int id = IDC_STATIC);
ControlTemplate edit(int id, DialogUnits rect, DWORD style = ES_AUTOHSCROLL);
ControlTemplate listBox(int id, DialogUnits rect, DWORD style = LBS_NOTIFY);
ControlTemplate comboBox(int id, DialogUnits rect, DWORD style = CBS_DROPDOWNLIST);
}  // namespace dlg

}  // namespace kiv
