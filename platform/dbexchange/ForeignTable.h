#pragma once
// One table of a foreign database as the import and export runs see it,
// whatever kind of file or source holds it. A kind of foreign database is a
// reader and a writer of such tables (one file pair per kind, listed in
// ForeignKinds.cpp); everything else of a run (definitions, company
// database, report) is the same for all kinds.
//
// Values cross this interface in one form: text in UTF-8 (the kind converts
// from and to the code page of its file at the file's edge), numbers as C
// number texts ("-12.5"), dates as "YYYY-MM-DD", logical values as "1"/"0".
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kiv::dbexchange {

enum class ForeignType { Text, Integer, Number, Date, Logical };

struct ForeignColumn {
  std::string name;
  ForeignType type = ForeignType::Text;
  int width = 0;     // text: characters; numbers: digits, sign and point
  int decimals = 0;  // numbers only
  // False for a column whose values this kind cannot read (a memo); its
  // values read as null, and a run that maps it is refused.
  bool readable = true;
};

struct ForeignValue {
  bool null = true;
  std::string text;
};
using ForeignRow = std::vector<ForeignValue>;

// A foreign file or source that cannot be read or written as asked. The text
// is whole for the user: it names the file and, where they apply, the table,
// the row (as the file counts its rows, from 1) and the column.
class ForeignError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TableReader {
 public:
  virtual ~TableReader() = default;
  virtual const std::vector<ForeignColumn>& columns() const = 0;
  // The next row, one value per column; false after the last. Rows the file
  // itself marks deleted are no rows of the table and are passed over.
  // Throws ForeignError for a row that cannot be read.
  virtual bool next(ForeignRow& row) = 0;
  // The file's number of the row next() gave last.
  virtual long rowNumber() const = 0;
};

// Writes a new table. The file appears under its name only when finish()
// completes; a writer destroyed before that leaves nothing behind and the
// file that was there before untouched.
class TableWriter {
 public:
  virtual ~TableWriter() = default;
  // Throws ForeignError for a value the file cannot hold.
  virtual void add(const ForeignRow& row) = 0;
  virtual void finish() = 0;
};

// What a run asks of a kind.
struct ForeignRequest {
  int kind = 0;          // the index in the kind list: the version a writer writes
  std::string file;      // the file the user chose, or the data source
  std::string table;     // the foreign table
  std::string codePage;  // from the definitions; empty: what the file declares, else the kind's default
};

struct ForeignKind {
  const char* name;   // in messages: "dBase", "FoxPro", ...
  // The file is one table, named as the file without folder and extension;
  // otherwise the file is a database holding the tables the definitions name.
  bool tablePerFile;
  // Null when the kind cannot be read or written here; then `refusal` says why.
  std::unique_ptr<TableReader> (*read)(const ForeignRequest& request);
  std::unique_ptr<TableWriter> (*write)(const ForeignRequest& request, const std::vector<ForeignColumn>& columns);
  const char* refusal;
};

// The failure of a request, with its file and table and, when not 0, the row.
ForeignError foreignError(const ForeignRequest& request, const std::string& what, long row = 0);

// The kind of the index in the kind list; null for an index not in it.
const ForeignKind* foreignKind(int index);

}  // namespace kiv::dbexchange
