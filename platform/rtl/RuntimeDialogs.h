#pragma once
// The templates of the runtime's own windows, registered with the runtime.
inline constexpr int QLB_STAT_DIALOG = 64100;      // progress window
inline constexpr int QLB_LISTPOP_DIALOG = 64101;   // list window

// Controls of the progress window
inline constexpr int QLB_STAT_TEXT = 100;
inline constexpr int QLB_STAT_PROGRESS = 101;
// Controls of the list window
inline constexpr int QLB_LISTPOP_TEXT = 100;
inline constexpr int QLB_LISTPOP_LIST = 1000;
