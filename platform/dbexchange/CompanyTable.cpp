/*
 * Reads and writes chosen columns of a company table whose layout is known only at run time. The
 * constructor checks the table and the columns against the catalogue; open then creates a
 * recordset that binds one member per column and sorts by the table's key. Values cross as text in
 * both directions, in the order the columns were asked for. Reading, moving and writing work on
 * that recordset and so need open first; refusal needs the columns alone and is meant to come
 * before a write.
 */
#include "CompanyTable.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <stdexcept>

#include "CRecordset.h"
#include "QlbDBColumnSet.h"
#include "TextCase.h"
#include "TextCode.h"
#include "Utf8.h"

namespace kiv::dbexchange {

namespace {

enum class Held { text, integer, real };

// Integer, small integer and bit share one kind of member. Dates and long text fall under text.
Held held(QLB_SQL_TYPE type) {
  switch (type) {
    case 4:
    case 5:
    case -7: return Held::integer;
    case 8: return Held::real;
    default: return Held::text;
  }
}

// Wide enough for every text an unbounded column holds in practice.
constexpr int kUnboundedText = 1 << 20;

// Fifteen digits are what a double holds reliably: 0.1 comes out as "0.1" and not with a tail of
// rounding digits.
std::string numberText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

}  // namespace

class CompanyTable::Set : public CRecordset {
 public:
  // Keeps a reference to the table and reads its columns and key names, so the table must be fully
  // built before and outlive the set.
  Set(CDatabase* db, const CompanyTable& table) : CRecordset(db), table_(table), members_(table.columns_.size()) {
    m_nFields = static_cast<UINT>(members_.size());
    // Key columns NR and POS give "[NR], [POS]"; without a key the order stays open.
    m_strSort = "";
    for (const std::string& key : table.keyNames_) {
      if (!m_strSort.IsEmpty()) m_strSort += ", ";
      m_strSort += ("[" + key + "]").c_str();
    }
  }

  CString GetDefaultSQL() override { return ("[" + table_.name_ + "]").c_str(); }

  void DoFieldExchange(CFieldExchange* pFX) override {
    pFX->SetFieldType(CFieldExchange::outputColumn);
    for (size_t i = 0; i < members_.size(); ++i) {
      const CompanyColumn& column = table_.columns_[i];
      std::string name = "[" + column.name + "]";
      Member& m = members_[i];
      switch (held(column.type)) {
        case Held::integer: RFX_Long(pFX, name.c_str(), m.integer); break;
        case Held::real: RFX_Double(pFX, name.c_str(), m.real); break;
        case Held::text:
          // A width of 0 means that no limit is known.
          RFX_Text(pFX, name.c_str(), m.text, column.width > 0 ? static_cast<int>(column.width) : kUnboundedText);
          break;
      }
    }
  }

  // The null flags are looked up by the address of a member, so this must yield the same address
  // that DoFieldExchange bound for the column.
  void* member(size_t i) {
    Member& m = members_[i];
    switch (held(table_.columns_[i].type)) {
      case Held::integer: return &m.integer;
      case Held::real: return &m.real;
      default: return &m.text;
    }
  }

  ForeignValue get(size_t i) {
    if (IsFieldNull(member(i))) return {};
    const Member& m = members_[i];
    switch (held(table_.columns_[i].type)) {
      case Held::integer: return {false, std::to_string(m.integer)};
      case Held::real: return {false, numberText(m.real)};
      default: return {false, m.text.str()};
    }
  }

  // Converts without checking: text that is no number would be stored as 0. Callers pass values
  // that refusal has accepted.
  void set(size_t i, const ForeignValue& value) {
    if (value.null) {
      SetFieldNull(member(i), TRUE);
      return;
    }
    SetFieldNull(member(i), FALSE);
    Member& m = members_[i];
    switch (held(table_.columns_[i].type)) {
      // Read as a floating number, so "3.0" gives 3.
      case Held::integer: m.integer = static_cast<LONG>(std::llround(std::strtod(value.text.c_str(), nullptr))); break;
      case Held::real: m.real = std::strtod(value.text.c_str(), nullptr); break;
      default: m.text = value.text.c_str(); break;
    }
  }

