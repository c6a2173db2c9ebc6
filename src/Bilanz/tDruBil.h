#pragma once
// One side of the balance sheet: the static parts of its form file, the
// difference section when the sides differ, the headers and the amounts of
// its rows for the four years.
#include "CObject.h"
#include "KivPrn.h"

struct BilZeile {
  int zeile, art, index;
};

class tDruBil : public CObject, public tDruForm {
  DECLARE_DYNAMIC(tDruBil)
 public:
  tDruBil(const char* formFile, int teil, int zeilen, tDruPrint* job);
  ~tDruBil() override;
  bool DrawDyn() override;
  bool DrawExtra() override;
  bool DrawBmp() override;
  bool DrawStatic() override;
  bool DrawData() override;

  int m_nZeilen;
  const BilZeile* m_pZeile = nullptr;
  int m_nTeil;
};

// The line of the difference section with "%DIFF%" replaced by the amount
// where it stands; a line without it stays as it is.
std::string DifferenzZeile(const std::string& zeile, const char* betrag);
