/*
 * Moves rows between dBase files and ForeignRow values through shapelib, converting text between
 * the file's code page and UTF-8. The reader checks the header against the file's size before the
 * library opens the file, then describes the fields as columns and hands out the undeleted records
 * one by one. The writer creates its file at the path NewFile gives, lays out the fields and takes
 * rows; finish() must follow the last row, because it closes, measures and commits the file.
 * Failures are thrown as ForeignError, with the library's own message where it gave one.
 */
#include "DbfTable.h"

#include <shapefil.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "NewFile.h"
#include "TextCode.h"

namespace kiv::dbexchange {

namespace {

constexpr const char* kDefaultCodePage = "CP1252";
// The fixed part of the header. The field descriptors follow it, 32 bytes each, and then one
// terminator byte.
constexpr int kHeaderSize = 32;
constexpr int kMaxNameLength = 10;
constexpr int kMaxTextWidth = 254;

// The language driver bytes of the header and the code pages they stand for;
// the first entry of a code page is the one written.
struct LanguageDriver {
  unsigned char id;
  const char* codePage;
};
// The order matters to the writer, which takes the first match: CP850 is written as 0x02, although
// 0x0A is read as CP850 too. The names are compared exactly, so they must be spelled as
// normalCodePage returns them.
constexpr LanguageDriver kLanguageDrivers[] = {
    {0x01, "CP437"},  {0x02, "CP850"},  {0x03, "CP1252"}, {0x64, "CP852"},  {0x65, "CP866"},  {0x66, "CP865"},
    {0xC8, "CP1250"}, {0xC9, "CP1251"}, {0xCA, "CP1254"}, {0xCB, "CP1253"}, {0xCC, "CP1257"}, {0x08, "CP865"},
    {0x09, "CP437"},  {0x0A, "CP850"},  {0x0B, "CP437"},  {0x0D, "CP437"},  {0x0E, "CP850"},  {0x0F, "CP437"},
    {0x10, "CP850"},  {0x11, "CP437"},  {0x12, "CP850"},  {0x14, "CP850"},  {0x15, "CP437"},  {0x16, "CP850"},
    {0x17, "CP865"},  {0x18, "CP437"},  {0x19, "CP437"},  {0x1A, "CP850"},  {0x1B, "CP437"},  {0x1D, "CP850"},
    {0x1F, "CP852"},  {0x22, "CP852"},  {0x23, "CP852"},  {0x25, "CP850"},  {0x26, "CP866"},  {0x37, "CP850"},
    {0x40, "CP852"},  {0x57, "CP1252"}, {0x58, "CP1252"}, {0x59, "CP1252"}, {0x67, "CP861"},  {0x6A, "CP737"},
    {0x6B, "CP857"},  {0x7D, "CP1255"}, {0x7E, "CP1256"},
};

// "LDID/2" gives the id 2 and so CP850. A missing declaration or an id outside the table falls
// back to CP1252; a declaration in another form is taken as a code page name.
std::string declaredCodePage(DBFHandle dbf) {
  const char* declared = DBFGetCodePage(dbf);
  if (!declared || !*declared) return kDefaultCodePage;
  if (std::strncmp(declared, "LDID/", 5) == 0) {
    int id = std::atoi(declared + 5);
    for (const LanguageDriver& driver : kLanguageDrivers)
      if (driver.id == id) return driver.codePage;
    return kDefaultCodePage;
  }
  return normalCodePage(declared);
}

// shapelib reports its failures through this hook; the last one is kept to
// be named in the message.
thread_local std::string libraryError;
// The text stays until it is cleared, so libraryError is emptied before the library calls whose
// failure is reported; otherwise cause() could name an earlier failure.
void keepError(const char* message) { libraryError = message ? message : ""; }
std::string cause() { return libraryError.empty() ? "" : " (" + libraryError + ")"; }
SAHooks hooks() {
  SAHooks h;
  SASetupDefaultHooks(&h);
  h.Error = keepError;
  return h;
}

// Low byte first, as the header stores its numbers: the bytes 0x21 0x01 give 33 + 256 = 289.
std::string unsigned16(const unsigned char* p) { return std::to_string(p[0] | p[1] << 8); }

class DbfReader : public TableReader {
 public:
  explicit DbfReader(const ForeignRequest& request) : request_(request) {
    // Must come first: it sets records_ and recordLength_, on which the comparison below and
    // next() depend.
    checkHeader();
    SAHooks h = hooks();
    libraryError.clear();
    dbf_ = DBFOpenLL(request.file.c_str(), "rb", &h);
    if (!dbf_) throw fault("die Datei ist beschädigt oder keine dBase-Datei" + cause());
    int fields = DBFGetFieldCount(dbf_);
    // Starts at 1 for the deletion flag that precedes the fields of a record: widths 5, 30 and 8
    // give 44.
    int recordLength = 1;
    for (int i = 0; i < fields; ++i) {
      char name[XBASE_FLDNAME_LEN_READ + 1] = "";
      int width = 0, decimals = 0;
      DBFGetFieldInfo(dbf_, i, name, &width, &decimals);
      recordLength += width;
      ForeignColumn column{name, ForeignType::Text, width, decimals, true};
      switch (DBFGetNativeFieldType(dbf_, i)) {
        case 'C': break;
        case 'N':
        case 'F': column.type = decimals == 0 ? ForeignType::Integer : ForeignType::Number; break;
        case 'D': column.type = ForeignType::Date; break;
        case 'L': column.type = ForeignType::Logical; break;
        // A field of another type stays in the list, so that column indexes remain the library's
        // field indexes; next() leaves its value at the default.
        default: column.readable = false;
      }
      columns_.push_back(column);
    }
    // If the two lengths differ, the field offsets cannot be relied on and values would be cut
    // from the wrong places.
    if (recordLength != recordLength_)
      throw fault("der Kopf der Datei ist beschädigt (die Spalten ergeben " + std::to_string(recordLength) +
                  " Zeichen je Zeile, der Kopf nennt " + std::to_string(recordLength_) + ")");
    // A code page named in the request wins over the one the file declares.
    code_.emplace(request.codePage.empty() ? declaredCodePage(dbf_) : normalCodePage(request.codePage),
                  TextCode::toUtf8);
  }
  ~DbfReader() override {
    if (dbf_) DBFClose(dbf_);
  }

