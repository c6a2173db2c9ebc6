/*
 * Answers two questions about the currency table, each through a QlbCurrency built for that one
 * call.
 */
#include "Waehrung.h"

#include "QlbCurrency.h"

namespace {

const QLBCRR_WAEHRUNG* Basis(const QlbCurrency& crr) {
  const QLBCRR_WAEHRUNG* rows = crr.GetWaehrungen();
  // A null table ends the loop at once, so callers treat it like a table without a base row.
  for (int i = 0; rows && i < crr.GetNumWaehrungen(); ++i)
    if (rows[i].Basis) return &rows[i];
  return nullptr;
}

}  // namespace

bool HauswaehrungIstBasis() {
  QlbCurrency crr(nullptr);
  const QLBCRR_WAEHRUNG* haus = crr.GetWaehrung(static_cast<long>(crr.GetHWNr()));
  if (!haus) return false;
  const QLBCRR_WAEHRUNG* basis = Basis(crr);
  return haus->Basis || (basis && haus->Waehrung == basis->Waehrung);
}

long BasiswaehrungNr() {
  QlbCurrency crr(nullptr);
  const QLBCRR_WAEHRUNG* basis = Basis(crr);
  return basis ? basis->Nr : -1;
}
