#pragma once
// The window model as the page draws it: every visible top-level window with
// its controls, their texts, states, lines and grid cells, as JSON. The page
// is redrawn from this alone, so a page opened late or reloaded shows what a
// page open from the start shows.
#include <nlohmann/json.hpp>

#include "win_types.h"

namespace kiv::browser {

// Windows are named by their handle in hex; the page sends the name back
// with its input and the desktop finds the window again by it.
std::string handleName(HWND hwnd);
HWND windowNamed(const std::string& name);

nlohmann::json snapshotWindows();

}  // namespace kiv::browser
