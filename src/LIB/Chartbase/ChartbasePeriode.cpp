// Fiscal year, periods of a date and number ranges.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <charconv>
#include <cmath>
#include <string>

#include "Chartbase.h"
#include "ChartbaseCache.h"
#include "ChartbaseDb.h"
#include "ChartbaseSet.h"
#include "ChartbaseText.h"

namespace {

// The first open period is kept as number range 12.
constexpr int firstOpenPeriodRange = 12;

// Both values are numbers of the program, written exactly and without regard
// to the locale.
std::string advanceStatement(int range, double increment) {
  char number[32];
  auto end = std::to_chars(number, number + sizeof number, increment).ptr;
  return "UPDATE [Konstanten] SET [Nummernkreis] = COALESCE([Nummernkreis], 0) + " + std::string(number, end) +
         " WHERE [Nr] = " + std::to_string(range);
}

}  // namespace

void Chartbase::GetBeginGJ(int* month, int* year) {
  if (month) *month = slot(0).BeginnPeriode;
  if (year) *year = slot(0).BeginnJahr;
}

int Chartbase::WelchePeriode(int m, int y, int bm, int by) {
  if (bm == 0 || by == 0) GetBeginGJ(&bm, &by);
  if (bm == 0 || by == 0) {
    Chartbase_ShowMsg(2004);
    return -3;
  }
  int p = m - bm + 1;
  if (p < 1) p += 12;
  if ((y == by + 1 && m >= bm) || (y == by + 2 && m < bm)) return p + 13;
  if ((y > by + 1 && m >= bm) || (y > by + 2 && m < bm)) return -1;
  if ((y == by && m >= bm) || (y > by && m < bm)) return p;
  return -2;
}

int Chartbase::GetFirstOpenPeriod() {
  // Compared before it becomes an int: a stored value beyond the range of an
  // int is no period either.
  double period = std::trunc(ReadNkr(firstOpenPeriodRange));
  if (period == 0) return 1;
  if (period > 25) return -1;
  return static_cast<int>(std::max(period, static_cast<double>(INT_MIN)));
}

double Chartbase::ReadNkr(int range) {
  if (!selectKons("Nr = ?", range)) return 0;
  return konsSet()->IsEOF() ? 0 : konsSet()->m_Nummernkreis;
}

// The range is advanced by one statement inside a transaction and read back
// before the commit, so two processes can never be handed the same value.
void Chartbase::WriteNkr(double* value, int range, double increment) {
  *value = 0;
  ChartbaseSet* set = konsSet();
  if (!set) return;
  if (std::fabs(increment) < DBL_EPSILON) increment = 1.0;
  CDatabase& db = *set->m_pDatabase;
  // Inside a transaction of the caller the row stays locked until the caller ends it.
  bool own = !db.InTransaction();
  bool found = false;
  double advanced = 0;
  std::string error;
  bool written = Chartbase_DbTry(
      [&] {
        if (own) Chartbase_BeginTrans(db);
        db.ExecuteSQL(advanceStatement(range, increment).c_str());
        set->m_strFilter = "Nr = ?";
        set->m_iFilterParamNr = range;
        set->Requery();
        found = !set->IsEOF();
        if (found) advanced = set->m_Nummernkreis;
        if (own && found) Chartbase_CommitTrans(db);
      },
      error);
  if (own && db.InTransaction()) db.Rollback();
  if (!written) {
    Chartbase_ShowText(set->GetDefaultSQL().str() + error);
  } else if (!found) {
    Chartbase_ShowText(set->GetDefaultSQL().str() + "\nNummernkreis " + std::to_string(range) + " ist nicht vorhanden.");
  } else {
    *value = advanced;
  }
}

void Chartbase::SetNkr(double* value, int range, double increment) { WriteNkr(value, range, increment); }
