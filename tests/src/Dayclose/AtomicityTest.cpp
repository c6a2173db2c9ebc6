// A daily closing killed halfway leaves the database as it was; the next
// closing of both sides and the posting run then give period totals in which
// debits and credits are equal.
#include <gmock/gmock.h>

#include "DaycloseTesting.h"

using ::testing::HasSubstr;
using ::testing::Not;
using namespace daycloseTest;

namespace {

// What a run changes: the unposted rows and the booked marks.
std::string zustand(kivtest::Company& firma) {
  return firma.value(
      "SELECT (SELECT printf('%d %.2f %.2f', count(*), total(Sollbetrag), total(Habenbetrag)) FROM Primanota) || ' ' || "
      "(SELECT printf('%d %.2f', total(Gebucht), total(SchonGebucht)) FROM Rechnung1)");
}

// The period's debits and credits of every account but the collective
// accounts, which carry the partner accounts' sums a second time against a
// counter account without totals.
std::string periodensummen(kivtest::Company& firma, int periode) {
  const std::string p = std::to_string(periode);
  return firma.value("SELECT printf('%.2f %.2f', sum(P" + p + "Soll), sum(P" + p +
                     "Haben)) FROM Umsatz WHERE Kto NOT IN (SELECT ForderungInlandKto FROM Konstanten WHERE Nr = 0 "
                     "UNION SELECT ForderungAuslandKto FROM Konstanten WHERE Nr = 0 UNION SELECT VerbindlInlandKto "
                     "FROM Konstanten WHERE Nr = 0 UNION SELECT VerbindlAuslandKto FROM Konstanten WHERE Nr = 0)");
}

kivtest::ProcessResult batch(const std::string& script, const std::vector<std::string>& words) {
  std::vector<std::string> all{std::string(KIV_SOURCE_DIR) + "/docs/" + script};
  all.insert(all.end(), words.begin(), words.end());
  return kivtest::runProgram("bash", all, {{"KIVHOST", kivtest::programFolder() + "kivhost"}});
}

TEST(Abbruch, KilledHalfwayLeavesTheDatabaseAsItWas) {
  kivtest::Company demo(kivtest::Company::demo);
  demo.sql(vieleRechnungen(20000));
  const std::string vorher = zustand(demo);
  demo.disconnect();

  kivtest::TempDir temp;
  const std::string script = temp.write("lauf.kivs", abschluss({antwort("ok", 18)}).text());
  const std::string protokoll = temp / "lauf.log";
  // kivhost is killed once the progress dialog has been open for a moment.
  const std::string befehl =
      "\"$0\" run \"$1\" 10052 --script \"$2\" --today 2026-12-31 --transcript \"$3\" >/dev/null 2>&1 & pid=$!\n"
      "for i in $(seq 1 1200); do grep -q 'window-open id=10202' \"$3\" 2>/dev/null && break; sleep 0.05; done\n"
      "sleep 0.5\nkill -9 $pid\nwait $pid\necho status=$?\n";
  const auto lauf = kivtest::runProgram(
      "bash", {"-c", befehl, kivtest::programFolder() + "kivhost", demo.folder(), script, protokoll});
  ASSERT_THAT(lauf.out, HasSubstr("status=137")) << lauf;
  const std::string transcript = kivtest::readFile(protokoll);
  ASSERT_THAT(transcript, HasSubstr("window-open id=10202"));
  ASSERT_THAT(transcript, Not(HasSubstr("module-end"))) << "the run ended before it was killed";
  EXPECT_EQ(zustand(demo), vorher);

  demo.disconnect();
  for (const char* seite : {"auf", "bes"}) {
    const auto abschluss = batch("tagesabschluss.sh", {demo.folder(), seite, "--today", "2026-12-31"});
    ASSERT_EQ(abschluss.status, 0) << abschluss;
  }
  for (const char* periode : {"11", "12"}) {
    const auto buchungslauf = batch("buchungslauf.sh", {demo.folder(), periode, "--today", "2026-12-31"});
    ASSERT_EQ(buchungslauf.status, 0) << buchungslauf;
  }
  EXPECT_EQ(demo.value("SELECT count(*) FROM Rechnung1 WHERE Gebucht = 0 AND Gesperrt = 0 AND Relation <> 'FI'"), "0");
  EXPECT_EQ(demo.value("SELECT count(*) FROM Primanota"), "0");
  const std::string summen = periodensummen(demo, 12);
  EXPECT_EQ(summen.substr(0, summen.find(' ')), summen.substr(summen.find(' ') + 1)) << summen;
  EXPECT_THAT(summen, Not(HasSubstr("0.00 0.00")));
}

}  // namespace
