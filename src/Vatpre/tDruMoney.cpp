/*
 * Turns an amount into text once per draw and prints it at the position of its form section.
 */
#include "tDruMoney.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "Money.h"

IMPLEMENT_DYNAMIC(tDruMoney, CObject)

tDruMoney::tDruMoney(tDruForm* form, const char* section, double betrag)
    : tDruFeld(form, section, 0, 6), m_dBetrag(betrag) {
  std::memcpy(&m_SysInfo, Qlb_SysInfo(-2), sizeof m_SysInfo);
}

tDruMoney::~tDruMoney() = default;

bool tDruMoney::Draw(tDruPrint* job, bool /*always*/) {
  if (std::fabs(m_dBetrag) < DBL_EPSILON) return true;
  if (!GetDruck()) return false;
  char text[20] = {};
  Qlb_MoneyToStr(text, 0, m_dBetrag, false);
  const char* komma = std::strchr(text, m_SysInfo.decimalSeparator);
  // With a comma as separator, "12,50" becomes "12 50" when m_bCent is set and "12" when it is
  // not; text without a separator prints unchanged.
  if (komma && komma > text && komma - text < 21) text[komma - text] = m_bCent ? ' ' : '\0';
  if (!ResetPos(job)) return false;
  Qlb_FontTextOut(job->m_hDC, m_nX, m_nY, text, static_cast<int>(std::strlen(text)));
  return true;
}