  const std::vector<ForeignColumn>& columns() const override { return columns_; }

  // Deleted records are passed over but still counted, so the row numbers in messages are
  // positions in the file. With record 0 deleted, the first row returned is number 2.
  bool next(ForeignRow& row) override {
    for (; next_ < records_; ++next_)
      if (!DBFIsRecordDeleted(dbf_, next_)) break;
    if (next_ >= records_) return false;
    // The index counts from 0 and moves on before the fields are read; rowNumber() therefore gives
    // the number, from 1, of the row just returned.
    int record = next_++;
    row.assign(columns_.size(), ForeignValue{});
    for (size_t i = 0; i < columns_.size(); ++i) {
      int field = static_cast<int>(i);
      libraryError.clear();
      const char* raw = DBFReadStringAttribute(dbf_, record, field);
      if (!raw) throw fault("die Zeile kann nicht gelesen werden" + cause(), record + 1);
      if (!columns_[i].readable || DBFIsAttributeNULL(dbf_, record, field)) continue;
      // Copied because the library reuses its buffer for later reads.
      std::string text = raw;
      // For a text of blanks alone the search gives npos, and the erase empties the whole string.
      text.erase(0, text.find_first_not_of(' '));
      while (!text.empty() && text.back() == ' ') text.pop_back();
      // a blank logical value is none, though the library does not say so
      if (text.empty() && columns_[i].type != ForeignType::Text) continue;
      row[i] = {false, value(i, text, record + 1)};
    }
    return true;
  }

  long rowNumber() const override { return next_; }

 private:
  // The counts of the header against the file's size: a file cut off in
  // transfer is named as such, with the first row that is not whole.
  void checkHeader() {
    std::ifstream in(request_.file, std::ios::binary);
    if (!in) throw fault(std::string("die Datei kann nicht geöffnet werden: ") + std::strerror(errno));
    unsigned char header[kHeaderSize];
    in.read(reinterpret_cast<char*>(header), kHeaderSize);
    if (in.gcount() < kHeaderSize) throw fault("die Datei ist zu kurz für eine dBase-Datei");
    in.seekg(0, std::ios::end);
    long long size = in.tellg();
    // Four bytes, low byte first. The top byte is shifted as unsigned; a count of 2^31 or more
    // turns negative here and is refused below.
    records_ = static_cast<int>(header[4] | header[5] << 8 | header[6] << 16 | static_cast<unsigned>(header[7]) << 24);
    int headerLength = header[8] | header[9] << 8;
    recordLength_ = header[10] | header[11] << 8;
    // The smallest header is 32 bytes and the terminator. A record length of at least 1 also keeps
    // the division below from dividing by zero.
    if (records_ < 0 || headerLength < kHeaderSize + 1 || recordLength_ < 1)
      throw fault("der Kopf der Datei ist beschädigt (Kopflänge " + unsigned16(header + 8) + ", Zeilenlänge " +
                  unsigned16(header + 10) + ")");
    // Rounds down to whole rows: 1000 bytes with a header of 97 and rows of 44 hold 903 / 44 = 20.
    // If the header names 25, the fault is reported at row 21. A longer file passes, since an end
    // mark may follow the rows.
    long long whole = (size - headerLength) / recordLength_;
    if (size < headerLength || whole < records_)
      throw fault("die Datei ist abgeschnitten: der Kopf nennt " + std::to_string(records_) + " Zeilen, die Datei hält " +
                      std::to_string(size < headerLength ? 0 : whole),
                  static_cast<long>(size < headerLength ? 1 : whole + 1));
  }

