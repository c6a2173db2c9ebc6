#pragma once
// The grid window behind a handle.
#include "SpreadModel.h"
#include "win_types.h"

namespace kiv::spread {

// The grid of a grid window; null for any other window.
Model* gridModel(HWND hwnd);
// Lets a virtual grid ask for its rows once the posted messages are done.
void postRefresh(HWND hwnd);

// The two halves of registerGridControl (GridControl.h).
void registerGridWindowClass();
void registerGridScriptSteps();

}  // namespace kiv::spread
