/*
 * Gives the dialog templates and the tests one shared set of dialog and control ids.
 */
#pragma once
#include "AfxWin.h"

inline constexpr int kTestDialog = 9901;
inline constexpr int kProgressDialog = 9902;
inline constexpr int kName = 1001, kCount = 1002, kAmount = 1003, kRound = 1004, kFirstRadio = 1005,
                     kList = 1010, kCombo = 1011, kStart = 1012, kStatus = 1013;
