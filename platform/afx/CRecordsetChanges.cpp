/*
 * Writes added, edited and deleted rows to the set's one table and then brings the client-side
 * store in line. AddNew or Edit sets the mode, the caller changes the bound members, and Update
 * turns them into an INSERT or UPDATE; Delete needs no mode. Each statement is prepared once per
 * set of columns and kept in modifications_ with its parameter buffers. The database is changed
 * before the store, so an error thrown by a statement leaves the stored rows as they were.
 */
#include "CRecordset.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "RecordsetParts.h"

using namespace kiv::afxdb;

// Gives the store index of the current row. Delete does not move cur_, so a deleted row has to be
// refused here just like BOF and EOF.
long CRecordset::currentLiveRow(const char* action) const {
  requireOpen();
  if (bof_ || eof_ || cur_ < 0 || store_.isDeleted(cur_)) {
    std::string text = std::string("Kein aktueller Datensatz zum ") + action + ".";
    throw CDBException::Plain(text.c_str(), "24000");
  }
  return cur_;
}

// cur_ is left alone so that the earlier row can be shown again afterwards. insertRow does not
// look at the dirty flags, so fields the caller leaves untouched are sent too.
void CRecordset::AddNew() {
  requireOpen();
  if (!CanAppend()) throw CDBException::Plain("Die Datensatzgruppe kann keine Datensätze hinzufügen.", "HY092");
  mode_ = EditMode::add;
  for (Field& f : fields_) {
    f.codec->clear(f.member, f.maxLength);
    f.null = false;
    f.dirty = false;
  }
}

void CRecordset::Edit() {
  currentLiveRow("Ändern");
  if (!CanUpdate()) throw CDBException::Plain("Die Datensatzgruppe kann nicht geändert werden.", "HY092");
  mode_ = EditMode::edit;
  for (Field& f : fields_) f.dirty = false;
}

// The fields show the current row again, so that nothing of the cancelled
// change is written by a later edit.
void CRecordset::CancelUpdate() {
  if (mode_ != EditMode::none && cur_ >= 0 && !eof_ && !bof_ && !store_.isDeleted(cur_)) loadCurrent();
  mode_ = EditMode::none;
}

// sqlText runs only when the key is new, so the key must settle the whole text for the current
// table and key columns. "I101" inserts the first and third of three fields, "U010" updates the
// second, and "D" deletes. A statement is stored only after it was prepared, so a failed one is
// tried afresh next time.
CRecordset::Prepared& CRecordset::modification(const std::string& key, const std::function<std::string()>& sqlText) {
  auto found = modifications_.find(key);
  if (found != modifications_.end()) return *found->second;
  std::string sql = sqlText();
  auto p = std::make_unique<Prepared>();
  if (SQLAllocHandle(SQL_HANDLE_STMT, m_pDatabase->m_hdbc, &p->h) != SQL_SUCCESS) {
    p->h = SQL_NULL_HSTMT;
    m_pDatabase->throwError(SQL_ERROR);
  }
  OnSetOptions(p->h);
  std::string text = m_pDatabase->toDriverSql(sql);
  RETCODE rc = SQLPrepare(p->h, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS);
  if (!SQL_SUCCEEDED(rc)) throwStatement(p->h, rc);
  return *modifications_.emplace(key, std::move(p)).first->second;
}

// The values go into the buffers the statement is bound to. A buffer keeps
// its place while its text fits, so the statement is bound again only when a
// text outgrows it or a value changes kind: a driver may prepare a statement
// anew whenever a parameter is bound.
void CRecordset::bindKept(SQLHSTMT h, Prepared& p, const std::vector<Param>& params) {
  if (p.params.size() != params.size()) {
    p.params.assign(params.size(), Param{});
    p.boundAt.assign(params.size(), nullptr);
    p.boundSize.assign(params.size(), 0);
  }
  for (size_t i = 0; i < params.size(); ++i) {
    Param& bound = p.params[i];
    const bool retyped = bound.kind != params[i].kind || bound.sqlType != params[i].sqlType;
    bound.null = params[i].null;
    bound.kind = params[i].kind;
    bound.sqlType = params[i].sqlType;
    switch (bound.kind) {
      case CellKind::Integer: bound.value.i = params[i].value.i; break;
      case CellKind::Real: bound.value.d = params[i].value.d; break;
      default: bound.value.s.assign(params[i].value.s); break;
    }
    setIndicator(bound);
    const void* at = bound.kind == CellKind::Integer ? static_cast<const void*>(&bound.value.i)
                     : bound.kind == CellKind::Real  ? static_cast<const void*>(&bound.value.d)
                                                     : static_cast<const void*>(bound.value.s.data());
    // The floor of 255 spares rebinding for short texts: lengths 3 and 200 both give 255, while
    // 300 exceeds it and binds again. A text that moves to a new address, as when a string
    // outgrows its inline buffer, is bound again whatever its size.
    SQLULEN size = std::max<SQLULEN>(bound.value.s.size(), 255);
    if (retyped || at != p.boundAt[i] || size > p.boundSize[i]) {
      bindParameter(h, i, bound, size);
      p.boundAt[i] = at;
      p.boundSize[i] = size;
    }
  }
}