  // Turns the trimmed text of a field into the form the rows carry: UTF-8 text, the number as
  // written, an ISO date, or "1" and "0". What does not fit the column's type is thrown with the
  // row's number.
  std::string value(size_t i, const std::string& text, long row) {
    const ForeignColumn& column = columns_[i];
    auto bad = [&](const std::string& what) {
      return fault("der Wert \"" + text + "\" der Spalte " + column.name + " ist " + what, row);
    };
    switch (column.type) {
      case ForeignType::Text: {
        std::string utf8;
        if (!code_->convert(text, utf8)) throw bad("kein Text der Codepage " + code_->codePage());
        return utf8;
      }
      case ForeignType::Integer:
      case ForeignType::Number: {
        char* end = nullptr;
        errno = 0;
        // The conversion only tests the text: "12a" stops at the "a", and a number out of range
        // sets errno. The text itself is returned, so no digit is lost to rounding.
        std::strtod(text.c_str(), &end);
        if (*end || errno) throw bad("keine Zahl");
        return text;
      }
      case ForeignType::Date:
        if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string::npos)
          throw bad("kein Datum");
        // "20240131" becomes "2024-01-31".
        return text.substr(0, 4) + "-" + text.substr(4, 2) + "-" + text.substr(6, 2);
      case ForeignType::Logical:
        // The text must not be empty here, because strchr would find the terminating null and the
        // value would count as true; next() has already skipped blank logical values.
        if (std::strchr("TtYyJj", text[0])) return "1";
        if (std::strchr("FfNn", text[0])) return "0";
        throw bad("kein Wahrheitswert");
    }
    return text;
  }

  ForeignError fault(const std::string& what, long row = 0) const { return foreignError(request_, what, row); }

  ForeignRequest request_;
  DBFHandle dbf_ = nullptr;
  int records_ = 0;
  int recordLength_ = 0;
  // Index from 0 of the record to look at next.
  int next_ = 0;
  std::vector<ForeignColumn> columns_;
  // Optional because the code page may only be known once the file is open.
  std::optional<TextCode> code_;
};

class DbfWriter : public TableWriter {
 public:
  DbfWriter(const ForeignRequest& request, const std::vector<ForeignColumn>& columns)
      : request_(request), columns_(columns), file_(request.file, ".dbf") {
    std::string codePage = normalCodePage(request.codePage.empty() ? kDefaultCodePage : request.codePage);
    int driver = 0;
    // The test of driver keeps the first match; without it a later entry of the same code page
    // would replace it.
    for (const LanguageDriver& d : kLanguageDrivers)
      if (!driver && codePage == d.codePage) driver = d.id;
    if (!driver)
      throw fault("die Codepage " + codePage +
                  " kann eine dBase-Datei nicht angeben (möglich: CP437, CP850, CP852, CP865, CP866, CP1250 bis CP1254, "
                  "CP1257)");
    code_.emplace(codePage, TextCode::fromUtf8);
    SAHooks h = hooks();
    libraryError.clear();
    // Created at the path of file_, not directly at the requested name; commit() in finish()
    // completes the file.
    dbf_ = DBFCreateLL(file_.path().c_str(), ("LDID/" + std::to_string(driver)).c_str(), &h);
    if (!dbf_) throw fault("die Datei kann nicht angelegt werden" + cause());
    for (ForeignColumn& column : columns_) {
      if (column.name.empty() || column.name.size() > kMaxNameLength)
        throw fault("der Spaltenname \"" + column.name + "\" hat nicht 1 bis 10 Zeichen");
      DBFFieldType type = FTString;
      switch (column.type) {
        case ForeignType::Text:
          // The clamped width is kept in columns_, so the length check in add() and the size check
          // in finish() use the width the file really has: 400 becomes 254.
          column.width = std::clamp(column.width, 1, kMaxTextWidth);
          break;
        case ForeignType::Integer: type = FTInteger; break;
        case ForeignType::Number: type = FTDouble; break;
        case ForeignType::Date: type = FTDate, column.width = 8; break;
        case ForeignType::Logical: type = FTLogical, column.width = 1; break;
      }
      // The library returns the index of the new field, or a negative number when it fails.
      if (DBFAddField(dbf_, column.name.c_str(), type, column.width, column.type == ForeignType::Number ? column.decimals : 0) < 0)
        throw fault("die Spalte " + column.name + " kann nicht angelegt werden" + cause());
    }
  }
  ~DbfWriter() override {
    if (dbf_) DBFClose(dbf_);
  }

