/*
 * Reads and writes Paradox tables through pxlib. The reader opens the file, compares its size with
 * what the header promises and decodes one record after another by fixed field lengths. The writer
 * lays out such a record, fills it value by value and appends it to a temporary NewFile, which
 * finish() renames into place. pxlib reports trouble through keepError into lastError_; both
 * classes clear it before a record call and test it afterwards beside the return value. On both
 * sides a null is a field of zero bytes.
 */
#include "ParadoxTable.h"

// the header of pxlib declares its functions without C linkage
extern "C" {
#include <paradox.h>
}

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>

#include "NewFile.h"
#include "TextCode.h"

namespace kiv::dbexchange {

namespace {

// The reader falls back on this after the definitions and the file's header, the writer directly
// after the definitions.
constexpr const char* kDefaultCodePage = "CP1252";
constexpr int kMaxNameLength = 25;
constexpr int kMaxTextWidth = 255;
constexpr int kWrittenVersion = 50;
// Paradox counts days from the first of January of the year 1; pxlib's
// day numbers are Julian.
constexpr long kJulianOfDayZero = 1721425;

// pxlib reports its failures and warnings through the handler; the last one
// is kept to be named in the message.
void keepError(pxdoc_t*, int, const char* message, void* data) {
  *static_cast<std::string*>(data) = message ? message : "";
}

// Also fits a document whose open failed: it has no stream to close but still has to be freed.
struct CloseDocument {
  void operator()(pxdoc_t* px) const {
    if (px->px_stream) PX_close(px);
    PX_delete(px);
  }
};
using Document = std::unique_ptr<pxdoc_t, CloseDocument>;

// The handler keeps a pointer to lastError and may write to it as late as PX_close, so the string
// must outlive the document.
Document newDocument(std::string& lastError) {
  // PX_boot sets up the library for the whole process, so it runs once, even if several threads
  // get here together.
  static std::once_flag booted;
  std::call_once(booted, [] { PX_boot(); });
  return Document(PX_new3(keepError, nullptr, nullptr, nullptr, &lastError));
}

// The size the header promises: its own length and every block it counts.
long long promisedSize(const pxhead_t& head) {
  // px_maxtablesize is the block size in units of 1024 bytes: a header of 2048 bytes and 3 blocks
  // of size 4 promise 2048 + 3 * 4 * 1024 = 14336 bytes. The casts keep the product out of int,
  // where a large file could overflow it.
  return static_cast<long long>(head.px_headersize) +
         static_cast<long long>(head.px_fileblocks) * head.px_maxtablesize * 1024;
}

std::string number(double value) {
  char text[64];
  // Fifteen significant digits give a decimal number back as it was entered: 0.1 stays 0.1, where
  // 17 digits would show 0.10000000000000001.
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

class ParadoxReader : public TableReader {
 public:
  explicit ParadoxReader(const ForeignRequest& request) : request_(request) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(request.file, error))
      throw fault("die Datei kann nicht geöffnet werden: " + std::string(std::strerror(ENOENT)));
    // An error of this call is tested further down, together with the size.
    long long size = static_cast<long long>(std::filesystem::file_size(request.file, error));
    px_ = newDocument(lastError_);
    if (!px_) throw fault("für die Datei reicht der Speicher nicht");
    // A message from the handler counts as a failure even when the call itself succeeds.
    if (PX_open_file(px_.get(), request.file.c_str()) < 0 || !lastError_.empty())
      throw fault("die Datei ist beschädigt oder keine Paradox-Datei" + cause());
    const pxhead_t& head = *px_->px_head;
    if (error || size < promisedSize(head))
      throw fault("die Datei ist abgeschnitten: der Kopf nennt " + std::to_string(promisedSize(head)) +
                  " Bytes, die Datei hält " + std::to_string(size));
    records_ = head.px_numrecords;
    // One buffer serves all records. It has at least one byte, so that data() can be used even for
    // a record size of 0.
    data_.resize(static_cast<size_t>(std::max(head.px_recordsize, 1)));
    for (int i = 0; i < head.px_numfields; ++i) {
      const pxfield_t& field = head.px_fields[i];
      ForeignColumn column{field.px_fname, ForeignType::Text, field.px_flen, 0, true};
      switch (field.px_ftype) {
        case pxfAlpha: break;
        case pxfShort:
        case pxfLong:
        case pxfAutoInc: column.type = ForeignType::Integer; break;
        case pxfNumber:
        case pxfCurrency:
          column.type = ForeignType::Number;
          column.decimals = field.px_fdc;
          break;
        case pxfDate: column.type = ForeignType::Date; break;
        case pxfLogical: column.type = ForeignType::Logical; break;
        // Such a column keeps its place in columns_, because next() has to step over its bytes in
        // the record.
        default: column.readable = false;
      }
      columns_.push_back(column);
    }
    // The definitions win over the header: without them a header with 850 gives CP850, and one
    // with 0 gives the default.
    std::string codePage = request.codePage.empty()
                               ? (head.px_doscodepage > 0 ? "CP" + std::to_string(head.px_doscodepage) : kDefaultCodePage)
                               : normalCodePage(request.codePage);
    code_.emplace(codePage, TextCode::toUtf8);
  }
  const std::vector<ForeignColumn>& columns() const override { return columns_; }