void CRecordset::executeModification(Prepared& p, std::vector<Param>& params, bool expectRow) {
  bindKept(p.h, p, params);
  RETCODE rc = SQLExecute(p.h);
  if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) throwStatement(p.h, rc);
  // Stays 0 on SQL_NO_DATA, which is how ODBC reports an UPDATE or DELETE that touched no row, so
  // that case reaches the check below. A driver that reports -1 for an unknown count passes it.
  SQLLEN changed = 0;
  if (rc != SQL_NO_DATA) SQLRowCount(p.h, &changed);
  // Changes made through a view's triggers are not counted by every driver.
  if (expectRow && changed == 0 && !keyDeclaredOnly_)
    throw CDBException::Plain("Der Datensatz ist in der Datenbank nicht mehr vorhanden.", "01001");
}

// The markers follow the order of keyColumns_, as appendKeyParameters does: keys A and B give "[A]
// = ? AND [B] = ?". Without key columns the condition would be empty, so callers run
// appendKeyParameters first, which throws in that case.
std::string CRecordset::keyCondition() const {
  std::string where;
  for (const std::string& k : keyColumns_) {
    if (!where.empty()) where += " AND ";
    where += "[" + k + "] = ?";
  }
  return where;
}

// Key values come from the store, not from the members, so a row is still found when its key is
// edited: changing 7 to 9 sets 9 where the key is 7.
void CRecordset::appendKeyParameters(long row, std::vector<Param>& params) const {
  if (keyColumns_.empty())
    throw CDBException::Plain(("Die Tabelle " + table_ + " hat keinen Schlüssel; der Datensatz kann nicht geändert werden.").c_str(),
                              "HY092");
  if (static_cast<size_t>(row) < unaddressable_.size() && unaddressable_[static_cast<size_t>(row)])
    throw CDBException::Plain("Der neue Datensatz ist erst nach erneutem Lesen änderbar.", "HY092");
  for (size_t k = 0; k < keyColumns_.size(); ++k) {
    size_t column = static_cast<size_t>(keyStoreColumn_[k]);
    // In SQL a comparison with NULL matches no row, so such a key could not address the record.
    if (store_.isNull(row, column))
      throw CDBException::Plain("Der Datensatz hat keinen Schlüsselwert.", "HY092");
    Param p;
    p.kind = store_.kind(column);
    p.sqlType = keyField_[k] >= 0 ? fields_[static_cast<size_t>(keyField_[k])].codec->parameterType()
                                  : parameterTypeOfKind(p.kind);
    switch (p.kind) {
      case CellKind::Integer: p.value.i = store_.integer(row, column); break;
      case CellKind::Real: p.value.d = store_.real(row, column); break;
      default: p.value.s.assign(store_.text(row, column)); break;
    }
    params.push_back(std::move(p));
  }
}

