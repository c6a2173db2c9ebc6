#pragma once
// The common store's texts Formpick shows (data/messages/common/Formpick.msg).

inline constexpr long kMsgListFolder = 32784;      // "Listen/"
inline constexpr long kMsgFormFolder = 32785;      // "Formulare/"
inline constexpr long kMsgNewFileName = 32907;     // the name the designer gives a new layout
inline constexpr long kMsgLabelsNotSupported = 34000;
inline constexpr long kMsgFormChooseTitle = 37061;
inline constexpr long kMsgFormChooseFilter = 37062;
inline constexpr long kMsgListChooseTitle = 37081;
inline constexpr long kMsgListChooseFilter = 37082;
inline constexpr long kMsgFormDesigner = 37100;
inline constexpr long kMsgListDesigner = 37101;
inline constexpr long kMsgDesigner = 37102;