  // Each value is decoded from the record's bytes by the library's own
  // functions.
  bool next(ForeignRow& row) override {
    if (next_ >= records_) return false;
    // next_ is the index of the record, counted from 0; once raised it is also the number of that
    // row counted from 1, which rowNumber() returns.
    int record = next_++;
    // Cleared so that an older message is not taken for a failure of this record.
    lastError_.clear();
    if (!PX_get_record(px_.get(), record, data_.data()) || !lastError_.empty())
      throw fault("die Zeile kann nicht gelesen werden" + cause(), record + 1);
    row.assign(columns_.size(), ForeignValue{});
    char* at = data_.data();
    for (size_t i = 0; i < columns_.size(); ++i) {
      const pxfield_t& field = px_->px_head->px_fields[i];
      char* data = at;
      // Moves on before the skip below, so that the next field starts at the right byte. A stored
      // 0 does not look like a null there, because Paradox sets the top bit of numbers that are
      // not negative.
      at += field.px_flen;
      // a value of none is all zero bytes, whatever the type
      if (!columns_[i].readable || std::all_of(data, at, [](char c) { return c == 0; })) continue;
      std::optional<std::string> value = decode(columns_[i], field, data, record + 1);
      if (value) row[i] = {false, *value};
    }
    return true;
  }

  long rowNumber() const override { return next_; }

 private:
  // Turns one field into the text form of the interface. The library's return value decides after
  // the switch: below 0 is an error, 0 a null, above 0 a value. That is why some cases fill text
  // before it is known whether there is a value.
  std::optional<std::string> decode(const ForeignColumn& column, const pxfield_t& field, char* data, long row) {
    auto bad = [&](const std::string& what) { return fault("der Wert der Spalte " + column.name + " ist " + what, row); };
    int found = 0;
    std::string text;
    switch (field.px_ftype) {
      case pxfAlpha: {
        char* raw = nullptr;
        found = PX_get_data_alpha(px_.get(), data, field.px_flen, &raw);
        if (found > 0) {
          bool converted = code_->convert(raw, text);
          // The library allocated raw, so its own free releases it, and it does so before the
          // throw below.
          px_->free(px_.get(), raw);
          if (!converted) throw bad("kein Text der Codepage " + code_->codePage());
        }
        break;
      }
      case pxfShort: {
        short value = 0;
        found = PX_get_data_short(px_.get(), data, field.px_flen, &value);
        text = std::to_string(value);
        break;
      }
      case pxfLong:
      case pxfAutoInc:
      case pxfDate: {
        long value = 0;
        // A date is stored as a whole number like the other two types, here a count of days.
        found = PX_get_data_long(px_.get(), data, field.px_flen, &value);
        if (found > 0 && field.px_ftype == pxfDate) {
          int year = 0, month = 0, day = 0;
          // Day 730120 gives 730120 + 1721425 = 2451545, the Julian number of 2000-01-01.
          PX_SdnToGregorian(value + kJulianOfDayZero, &year, &month, &day);
          if (year <= 0) throw bad("kein Datum");
          char iso[40];
          std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", year, month, day);
          text = iso;
        } else {
          text = std::to_string(value);
        }
        break;
      }
      case pxfNumber:
      case pxfCurrency: {
        double value = 0;
        found = PX_get_data_double(px_.get(), data, field.px_flen, &value);
        text = number(value);
        break;
      }
      case pxfLogical: {
        char value = 0;
        found = PX_get_data_byte(px_.get(), data, field.px_flen, &value);
        text = value ? "1" : "0";
        break;
      }
    }
    if (found < 0) throw bad("nicht lesbar" + cause());
    if (found == 0) return std::nullopt;
    return text;
  }

