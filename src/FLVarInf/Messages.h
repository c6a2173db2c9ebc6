#pragma once
// The common store's texts of the report-engine job (data/messages/common/Fieldvars.msg).

inline constexpr long kMsgListPrint = 37041;      // printer name, port
inline constexpr long kMsgListPreview = 37042;    // printer name, port
inline constexpr long kMsgFormOptions = 37063;    // from, to
inline constexpr long kMsgFormPreview = 37066;    // number, printer name, port
inline constexpr long kMsgFormPrint = 37067;      // number, printer name, port
inline constexpr long kMsgFormOptionsText = 37069;  // text, from, to
inline constexpr long kMsgListOptions = 37083;    // the project file
inline constexpr long kMsgLabelOptions = 37093;   // the project file