void CRecordset::insertRow() {
  std::vector<Param> params;
  std::string mask(fields_.size(), '0');
  std::string columns, marks;
  for (size_t i = 0; i < fields_.size(); ++i) {
    Param p = fieldParam(fields_[i]);
    bool generated = false;
    for (size_t k = 0; k < keyColumns_.size(); ++k)
      if (keyField_[k] == static_cast<int>(i) && keyGenerated_[k]) generated = true;
    // A key the database fills itself is left to it unless a value was given.
    if (generated && (p.null || zeroLike(p.kind, p.value))) continue;
    mask[i] = '1';
    if (!columns.empty()) {
      columns += ", ";
      marks += ", ";
    }
    columns += fields_[i].name;
    marks += "?";
    params.push_back(std::move(p));
  }
  executeModification(modification("I" + mask,
                                   [&] {
                                     return columns.empty() ? "INSERT INTO [" + table_ + "] DEFAULT VALUES"
                                                            : "INSERT INTO [" + table_ + "] (" + columns +
                                                                  ") VALUES (" + marks + ")";
                                   }),
                      params, false);
  // An append-only set only writes: a run that adds many rows keeps none of them.
  if (options_ & appendOnly) return;
  long row = store_.appendRow();
  size_t next = 0;
  for (size_t i = 0; i < fields_.size(); ++i) {
    // params holds only the columns that were sent, in field order: with mask "011", params[0]
    // belongs to the second field.
    if (mask[i] != '1') continue;
    const Param& p = params[next++];
    if (!p.null) store_.setValue(row, i, p.value);
  }
  // A key generated by the database is not read back here, so its cell stays null and the row can
  // be neither edited nor deleted until the set is read again.
  bool addressable = !keyColumns_.empty();
  for (size_t k = 0; k < keyColumns_.size(); ++k)
    if (store_.isNull(row, static_cast<size_t>(keyStoreColumn_[k]))) addressable = false;
  unaddressable_.push_back(!addressable);
}

void CRecordset::updateRow() {
  long row = currentLiveRow("Ändern");
  std::vector<Param> params;
  std::string mask(fields_.size() + 1, '0');
  mask[0] = 'U';
  bool anyChanged = false;
  for (size_t i = 0; i < fields_.size(); ++i) {
    const Field& f = fields_[i];
    // Compares the member with the stored cell directly, which avoids building a parameter for
    // each unchanged field.
    if (!f.dirty && !f.null && !store_.isNull(row, i)) {
      CellKind kind = store_.kind(i);
      int64_t stored = kind == CellKind::Integer ? store_.integer(row, i) : 0;
      double real = kind == CellKind::Real ? store_.real(row, i) : 0;
      std::string_view text = kind == CellKind::Text ? store_.text(row, i) : std::string_view();
      if (f.codec->matches(f.member, stored, real, text, f.maxLength)) continue;
    }
    Param p = fieldParam(f);
    bool changed = f.dirty || (p.null ? !store_.isNull(row, i) : !store_.equals(row, i, p.value));
    if (!changed) continue;
    mask[i + 1] = '1';
    anyChanged = true;
    params.push_back(std::move(p));
  }
  // Leaving before the key is looked at means that an edit without changes succeeds even on a
  // table without a key.
  if (!anyChanged) return;
  // The SET values come first and the key values after them, matching the order of the markers.
  // The count keeps the key values out of the store update below.
  size_t valueCount = params.size();
  appendKeyParameters(row, params);
  // The statement text is built only the first time this set of columns changes.
  auto sqlText = [&] {
    std::string assignments;
    for (size_t i = 0; i < fields_.size(); ++i) {
      if (mask[i + 1] != '1') continue;
      if (!assignments.empty()) assignments += ", ";
      assignments += fields_[i].name + " = ?";
    }
    return "UPDATE [" + table_ + "] SET " + assignments + " WHERE " + keyCondition();
  };
  executeModification(modification(mask, sqlText), params, true);
  size_t next = 0;
  for (size_t i = 0; i < fields_.size() && next < valueCount; ++i) {
    if (mask[i + 1] != '1') continue;
    const Param& p = params[next++];
    if (p.null)
      store_.setNull(row, i);
    else
      store_.setValue(row, i, p.value);
    loadField(i);
  }
}

// When a statement throws, the mode is kept, so the caller can correct the members and call Update
// again or give up with CancelUpdate.
BOOL CRecordset::Update() {
  requireOpen();
  if (mode_ == EditMode::none) return FALSE;
  if (mode_ == EditMode::add) {
    insertRow();
    // The row that was current before AddNew is current again.
    if (cur_ >= 0 && !bof_ && !eof_ && !store_.isDeleted(cur_)) loadCurrent();
  } else {
    updateRow();
  }
  mode_ = EditMode::none;
  return TRUE;
}

void CRecordset::Delete() {
  long row = currentLiveRow("Löschen");
  if (!CanUpdate()) throw CDBException::Plain("Die Datensatzgruppe kann nicht geändert werden.", "HY092");
  // A pending AddNew or Edit is dropped here, even if the deletion then fails.
  mode_ = EditMode::none;
  std::vector<Param> params;
  appendKeyParameters(row, params);
  executeModification(modification("D", [&] { return "DELETE FROM [" + table_ + "] WHERE " + keyCondition(); }), params,
                      true);
  store_.erase(row);
}
