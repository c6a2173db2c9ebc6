// The members of Chartbase that open its dialogs.
#include "Chartbase.h"
#include "DlgMahntext.h"
#include "DlgStdBuchung.h"
#include "DlgUStArt.h"
#include "DlgUStSchl.h"

// The result points to m_UA inside this instance: it must not be used after the instance is gone,
// and a later selection can change it.
KIV_UA_STRUCT* Chartbase::SelectUA(int bookingType, long account1, long account2) {
  DlgUStArt dialog(*this, bookingType, account1, account2, m_UA);
  return dialog.DoModal() == IDOK ? &m_UA : nullptr;
}

KIV_US_STRUCT* Chartbase::SelectUS() {
  DlgUStSchl dialog(*this, m_US);
  return dialog.DoModal() == IDOK ? &m_US : nullptr;
}

int Chartbase::EditMahntext(int level) {
  // Only levels 0, 1 and 2 can be edited.
  if (level < 0 || level > 2) return 0;
  CHARTBASE_MAHNTEXT* texts = GetMahntexte();
  if (!texts) return 0;
  DlgMahntext dialog(level, texts);
  // The texts are written back only after OK; cancel returns 0.
  return dialog.DoModal() == IDOK ? writeMahntexte(level) : 0;
}

bool Chartbase::GetStdBuchung(CHARTBASE_STDBUCH& booking) {
  DlgStdBuchung dialog(&booking);
  return dialog.DoModal() == IDOK;
}