  // The row must hold a value for each column, in the order given to the constructor; the indexes
  // are not checked.
  void add(const ForeignRow& row) override {
    int record = rows_++;
    for (size_t i = 0; i < columns_.size(); ++i) {
      const ForeignColumn& column = columns_[i];
      const ForeignValue& value = row[i];
      int field = static_cast<int>(i);
      libraryError.clear();
      bool written = true;
      if (value.null) {
        written = DBFWriteNULLAttribute(dbf_, record, field);
      } else if (column.type == ForeignType::Text) {
        std::string coded;
        if (!code_->convert(value.text, coded))
          throw fault("der Text \"" + value.text + "\" der Spalte " + column.name + " hat Zeichen, die die Codepage " +
                          code_->codePage() + " nicht kennt",
                      record + 1);
        // Measured after the conversion, in bytes of the code page: "Müller" is 7 bytes in UTF-8
        // but 6 in CP1252, and fits a width of 6.
        if (coded.size() > static_cast<size_t>(column.width))
          throw fault("der Text \"" + value.text + "\" ist länger als die " + std::to_string(column.width) +
                          " Zeichen der Spalte " + column.name,
                      record + 1);
        written = DBFWriteStringAttribute(dbf_, record, field, coded.c_str());
      } else if (column.type == ForeignType::Date) {
        const std::string& iso = value.text;
        if (iso.size() != 10 || iso[4] != '-' || iso[7] != '-')
          throw fault("der Wert \"" + iso + "\" der Spalte " + column.name + " ist kein Datum", record + 1);
        // "2024-01-31" is stored as "20240131", the eight characters of the field.
        std::string date = iso.substr(0, 4) + iso.substr(5, 2) + iso.substr(8, 2);
        written = DBFWriteAttributeDirectly(dbf_, record, field, date.data());
      } else if (column.type == ForeignType::Logical) {
        written = DBFWriteLogicalAttribute(dbf_, record, field, value.text == "1" ? 'T' : 'F');
      } else {
        // The library formats the number to the field's width and decimals and reports failure
        // when it has to cut it, hence a message of its own before the general one.
        written = DBFWriteDoubleAttribute(dbf_, record, field, std::strtod(value.text.c_str(), nullptr));
        if (!written)
          throw fault("die Zahl " + value.text + " passt nicht in die " + std::to_string(column.width) +
                          " Stellen der Spalte " + column.name,
                      record + 1);
      }
      if (!written) throw fault("die Zeile kann nicht geschrieben werden" + cause(), record + 1);
    }
  }

  // The header and the last row reach the disk when the library closes the
  // file; that it has them all is seen in its size.
  void finish() override {
    // Columns of 5 and 30 make rows of 36 and a header of 32 + 64 + 1 = 97, so ten rows need at
    // least 457 bytes.
    int recordLength = 1;
    for (const ForeignColumn& column : columns_) recordLength += column.width;
    int headerLength = kHeaderSize + 32 * static_cast<int>(columns_.size()) + 1;
    // Closing comes before measuring, as it writes what is still buffered. The null handle then
    // keeps the destructor from closing it again.
    DBFClose(dbf_);
    dbf_ = nullptr;
    std::error_code error;
    auto size = std::filesystem::file_size(file_.path(), error);
    if (error || size < static_cast<uintmax_t>(headerLength) + static_cast<uintmax_t>(rows_) * recordLength)
      throw fault("die Datei konnte nicht vollständig geschrieben werden (ist der Datenträger voll?)");
    // Last, so that a file that failed the size check is not committed.
    file_.commit();
  }

 private:
  ForeignError fault(const std::string& what, long row = 0) const { return foreignError(request_, what, row); }

  ForeignRequest request_;
  std::vector<ForeignColumn> columns_;
  NewFile file_;
  DBFHandle dbf_ = nullptr;
  // Rows begun so far, and so also the index of the next record.
  int rows_ = 0;
  std::optional<TextCode> code_;
};

}  // namespace

// The constructor already checks and opens the file, so a damaged or missing one is thrown here
// and not at the first next().
std::unique_ptr<TableReader> readDbf(const ForeignRequest& request) { return std::make_unique<DbfReader>(request); }

// The file is created and its fields are laid out before this returns.
std::unique_ptr<TableWriter> writeDbf(const ForeignRequest& request, const std::vector<ForeignColumn>& columns) {
  return std::make_unique<DbfWriter>(request, columns);
}

}  // namespace kiv::dbexchange
