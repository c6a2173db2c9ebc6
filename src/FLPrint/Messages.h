#pragma once
// The common store's texts of the print worker (Outform.msg).

inline constexpr long kMsgNothingToPrint = 37084;
inline constexpr long kMsgCountFailed = 37085;  // the driver's text
inline constexpr long kMsgNoDocuments = 37065;  // plural, from, to, plural
inline constexpr long kMsgPrintFormsTitle = 37068;  // plural
inline constexpr long kMsgRangeWrong = 37071;
inline constexpr long kMsgCopiesWrong = 37072;  // the highest number of copies
inline constexpr long kMsgMarkFailed = 37073;  // number, year, the driver's text