  std::string cause() const { return lastError_.empty() ? "" : " (" + lastError_ + ")"; }
  ForeignError fault(const std::string& what, long row = 0) const { return foreignError(request_, what, row); }

  ForeignRequest request_;
  // Declared before px_ and so destroyed after it, since closing the document can still write a
  // message here.
  std::string lastError_;
  Document px_;
  std::vector<char> data_;
  int records_ = 0;
  int next_ = 0;
  std::vector<ForeignColumn> columns_;
  std::optional<TextCode> code_;
};

class ParadoxWriter : public TableWriter {
 public:
  // file_ creates the temporary file before the checks in the body run; if one of them throws, the
  // destructor of file_ removes it again.
  ParadoxWriter(const ForeignRequest& request, const std::vector<ForeignColumn>& columns)
      : request_(request), columns_(columns), file_(request.file, ".db") {
    // The header holds the code page as a bare number, so only CP followed by digits will do:
    // CP1252 is stored as 1252, and a name without such a number is refused.
    std::string codePage = normalCodePage(request.codePage.empty() ? kDefaultCodePage : request.codePage);
    if (codePage.rfind("CP", 0) != 0 || codePage.size() < 3 ||
        codePage.find_first_not_of("0123456789", 2) != std::string::npos)
      throw fault("die Codepage " + codePage + " kann eine Paradox-Datei nicht angeben (sie nennt eine Codepage CPnnn)");
    code_.emplace(codePage, TextCode::fromUtf8);
    for (const ForeignColumn& column : columns_)
      if (column.name.empty() || column.name.size() > kMaxNameLength)
        throw fault("der Spaltenname \"" + column.name + "\" hat nicht 1 bis 25 Zeichen");
    px_ = newDocument(lastError_);
    if (!px_) throw fault("für die Datei reicht der Speicher nicht");
    // the library owns the field descriptions from here on
    auto* fields = static_cast<pxfield_t*>(px_->malloc(px_.get(), sizeof(pxfield_t) * columns_.size(), "fields"));
    for (size_t i = 0; i < columns_.size(); ++i) {
      ForeignColumn& column = columns_[i];
      char type = pxfAlpha;
      // From here on width is the number of bytes in the record, no longer the width the caller
      // gave: an integer of 11 characters takes 4 bytes, and a text of 300 is limited to 255.
      switch (column.type) {
        case ForeignType::Text: column.width = std::clamp(column.width, 1, kMaxTextWidth); break;
        case ForeignType::Integer: type = pxfLong, column.width = 4; break;
        case ForeignType::Number: type = pxfNumber, column.width = 8; break;
        case ForeignType::Date: type = pxfDate, column.width = 4; break;
        case ForeignType::Logical: type = pxfLogical, column.width = 1; break;
      }
      fields[i] = {PX_strdup(px_.get(), column.name.c_str()), type, column.width, 0};
      // A text of 30, an integer and a date make a record of 30 + 4 + 4 = 38 bytes.
      recordSize_ += column.width;
    }
    if (PX_create_file(px_.get(), fields, static_cast<int>(columns_.size()), file_.path().c_str(), pxfFileTypNonIndexDB) < 0)
      throw fault("die Datei kann nicht angelegt werden" + cause());
    // The header exists only once PX_create_file has run, so these settings follow it.
    px_->px_head->px_doscodepage = std::atoi(codePage.c_str() + 2);
    px_->px_head->px_fileversion = kWrittenVersion;
    PX_set_parameter(px_.get(), "tablename", request.table.c_str());
  }
  // Each row goes after the last one, in the file's own coding of values;
  // a null is a value of zero bytes.
  void add(const ForeignRow& row) override {
    long record = ++rows_;
    // Starts as zero bytes, so a null needs no writing and a short text is already padded.
    std::vector<char> data(static_cast<size_t>(recordSize_), '\0');
    char* at = data.data();
    for (size_t i = 0; i < columns_.size(); ++i) {
      const ForeignColumn& column = columns_[i];
      const ForeignValue& value = row[i];
      char* field = at;
      // Moves on before the null test, or the fields after a null would land in its place.
      at += column.width;
      if (value.null) continue;
      switch (column.type) {
        case ForeignType::Text: {
          std::string coded;
          if (!code_->convert(value.text, coded))
            throw fault("der Text \"" + value.text + "\" der Spalte " + column.name +
                            " hat Zeichen, die die Codepage " + code_->codePage() + " nicht kennt",
                        record);
          // Measured after the conversion, in bytes of the file: ten umlauts are 20 bytes in UTF-8
          // but 10 in CP1252, and fit a width of 10. A longer text is refused, not cut.
          if (coded.size() > static_cast<size_t>(column.width))
            throw fault("der Text \"" + value.text + "\" ist länger als die " + std::to_string(column.width) +
                            " Zeichen der Spalte " + column.name,
                        record);
          // An empty text writes nothing, so its field stays zero bytes and reads back as a null.
          std::memcpy(field, coded.data(), coded.size());
          break;
        }
        case ForeignType::Integer: {
          char* end = nullptr;
          errno = 0;
          long long whole = std::strtoll(value.text.c_str(), &end, 10);
          // *end catches what is left over, as the ".5" of 12.5, and errno a number too large for
          // long long. INT_MIN is refused too: Paradox stores integers with the sign bit turned
          // over, which would make it four zero bytes, a null.
          if (*end || errno || whole <= INT_MIN || whole > INT_MAX)
            throw fault("die Zahl " + value.text + " passt nicht in die ganze Zahl der Spalte " + column.name, record);
          PX_put_data_long(px_.get(), field, column.width, static_cast<int>(whole));
          break;
        }
        case ForeignType::Number:
          PX_put_data_double(px_.get(), field, column.width, std::strtod(value.text.c_str(), nullptr));
          break;
        case ForeignType::Date: {
          int year = 0, month = 0, day = 0;
          if (std::sscanf(value.text.c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3 || year <= 0)
            throw fault("der Wert \"" + value.text + "\" der Spalte " + column.name + " ist kein Datum", record);
          // The reverse of the reader's sum: 2000-01-01 is Julian day 2451545, and less 1721425
          // that is stored as 730120.
          PX_put_data_long(px_.get(), field, column.width,
                           static_cast<int>(PX_GregorianToSdn(year, month, day) - kJulianOfDayZero));
          break;
        }
        case ForeignType::Logical: PX_put_data_byte(px_.get(), field, column.width, value.text == "1" ? 1 : 0); break;
      }
    }
    // Cleared so that the test below sees only what PX_put_record reports.
    lastError_.clear();
    if (PX_put_record(px_.get(), data.data()) < 0 || !lastError_.empty())
      throw fault("die Zeile kann nicht geschrieben werden" + cause(), record);
  }

  // The header reaches the disk when the library closes the file; that the
  // disk took every block is seen in the file's size.
  void finish() override {
    // Taken first, because reset() frees the header together with the document.
    long long promised = promisedSize(*px_->px_head);
    // Closes the file, so that the size read next is final. The writer is used up after this, and
    // add() must not follow.
    px_.reset();
    std::error_code error;
    auto size = std::filesystem::file_size(file_.path(), error);
    // Closing can leave a message in lastError_ as well. On a throw the target stays as it was,
    // and file_ removes the temporary file when the writer goes.
    if (error || static_cast<long long>(size) < promised || !lastError_.empty())
      throw fault("die Datei konnte nicht vollständig geschrieben werden (ist der Datenträger voll?)" + cause());
    file_.commit();
  }

 private:
  std::string cause() const { return lastError_.empty() ? "" : " (" + lastError_ + ")"; }
  ForeignError fault(const std::string& what, long row = 0) const { return foreignError(request_, what, row); }

  ForeignRequest request_;
  std::vector<ForeignColumn> columns_;
  // Declared before px_, so that in a broken-off export the library closes the file before NewFile
  // removes it.
  NewFile file_;
  std::string lastError_;
  Document px_;
  int recordSize_ = 0;
  long rows_ = 0;
  std::optional<TextCode> code_;
};

}  // namespace

std::unique_ptr<TableReader> readParadox(const ForeignRequest& request) {
  return std::make_unique<ParadoxReader>(request);
}

std::unique_ptr<TableWriter> writeParadox(const ForeignRequest& request, const std::vector<ForeignColumn>& columns) {
  return std::make_unique<ParadoxWriter>(request, columns);
}

}  // namespace kiv::dbexchange
