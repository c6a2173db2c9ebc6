#pragma once
// The common store's texts of the list print (Outform.msg).

inline constexpr long kMsgNothingToPrint = 37084;
inline constexpr long kMsgCountFailed = 37085;  // the driver's text
