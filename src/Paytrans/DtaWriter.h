#pragma once
// Writes one payment file and its control file: the A record when the file
// begins, a C record per payment, the E record and the cover sheet at the
// end. A write that fails makes every later step fail, so a file is never
// reported written when it is not whole.
#include <fstream>
#include <memory>
#include <string>

#include "DtaFormat.h"
#include "DtaKontrolle.h"

class DtaWriter {
 public:
  bool Open(const std::string& paymentPath, const std::string& controlPath);
  bool Begin(DtaArt art, const DTA_ZAHLUNG& first, const QLB_DATE& today);
  // The row's text key, when it has one, serves this row and those after it.
  bool Add(DTA_ZAHLUNG& row);
  // The file's size after the last record written; 0 before the first C record.
  long Size() const { return size_; }
  bool End();
  const DTA_DATEI& State() const { return file_; }

 private:
  bool write(const DtaBlock& block);

  std::ofstream payment_;
  std::ofstream control_;
  std::unique_ptr<DtaKontrolle> list_;
  DTA_DATEI file_;
  DtaBlock a_{};
  long size_ = 0;
  long position_ = 0;
  bool ok_ = false;
};
