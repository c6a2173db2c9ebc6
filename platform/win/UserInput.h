#pragma once
// What a person does to the windows, as the window model carries it out:
// the same messages and notifications a click, a typed text, a selection or a
// key would give. Every desktop delivers its input through these; each
// returns an empty text when done, else why it could not be done (a disabled
// control, a line that is not in the list).
#include <string>
#include <string_view>

#include "win_types.h"

namespace kiv::input {

std::string click(HWND control);
std::string doubleClick(HWND control, int line);  // a line of a list box; -1 for the control itself
std::string typeText(HWND control, std::string_view text);  // replaces the text of an edit or combo field
std::string selectLine(HWND control, int line);   // list box or combo box
int findLine(HWND control, std::string_view text);  // exact text, case ignored; -1 when not there
std::string setCheck(HWND control, bool checked, int line = -1);  // check box, or a line of a check list

enum class Key { Enter, Escape, Tab, ShiftTab, Space };
std::string pressKey(HWND window, Key key);
std::string closeWindow(HWND window);  // the close box of the title bar

// Whether the control can take input now: it exists, is visible and enabled
// with all its parents.
std::string usable(HWND control);

}  // namespace kiv::input
