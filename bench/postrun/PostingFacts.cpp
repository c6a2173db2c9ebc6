/*
 * Gathers what the baselines must know before posting and settles the questions both have to
 * answer alike. readFacts fills a PostingFacts from Konstanten, Firmendaten, Laender and the
 * message file; the methods and the amount functions then work without the database. Sums go
 * through withoutRest before generatedRows judges them, while keyFigure rounds by itself.
 */
#include "PostingFacts.h"

#include <cmath>
#include <fstream>
#include <map>

namespace {

// The number is the first tab-separated field, the text whatever follows the third tab. Lines with
// fewer tabs are dropped; a missing file leaves the map empty and ends in the throw.
std::map<int, std::string> messages() {
  std::ifstream file(std::string(KIV_SOURCE_DIR) + "/src/Postrun/POSTRUN.msg");
  std::map<int, std::string> texts;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    size_t field = 0, start = 0;
    int number = 0;
    for (size_t tab = line.find('\t'); tab != std::string::npos && field < 3; tab = line.find('\t', start)) {
      if (field == 0) number = std::stoi(line.substr(0, tab));
      start = tab + 1;
      ++field;
    }
    if (field == 3) texts[number] = line.substr(start);
  }
  if (texts.size() < 5) throw DatabaseError{"the posting run's message set is not readable"};
  return texts;
}

int64_t single(Connection& db, const std::string& sql) {
  auto s = db.prepare(sql);
  s->execute();
  return s->next() ? s->integer(0) : 0;
}

}  // namespace

// Unset accounts are in the list as 0, so asking about 0 can give true.
bool PostingFacts::isKeyAccount(int64_t account) const {
  for (int64_t k : keyAccounts)
    if (k == account) return true;
  return false;
}

int64_t PostingFacts::collectiveOf(int64_t account, bool domestic) const {
  if (isCustomer(account)) return domestic ? fordInl : fordAusl;
  if (isSupplier(account)) return domestic ? verbInl : verbAusl;
  return 0;
}

// The rows refer to strings of this object and must not outlive it. An opening sum of -50 gives a
// credit row of 50.
std::vector<GeneratedRow> PostingFacts::generatedRows(int kind, const Sums& rounded) const {
  const std::string& bk = kind == 2 ? bkKey : bkCollective;
  const std::string& text = kind == 2 ? textKey : textCollective;
  std::vector<GeneratedRow> rows;
  if (significant(rounded.soll)) rows.push_back({bk, text, false, rounded.soll});
  if (significant(rounded.haben)) rows.push_back({bk, text, true, rounded.haben});
  // An opening sum of less than a cent either way gives no row.
  const double eb = rounded.eb;
  if (kind == 1 && significant(eb) && (eb >= 0.01 || eb <= -0.01)) rows.push_back({bk, textOpening, eb < 0, std::fabs(eb)});
  return rows;
}

PostingFacts readFacts(Connection& db, int period, const std::string& date) {
  PostingFacts f;
  f.period = period;
  const std::string p = std::to_string(period);
  const std::string half = period <= 13 ? "P1_P13_" : "P14_P25_";
  const std::string columns[5] = {"Saldovortrag", "P" + p + "Soll", "P" + p + "Haben", half + "SollSumme",
                                  half + "HabenSumme"};
  for (int i = 0; i < 5; ++i) f.columns[i] = columns[i];
  auto s = db.prepare(
      "SELECT Nr, MwStKto, SkontoaufwandKto, VStKto, SkontoertragKto, ForderungInlandKto, ForderungAuslandKto, "
      "VerbindlInlandKto, VerbindlAuslandKto, SaldovortragKto, FehlerKto FROM Konstanten WHERE Nr >= 0 ORDER BY Nr");
  s->execute();
  for (int i = 0; i < 10 && s->next(); ++i) {
    if (s->integer(0) == 0) {
      f.fordInl = s->integer(5);
      f.fordAusl = s->integer(6);
      f.verbInl = s->integer(7);
      f.verbAusl = s->integer(8);
      f.saldovortragKto = s->integer(9);
      f.fehlerKto = s->integer(10);
    }
    for (int c = 1; c <= 4; ++c) f.keyAccounts.push_back(s->integer(c));
  }
  f.country = single(db, "SELECT LandNr FROM Firmendaten ORDER BY Nr");
  f.homeCurrency = single(db, "SELECT Nr FROM Laender WHERE HauswaehrungJN = 1 ORDER BY Nr");
  f.date = date;
  const auto texts = messages();
  // at throws std::out_of_range if one of the numbers 5 to 9 is absent, which the count check in
  // messages does not rule out.
  f.bkKey = texts.at(5);
  f.bkCollective = texts.at(6);
  f.textKey = texts.at(7);
  f.textCollective = texts.at(8);
  f.textOpening = texts.at(9);
  return f;
}

bool significant(double amount) { return std::fabs(amount) >= DBL_EPSILON; }

// 0.1 + 0.2 - 0.3 leaves about 5.6e-17, which becomes 0 here.
double withoutRest(double sum) { return std::round(sum * 1e6) / 1e6; }

Sums withoutRest(const Sums& sums) { return {withoutRest(sums.eb), withoutRest(sums.soll), withoutRest(sums.haben)}; }

// A balance of 12.5 gives 1, -3 gives 2 and 0.004 gives 0. Rounding first lets 0.0099999999 count
// as a full cent.
int keyFigure(double balance) {
  const double s = withoutRest(balance);
  if (!significant(s)) return 0;
  if (s >= 0.01) return 1;
  if (s <= -0.01) return 2;
  return 0;
}
