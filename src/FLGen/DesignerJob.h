#pragma once
// One designer run: the entry's variables and fields defined in a report
// engine job, and the engine's designer on the entry's project file, while a
// placeholder document window stands for it in the host.
#include "QlbStat.h"
#include "VarInfo.h"

class DesignerJob : public VarInfo {
 public:
  // Runs the whole designer run.
  DesignerJob(JoinInfo& entry, HWND frameWindow, const char* runTitle);
  ~DesignerJob() override;

  HWND parent;
  HWND frame;
  const char* title;
  QlbStat stat;

 private:
  void run();
};
