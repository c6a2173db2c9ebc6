#pragma once
// The form print: every document of the chosen range, one query per
// document, its lines through the report engine with new pages as they
// fill, and originals marked printed after their last copy.
#include "PfrmFilter.h"
#include "PrintJob.h"

class PfrmJob : public PrintJob {
 public:
  PfrmJob(JoinInfo& entry, HWND parent);

  bool PrintCopy(int copy) override;
  bool SetPrinted(long number, long year);

 protected:
  bool Prepare() override;
  bool BeforeCopies() override;

 private:
  bool query(const std::string& where, const std::string& sort);
  bool printLines();

  PfrmFilter filterBuilder;
  bool firstDocument = true;
};
