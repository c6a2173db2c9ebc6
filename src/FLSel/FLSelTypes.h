#pragma once
// The plain types of the forms-and-lists engine that its libraries share.
#include <cstdint>

// Output device: 1 preview, 2 printer, 4 file; 0 none given.
using QLB_FLP_DEVICE = int;
inline constexpr QLB_FLP_DEVICE QLB_FLP_DEVICE_NONE = 0;
inline constexpr QLB_FLP_DEVICE QLB_FLP_DEVICE_PREVIEW = 1;
inline constexpr QLB_FLP_DEVICE QLB_FLP_DEVICE_PRINTER = 2;
inline constexpr QLB_FLP_DEVICE QLB_FLP_DEVICE_FILE = 4;

// Index in the device combo boxes: 0 preview, 1 printer, 2 file.
using IND_DEVICE = int;

// Document kind of a form, 1 to 114; 0 none.
using QLB_FLP_BELEGART = int;

// Project type of a report: 1 label, 2 list, 4 form.
using JOBTYPE = int;
inline constexpr JOBTYPE JOBTYPE_LABEL = 1;
inline constexpr JOBTYPE JOBTYPE_LIST = 2;
inline constexpr JOBTYPE JOBTYPE_FORM = 4;

// A direct print asks for no group.
inline constexpr int32_t FLSEL_NO_GROUP = 999999999;
