#pragma once
// The report engine's own windows and their controls.
namespace kiv::report {

inline constexpr int kOptionsDialog = 64200;
inline constexpr int kPrinterList = 1000;
inline constexpr int kCopies = 1001;

inline constexpr int kProgressBox = 64201;
inline constexpr int kBoxText = 100;
inline constexpr int kBoxPercent = 101;

}  // namespace kiv::report
