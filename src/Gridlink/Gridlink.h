#pragma once
// Binds a spreadsheet grid to a recordset: one grid row per record, one grid
// column per descriptor. The grid is filled at once (bound load) or on the
// grid's request in virtual mode (virtual fetch); edits go back to the
// records at once or at Save.
#include <vector>

#include "CSpreadSheet.h"
#include "QlbDate.h"
#include "win_types.h"

class CRecordset;

// One column: the bound field's address, its type (below) and whether the
// column counts when a row is tested for emptiness. An array of them ends
// with an entry whose field address is null.
struct GRIDLINK_DATAFLD {
  void* pField;
  long nType;
  long bCheckEmpty;
};

// Field types of a descriptor.
enum : long {
  GRIDLINK_UNBOUND = 0,    // the column is left alone
  GRIDLINK_CSTRING = 17,
  GRIDLINK_PICTURE = 18,   // unsigned char, index into the picture list
  GRIDLINK_INT = 19,
  GRIDLINK_SHORT = 20,
  GRIDLINK_LONG = 21,      // LONG, the 32-bit long of the recordsets
  GRIDLINK_NONE = 22,      // carried, never transferred
  GRIDLINK_DOUBLE = 23,
  GRIDLINK_DATE = 24,      // QLB_DATE
};

class KIV_EXPORT Gridlink {
 public:
  Gridlink();
  Gridlink(CSpreadSheet* grid, IPictureDisp** pictures, GRIDLINK_DATAFLD* fields, CRecordset* recordset,
           long reserved, long maxRows, bool mayAddDelete, bool updateAtOnce);
  virtual ~Gridlink();

  void Setup(CSpreadSheet* grid, IPictureDisp** pictures, GRIDLINK_DATAFLD* fields, CRecordset* recordset,
             long reserved, long maxRows, bool mayAddDelete, bool updateAtOnce);
  // Forgets the counts and loads the grid again from the recordset as it stands.
  void Requery();

  // Virtual fetch: count rows from grid row `row` on (below 0: all that are
  // left), positioned by direction (1 forward, 2 backward, 3 top, 4 bottom).
  int Fill(long row, long count, long* loaded, int direction);
  // Bound load of the whole recordset, up to the maximum rows.
  int Fill();

  void OnQueryDataSpread(long row, long rowsNeeded, long* rowsLoaded, short direction, bool* atTop, bool* atBottom);
  void OnChange(long col, long row);

  void GetFlds(long row);
  void SetFlds(long row);
  void Save();
  void DeleteItem();
  void RowClear(long row);
  bool IsRowEmpty(long row);
  void Reset(long rows);
  bool Leave();

  long GetLong(long row, long col);
  void SetLong(long row, long col, long value);
  double GetDouble(long row, long col);
  void SetDouble(long row, long col, double value);
  char* GetString(long row, long col);
  void SetString(long row, long col, char* text);
  QLB_DATE* GetDate(long row, long col);
  void SetDate(long row, long col, QLB_DATE* date);
  void SetCheck(long row, long col, int value);

 private:
  bool Bound(size_t j) const;
  bool Clearable(long col) const;
  void ClearCell(long row, long col);
  bool PutField(long row, long col, const GRIDLINK_DATAFLD& field);
  void GrowForInput();

  long m_nRows = 0;
  long m_nRowsLoaded = 0;
  bool m_bChanged = false;
  CSpreadSheet* m_pSpread = nullptr;
  IPictureDisp** m_ppPictures = nullptr;
  std::vector<GRIDLINK_DATAFLD> m_Fields;  // the caller's descriptors, copied with the end mark
  CRecordset* m_pSet = nullptr;
  long m_lReserved = 0;
  long m_nMaxRows = -1;
  bool m_bAddDelete = false;
  bool m_bUpdate = false;
  int m_nFields = 0;
};
