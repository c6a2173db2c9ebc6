#pragma once
// Numbers of the texts of the message set "BIZEVAL": the questions and
// refusals, and the labels of the evaluation's lines (20 to 60, 70).

enum : long {
  MSG_DRUCKEN = 10,        // print now? yes prints
  MSG_KEIN_DRUCKER = 11,
  MSG_NICHT_GEDRUCKT = 12,
  MSG_NICHT_LESBAR = 13,
  MSG_UEBERSCHRIFT = 70,
};

// Help context and module id of the dialog.
inline constexpr long KIV_MODUL_BWA = 10305;
