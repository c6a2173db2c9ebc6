#pragma once
// The list print: every record of the entry in the engine's sort order and
// through its filter, with group headers and footers drawn by this job.
#include "PrintJob.h"

class PlstJob : public PrintJob {
 public:
  PlstJob(JoinInfo& entry, HWND parent);

  bool PrintCopy(int copy) override;

 protected:
  bool Prepare() override;
  bool BeforeCopies() override;
  bool ReadGrouping();
  // The group objects are switched off in the engine, the first header is due.
  void StartGroups();
  bool SkipFiltered(int& page, int& counter, int& result);
  bool GroupChanged(bool& request);
  bool EndGroupIfChanged(int& page, bool& request, bool* changed);
  bool FetchNextMatching(int& page, int& counter, bool& request);
};
