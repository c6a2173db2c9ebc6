#include "Disclear.h"

#include "DtaJob.h"
#include "QlbModMsg.h"

int Disclear(HWND /*window*/, int kind) {
  DtaJob job;
  if (!job.Build(kind) || !job.ChooseDrive() || !job.SelectAndWrite()) return 0;
  bool erfolg = job.CopyAndPrint();
  // Only a run the user confirms is marked done; the question whether to
  // repeat keeps it alive only when answered yes.
  while (Qlb_ModMsg(44428L) == QLB_RESP_NO) {
    if (Qlb_ModMsg(44429L) != QLB_RESP_YES) {
      erfolg = false;
      break;
    }
    erfolg = job.CopyAndPrint();
  }
  // Rows that cannot be marked stay as they were, all of them, and the user
  // is told: a run is never counted done that the table does not show done.
  if (!job.Mark(erfolg ? -1 : 0, 0)) {
    Qlb_ModMsg(44426L);
    return 0;
  }
  return erfolg ? job.Dateien() : 0;
}