 private:
  struct Member {
    CString text;
    LONG integer = 0;
    double real = 0;
  };
  const CompanyTable& table_;
  // Sized once in the constructor and not changed later, which keeps the bound addresses valid.
  std::deque<Member> members_;
};

CompanyTable::CompanyTable(CDatabase& db, const std::string& table, const std::vector<std::string>& columns) : db_(db) {
  // The name is later put between brackets in the SQL, and a bracket of its own would end that
  // quoting early.
  if (table.find_first_of("[]") != std::string::npos)
    throw std::runtime_error("Die Firmentabelle \"" + table + "\" gibt es nicht.");
  QlbDBColumnSet catalogue(&db);
  if (!catalogue.Open(table.c_str()) || catalogue.GetRecordCount() == 0)
    throw std::runtime_error("Die Firmentabelle \"" + table + "\" gibt es nicht.");
  std::vector<CompanyColumn> known;
  for (catalogue.MoveFirst(); !catalogue.IsEOF(); catalogue.MoveNext()) {
    // Takes over the catalogue's spelling, whatever letter case the caller used.
    name_ = catalogue.m_strTableName.str();
    // A width is kept for type 12, text with a declared length; other types get 0 and count as
    // unlimited.
    known.push_back({catalogue.m_strColumnName.str(), catalogue.m_nDataType,
                     catalogue.m_nDataType == 12 ? catalogue.m_lLength : 0});
  }
  for (const std::string& wanted : columns) {
    auto found = std::find_if(known.begin(), known.end(),
                              [&](const CompanyColumn& c) { return kiv::equalNoCaseAscii(c.name, wanted); });
    if (found == known.end())
      throw std::runtime_error("Die Firmentabelle " + name_ + " hat keine Spalte \"" + wanted + "\".");
    // Position i here is position i of the rows passed to write and refusal.
    columns_.push_back(*found);
  }
  keyNames_ = db.tableKey(name_).columns;
}

// Defined here because destroying the recordset needs its complete type.
CompanyTable::~CompanyTable() = default;

// Gives the position of each key column among the chosen ones, or -1 when it was not chosen:
// columns NAME, NR with the key NR, POS yield 1, -1.
std::vector<int> CompanyTable::key() const {
  std::vector<int> key;
  for (const std::string& name : keyNames_) {
    int index = -1;
    for (size_t i = 0; i < columns_.size(); ++i)
      if (kiv::equalNoCaseAscii(columns_[i].name, name)) index = static_cast<int>(i);
    key.push_back(index);
  }
  return key;
}

void CompanyTable::open(bool readOnly) {
  // A second open replaces the earlier recordset and its position.
  set_ = std::make_unique<Set>(&db_, *this);
  set_->Open(CRecordset::snapshot, nullptr, readOnly ? CRecordset::readOnly : CRecordset::none);
}

bool CompanyTable::atEnd() const { return set_->IsEOF(); }
void CompanyTable::next() { set_->MoveNext(); }
ForeignValue CompanyTable::value(size_t column) const { return set_->get(column); }
void CompanyTable::moveTo(long position) { set_->SetAbsolutePosition(position); }

// Returns the reason why a value does not fit the column, or an empty text when it does. Null
// passes here for any column.
std::string CompanyTable::refusal(size_t i, const ForeignValue& value) const {
  const CompanyColumn& column = columns_[i];
  if (value.null) return "";
  switch (held(column.type)) {
    case Held::text: {
      // Counts characters, not bytes: "Müller" is 6 long although it takes 7 bytes in UTF-8.
      size_t length = kiv::utf8Count(value.text);
      if (column.width > 0 && length > static_cast<size_t>(column.width))
        return "der Wert \"" + value.text + "\" hat " + std::to_string(length) + " Zeichen, die Spalte " + column.name +
               " der Firmentabelle " + name_ + " nimmt höchstens " + std::to_string(column.width);
      return "";
    }
    case Held::integer:
    case Held::real: {
      char* end = nullptr;
      errno = 0;
      double number = std::strtod(value.text.c_str(), &end);
      // The conversion has to use up the whole text, so "12a" is refused. Empty text needs its own
      // test because it leaves nothing unread, and the last test catches "inf" and "nan".
      if (value.text.empty() || *end || errno || !std::isfinite(number))
        return "der Wert \"" + value.text + "\" ist keine Zahl für die Spalte " + column.name;
      // An integer column takes whole numbers within 32 bits: "3.0" passes, "3.5" and "2147483648"
      // do not.
      if (held(column.type) == Held::integer &&
          (number != std::floor(number) || number < -2147483648.0 || number > 2147483647.0))
        return "der Wert \"" + value.text + "\" ist keine ganze Zahl für die Spalte " + column.name;
      return "";
    }
  }
  return "";
}

// Second half of add and replace: the recordset must already be in add or edit mode, and the row
// needs a value for each chosen column.
void CompanyTable::write(const ForeignRow& row) {
  for (size_t i = 0; i < columns_.size(); ++i) set_->set(i, row[i]);
  set_->Update();
}

void CompanyTable::add(const ForeignRow& row) {
  set_->AddNew();
  write(row);
}

// Overwrites the row the recordset stands on, so the position has to be set before.
void CompanyTable::replace(const ForeignRow& row) {
  set_->Edit();
  write(row);
}

}  // namespace kiv::dbexchange
