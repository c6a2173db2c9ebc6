/*
 * Reads one table of an Access file row by row as text. The constructor opens the file, finds the
 * table and binds one buffer per column; after that each fetch by mdbtools fills these buffers and
 * next turns them into a row of values. Anything that goes wrong is thrown as an error naming the
 * request, with the row number where one is known.
 */
#include "AccessTable.h"

#include <mdbtools.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "TextCode.h"

namespace kiv::dbexchange {

namespace {

// Starts as readable text and is narrowed by the column type. A type not listed stays text but is
// marked unreadable, and next leaves its values null.
ForeignColumn columnOf(const MdbColumn& column) {
  ForeignColumn foreign{column.name, ForeignType::Text, column.col_size, 0, true};
  switch (column.col_type) {
    case MDB_TEXT:
    case MDB_MEMO: break;
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT: foreign.type = ForeignType::Integer; break;
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
      foreign.type = ForeignType::Number;
      foreign.decimals = column.col_scale;
      break;
    case MDB_DATETIME: foreign.type = ForeignType::Date; break;
    case MDB_BOOL: foreign.type = ForeignType::Logical; break;
    default: foreign.readable = false;
  }
  return foreign;
}

class AccessReader : public TableReader {
 public:
  explicit AccessReader(const ForeignRequest& request) : request_(request) {
    std::error_code error;
    // The error code overload keeps the check from throwing by itself; a folder or a missing file
    // ends in the same message.
    if (!std::filesystem::is_regular_file(request.file, error))
      throw fault("die Datei kann nicht geöffnet werden: " + std::string(std::strerror(ENOENT)));
    mdb_.reset(mdb_open(request.file.c_str(), MDB_NOFLAGS));
    if (!mdb_) throw fault("die Datei ist beschädigt oder keine Access-Datei");
    // A date column holds a point in time; the company keeps the day.
    mdb_set_date_fmt(mdb_.get(), "%Y-%m-%d");
    if (!mdb_read_catalog(mdb_.get(), MDB_TABLE)) throw fault("das Verzeichnis der Tabellen in der Datei ist beschädigt");
    // A copy, because mdbtools takes the name as a mutable text.
    std::string name = request.table;
    table_.reset(mdb_read_table_by_name(mdb_.get(), name.data(), MDB_TABLE));
    if (!table_) throw fault("die Datei hält diese Tabelle nicht");
    // Fills the column array that the loop below goes through, so it has to come before the
    // binding.
    mdb_read_columns(table_.get());
    mdb_rewind_table(table_.get());
    // Both lists get their final size before the loop, since mdbtools keeps the addresses bound
    // below and writes to them on each fetch. Resizing either later would leave it with dangling
    // pointers.
    values_.resize(table_->num_cols);
    lengths_.assign(table_->num_cols, 0);
    for (unsigned i = 0; i < table_->num_cols; ++i) {
      const auto* column = static_cast<const MdbColumn*>(g_ptr_array_index(table_->columns, i));
      columns_.push_back(columnOf(*column));
      values_[i].assign(MDB_BIND_SIZE, '\0');
      // mdbtools numbers columns from 1, the lists here from 0: column 0 is bound as 1.
      mdb_bind_column(table_.get(), static_cast<int>(i + 1), values_[i].data(), &lengths_[i]);
    }
    // mdbtools hands out text in UTF-8; it is checked as such.
    code_.emplace("UTF-8", TextCode::toUtf8);
  }

  const std::vector<ForeignColumn>& columns() const override { return columns_; }

  bool next(ForeignRow& row) override {
    if (!mdb_fetch_row(table_.get())) return false;
    ++row_;
    // Resets what the caller's row held before; columns skipped below thus come out null.
    row.assign(columns_.size(), ForeignValue{});
    for (size_t i = 0; i < columns_.size(); ++i) {
      // Access keeps no empty text apart from none; a yes/no column is never none.
      if (!columns_[i].readable || (lengths_[i] == 0 && columns_[i].type != ForeignType::Logical)) continue;
      std::string_view raw(values_[i].data(), static_cast<size_t>(lengths_[i]));
      std::string utf8;
      if (!code_->convert(raw, utf8))
        throw fault("der Wert der Spalte " + columns_[i].name + " ist kein Text in UTF-8", row_);
      // Whatever is not "1", an empty value included, becomes "0".
      if (columns_[i].type == ForeignType::Logical) utf8 = utf8 == "1" ? "1" : "0";
      row[i] = {false, utf8};
    }
    return true;
  }

  long rowNumber() const override { return row_; }

 private:
  // Held by smart pointers, the file and the table are released even when the constructor throws
  // halfway.
  struct CloseFile {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
  };
  struct FreeTable {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
  };

  ForeignError fault(const std::string& what, long row = 0) const { return foreignError(request_, what, row); }

  ForeignRequest request_;
  std::unique_ptr<MdbHandle, CloseFile> mdb_;
  // Declared after the file handle and so destroyed before it; the table definition refers to that
  // handle.
  std::unique_ptr<MdbTableDef, FreeTable> table_;
  std::vector<std::vector<char>> values_;
  std::vector<int> lengths_;
  long row_ = 0;
  std::vector<ForeignColumn> columns_;
  // Filled at the end of the constructor, hence optional.
  std::optional<TextCode> code_;
};

}  // namespace

std::unique_ptr<TableReader> readAccess(const ForeignRequest& request) { return std::make_unique<AccessReader>(request); }

}  // namespace kiv::dbexchange
