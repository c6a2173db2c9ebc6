#pragma once
// What a grid sends its parent with WM_NOTIFY (see SpreadTypes.h).
#include "SpreadTypes.h"
#include "WinMessages.h"

struct SPREADNOTIFY {
  NMHDR hdr;
  kiv::spread::Event* event;
};
