#pragma once
// The head rows of one document kind of the period change (0 to 6: sales
// orders, delivery notes, sales invoices, 'FI' documents, purchase orders,
// purchase delivery notes, purchase invoices); the table follows the kind.
#include "QlbDBRecSet.h"
#include "QlbDate.h"

inline constexpr int PERIODE_BELEGARTEN = 7;

class Auf1Set : public QlbDBRecSet {
 public:
  explicit Auf1Set(CDatabase* db = nullptr);

  LONG m_Nr = 0;
  int m_Jahr = 0;
  CString m_Relation;
  QlbDate m_Datum;
  BOOL m_Abgeschlossen = FALSE;
  BOOL m_Gebucht = FALSE;
  int m_Mahnkennz = 0;

  // False (with a message) for a kind outside 0 to 6.
  bool SetBelegart(int belegart);
  int GetBelegart() const { return m_Belegart; }
  // The filter of the kind up to its date; empty for no valid kind.
  CString GetStrFilterTemplate();
  // The position table of the kind; empty for no valid kind.
  const char* GetPositionTable() const;

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;

 private:
  int m_Belegart = -1;
};
