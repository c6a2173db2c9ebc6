/*
 * Sends each record to the payment file and then to the control listing. Calls go Open, Begin, Add
 * per payment, End; file_ carries the running state between them.
 */
#include "DtaWriter.h"

#include "DtaCharset.h"

bool DtaWriter::Open(const std::string& paymentPath, const std::string& controlPath) {
  payment_.open(paymentPath, std::ios::binary | std::ios::trunc);
  control_.open(controlPath, std::ios::binary | std::ios::trunc);
  list_ = std::make_unique<DtaKontrolle>(control_);
  size_ = position_ = 0;
  ok_ = payment_.is_open() && control_.is_open();
  return ok_;
}

bool DtaWriter::write(const DtaBlock& block) {
  if (!ok_) return false;
  std::string bytes = Dta_FileBytes(block);
  payment_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  position_ += static_cast<long>(bytes.size());
  ok_ = payment_.good();
  return ok_;
}

bool DtaWriter::Begin(DtaArt art, const DTA_ZAHLUNG& first, const QLB_DATE& today) {
  Dta_BeginFile(file_, art, first, today);
  a_ = Dta_ARecord(file_, first);
  list_->AEntry(a_);
  return write(a_);
}

bool DtaWriter::Add(DTA_ZAHLUNG& row) {
  // Key and account are handled before the record is built from the same file_ and row.
  Dta_TakeTextKey(file_, row);
  Dta_Account(file_, row);
  std::vector<DtaBlock> c = Dta_CRecord(file_, row);
  for (const DtaBlock& block : c)
    if (!write(block)) return false;
  list_->CEntry(c);
  // Size moves only after a whole C record, so the A record alone leaves it at 0.
  size_ = position_;
  return ok_;
}

bool DtaWriter::End() {
  DtaBlock e = Dta_ERecord(file_);
  write(e);
  list_->EEntry(e, file_.cWaehrungsKz);
  list_->CoverSheet(file_, a_, e);
  payment_.close();
  control_.close();
  // Closing flushes buffered bytes, so a late write error shows only now.
  ok_ = ok_ && !payment_.fail() && !control_.fail();
  return ok_;
}
