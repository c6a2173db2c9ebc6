#include "Disclear.h"

#include "DtaJob.h"
#include "Messages.h"
#include "QlbModMsg.h"

int Disclear(HWND /*window*/, int kind) {
  DtaJob job;
  if (!job.Build(kind) || !job.ChooseDrive() || !job.Claim() || !job.AskUnfinished() || !job.SelectAndWrite())
    return 0;
  DtaKopie kopie = job.CopyAndPrint();
  // Only a run the user confirms is marked done; the question whether to
  // repeat keeps it alive only when answered yes. A copy or print that failed
  // with its reason told, or a cancel, ends the run: nobody is asked whether
  // everything was written when it was not.
  bool erfolg = kopie == DtaKopie::Fertig;
  while ((kopie == DtaKopie::Fertig || kopie == DtaKopie::Wiederholbar) &&
         Qlb_ModMsg(MSG_ALLES_GESCHRIEBEN) == QLB_RESP_NO) {
    if (Qlb_ModMsg(MSG_WIEDERHOLEN) != QLB_RESP_YES) {
      erfolg = false;
      break;
    }
    kopie = job.CopyAndPrint();
    erfolg = kopie == DtaKopie::Fertig;
  }
  // Rows that cannot be marked stay as they were, all of them, and the user
  // is told: a run is never counted done that the table does not show done,
  // and its rows are never paid again without the user's word.
  if (!job.Mark(erfolg ? -1 : 0, 0)) {
    Qlb_ModMsg(MSG_FEHLER_ZEILEN, Qlb_ModMsgGet(MSG_ZEILEN_NICHT_ERLEDIGT), job.DbGrund().c_str());
    return 0;
  }
  if (kopie == DtaKopie::Abgebrochen) Qlb_ModMsg(MSG_ABGEBROCHEN);
  return erfolg ? job.Dateien() : 0;
}
