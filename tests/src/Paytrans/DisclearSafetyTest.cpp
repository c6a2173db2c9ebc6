// The payment-file run tried as a careful bank customer would, with faults
// and two users at once: every open payment goes out exactly once, nothing
// on the drive is replaced or written through without the user's word, and
// the user is told what failed and why.
#include <sys/mount.h>

#include <future>
#include <set>
#include <sstream>

#include "DisclearFixture.h"
#include "DtaLauf.h"

using namespace disclear;

namespace {

// What the E record of a payment file counts: its C records and the sum of
// their Euro amounts in cents.
struct Summen {
  long anzahl;
  long long cents;
};

Summen eRecord(const std::string& file) {
  std::string e = file.substr(file.size() - 128);
  return {std::stol(e.substr(10, 7)), std::stoll(e.substr(64, 13))};
}

// The first purpose line of every C record of a file without extension parts.
std::vector<std::string> purposes(const std::string& file) {
  std::vector<std::string> lines;
  for (size_t at = 128; at + 128 < file.size(); at += 256) {
    std::string line = file.substr(at + 155, 27);
    lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
  }
  return lines;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

mode_t modeOf(const std::string& path) {
  struct stat info {};
  lstat(path.c_str(), &info);
  return info.st_mode & 07777;
}

// The text of the first message box of that number in the transcript.
std::string boxText(const std::string& transcript, int number) {
  std::istringstream lines(transcript);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("msgbox ", 0) == 0 && has(line, " number=" + std::to_string(number) + " ")) return line;
  return {};
}

const char* kConfirmReplacing =
    "expect-window 30001\n"
    "click 1\n"
    "answer ok number=44423\n"
    "answer ok number=44421\n"
    "answer yes number=44422\n"
    "answer yes number=44428\n";

}  // namespace

// Two runs started together: one writes and confirms, the other is refused
// (or, should it come only after the first one ended, finds nothing open);
// the file holds every row once and its sum is the rows' sum.
TEST_F(DisclearRun, TwoRunsAtOnceEveryRowPaidOnce) {
  std::vector<Zahlung> many;
  long long cents = 0;
  for (int i = 1; i <= 3003; ++i) {
    many.push_back({.nr = i, .betrag = 1 + (i % 97) * 0.01});
    cents += 100 + i % 97;
  }
  add(many);
  const char* steps = "defaults on\nexpect-window 30001\nclick 1\n";
  firma.disconnect();
  auto first = std::async(std::launch::async, [&] { return kivtest::runKivhost(call(1, steps, "a.kivs")); });
  auto second = std::async(std::launch::async, [&] { return kivtest::runKivhost(call(1, steps, "b.kivs")); });
  kivtest::ProcessResult runs[] = {first.get(), second.get()};
  int confirmed = 0, refused = 0;
  for (const auto& r : runs) {
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    if (has(r.out, "entry=Disclear result=1")) ++confirmed;
    if (has(r.out, "number=44438") || has(r.out, "number=44424")) ++refused;
  }
  EXPECT_EQ(confirmed, 1) << runs[0].out << runs[1].out;
  EXPECT_EQ(refused, 1) << runs[0].out << runs[1].out;
  EXPECT_EQ(rows("DruckKopie = -1"), 3003);

  std::string file = readFile(diskA + "DTAUS1");
  Summen summen = eRecord(file);
  EXPECT_EQ(summen.anzahl, 3003);
  EXPECT_EQ(summen.cents, cents);
  std::vector<std::string> lines = purposes(file);
  std::set<std::string> distinct(lines.begin(), lines.end());
  EXPECT_EQ(lines.size(), 3003u);
  EXPECT_EQ(distinct.size(), 3003u);
}

// A run open on the company (its lock held) refuses a second one before any
// row is read.
TEST_F(DisclearRun, ASecondRunWhileOneIsOpenIsRefused) {
  add({{.nr = 1}});
  DtaLauf offen;
  ASSERT_EQ(offen.Nehmen(company + "/work/"), DtaLauf::Sperre::Genommen);
  auto r = run(1,
               "expect-window 30001\n"
               "click 1\n"
               "answer ok number=44438 text=\"Für diese Firma läuft gerade ein anderer Zahlungslauf.\\nEin neuer "
               "Zahlungslauf kann erst beginnen, wenn jener beendet ist; so wird keine Zahlung zweimal ausgeführt.\"\n");
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_THAT(r.out, HasSubstr("result=0")) << r.out;
  EXPECT_EQ(rows("DruckKopie = 0"), 1);
  EXPECT_FALSE(fs::exists(diskA + "DTAUS1"));
}

// A run that ended after its files were written (its process stopped at the
// confirmation), and one whose final marking the database refused after the
// user confirmed: both leave their rows written but unmarked. The next run
// tells of them with their count and sum; yes marks them done and writes no
// file for them, no writes them again.
TEST_F(DisclearRun, AnUnfinishedRunIsAskedAbout) {
  struct Way {
    const char* what;
    const char* trigger;  // refuses the final marking
    const char* steps;
    int status;
  } ways[] = {
      {"stopped", nullptr,
       "expect-window 30001\nclick 1\nanswer ok number=44423\nanswer ok number=44421\n", 5},
      {"marking refused", "NEW.DruckKopie = -1",
       "expect-window 30001\nclick 1\nanswer ok number=44423\nanswer ok number=44421\nanswer yes number=44428\n"
       "answer ok number=44426\n",
       0},
  };
  for (const auto& way : ways) {
    for (const char* answer : {"yes", "no"}) {
      SCOPED_TRACE(std::string(way.what) + ", " + answer);
      sql("DROP TRIGGER IF EXISTS Sperre");
      sql("DELETE FROM Ueberweisung1");
      fs::remove(diskA + "DTAUS1");
      add({{.nr = 1}, {.nr = 2, .betrag = 1000}});
      if (way.trigger)
        sql(std::string("CREATE TRIGGER Sperre BEFORE UPDATE ON Ueberweisung1 WHEN ") + way.trigger +
            " BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
      auto left = run(1, way.steps);
      ASSERT_EQ(left.status, way.status) << left.err << left.out;
      ASSERT_EQ(rows("DruckKopie = -2"), 2);
      if (way.trigger) {
        std::string told = boxText(left.out, 44426);
        EXPECT_THAT(told, HasSubstr("Die Zahlungsdateien wurden geschrieben")) << told;
        EXPECT_THAT(told, HasSubstr("gesperrt")) << told;
      }
      sql("DROP TRIGGER IF EXISTS Sperre");
      add({{.nr = 3, .betrag = 7}});

      auto next = run(1, std::string("expect-window 30001\n"
                                     "click 1\n"
                                     "answer ") +
                             answer +
                             " number=44439\n"
                             "answer ok number=44423\n"
                             "answer ok number=44421\n"
                             "answer yes number=44422\n"
                             "answer yes number=44428\n");
      ASSERT_EQ(next.status, 0) << next.err << next.out;
      std::string asked = boxText(next.out, 44439);
      EXPECT_THAT(asked, HasSubstr("2 Zahlung(en) über zusammen 1.123,45 EUR")) << asked;
      EXPECT_THAT(asked, HasSubstr(std::string("answer=") + answer)) << asked;
      EXPECT_EQ(rows("DruckKopie = -1"), 3);
      Summen summen = eRecord(readFile(diskA + "DTAUS1"));
      if (std::string(answer) == "yes") {
        EXPECT_EQ(summen.anzahl, 1);
        EXPECT_EQ(summen.cents, 700);
      } else {
        EXPECT_EQ(summen.anzahl, 3);
        EXPECT_EQ(summen.cents, 112345 + 700);
      }
    }
  }
}

// A print that fails (the output folder is a file) ends the run with its
// reason, the rows open and no question whether everything was printed.
TEST_F(DisclearRun, APrintThatFailsEndsTheRunWithItsReason) {
  add({{.nr = 1}, {.nr = 2}});
  fs::remove_all(company + "/output");
  kivtest::writeFile(company + "/output", "");
  auto r = run(1,
               "expect-window 30001\n"
               "click 1\n"
               "answer ok number=44423\n"
               "answer ok number=44421\n"
               "answer ok number=44441\n");
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_THAT(r.out, HasSubstr("result=0")) << r.out;
  std::string told = boxText(r.out, 44441);
  EXPECT_THAT(told, HasSubstr("Not a directory")) << told;
  EXPECT_THAT(r.out, Not(HasSubstr("number=44428"))) << r.out;
  EXPECT_EQ(rows("DruckKopie = 0"), 2);
}

// A drive too full for the payment file: the run ends with the reason, the
// rows open, no question, and nothing is left on the drive.
TEST_F(DisclearRun, AFullDriveEndsTheRunWithItsReason) {
  if (mount("tmpfs", diskA.c_str(), "tmpfs", 0, "size=4k") != 0) GTEST_SKIP() << "a small file system cannot be mounted here";
  std::vector<Zahlung> some;
  for (int i = 1; i <= 40; ++i) some.push_back({.nr = i});
  add(some);
  auto r = run(1,
               "expect-window 30001\n"
               "click 1\n"
               "answer ok number=44423\n"
               "answer ok number=44421\n"
               "answer ok number=44440\n");
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(diskA)) left.push_back(entry.path().filename());
  umount(diskA.c_str());
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_THAT(r.out, HasSubstr("result=0")) << r.out;
  std::string told = boxText(r.out, 44440);
  EXPECT_THAT(told, HasSubstr("passt nicht in den freien Platz")) << told;
  EXPECT_THAT(r.out, Not(HasSubstr("number=44428"))) << r.out;
  EXPECT_EQ(rows("DruckKopie = 0"), 40);
  EXPECT_TRUE(left.empty()) << left.front();
}

// A payment file already on the drive, from an earlier run or as the first
// file of this one, is replaced only with the user's word: "no" asks for
// another diskette, "cancel" ends the run with the rows open.
TEST_F(DisclearRun, AFileOnTheDriveIsReplacedOnlyWithTheUsersWord) {
  kivtest::writeFile(diskA + "DTAUS1", "vom letzten Lauf");
  add({{.nr = 1}});
  auto kept = run(1,
                  "expect-window 30001\n"
                  "click 1\n"
                  "answer ok number=44423\n"
                  "answer ok number=44421\n"
                  "answer no number=44422\n"
                  "answer ok number=44421\n"
                  "answer cancel number=44422\n"
                  "answer ok number=44427\n");
  ASSERT_EQ(kept.status, 0) << kept.err << kept.out;
  EXPECT_THAT(kept.out, HasSubstr("result=0")) << kept.out;
  EXPECT_EQ(readFile(diskA + "DTAUS1"), "vom letzten Lauf");
  EXPECT_EQ(rows("DruckKopie = 0"), 1);

  // two senders, one diskette: the second file finds the first
  add({{.nr = 2, .absBlz = "50010060"}});
  fs::remove(diskA + "DTAUS1");
  auto second = run(1,
                    "expect-window 30001\n"
                    "click 1\n"
                    "answer ok number=44423\n"
                    "answer ok number=44421\n"
                    "answer ok number=44421\n"
                    "answer cancel number=44422\n"
                    "answer ok number=44427\n");
  ASSERT_EQ(second.status, 0) << second.err << second.out;
  EXPECT_EQ(readFile(diskA + "DTAUS1"), readFile(workFile(second.out, "DTAUS1_A.1")));
  EXPECT_EQ(rows("DruckKopie = 0"), 2);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(diskA)) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"DTAUS1"});
}

// Links in the drive folder named like the probe and the payment file: what
// they point to stays as it was; the payment file takes the link's place.
TEST_F(DisclearRun, LinksInTheDriveFolderLeadNowhere) {
  std::string outside = temp / "anderswo/";
  fs::create_directories(outside);
  kivtest::writeFile(outside + "probe", "bleibt");
  kivtest::writeFile(outside + "zahlung", "bleibt auch");
  fs::create_symlink(outside + "probe", diskA + "chxxxx.tmp");
  fs::create_symlink(outside + "zahlung", diskA + "DTAUS1");
  std::string before = kivtest::snapshot(outside);
  add({{.nr = 1}});
  auto r = run(1, kConfirmReplacing);
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_THAT(r.out, HasSubstr("result=1")) << r.out;
  EXPECT_EQ(kivtest::snapshot(outside), before);
  EXPECT_FALSE(fs::is_symlink(diskA + "DTAUS1"));
  EXPECT_EQ(readFile(diskA + "DTAUS1"), readFile(workFile(r.out, "DTAUS1_A.1")));
}

// A drive folder longer than an entry of the volume list is refused when the
// list is built, not cut to its parent folder.
TEST_F(DisclearRun, ADrivePathTooLongIsRefused) {
  std::string top = temp / std::string(100, 'a');
  std::string lang = top + "/" + std::string(100, 'b') + "/" + std::string(100, 'c') + "/";
  fs::create_directories(lang);
  std::string before = kivtest::snapshot(top);
  drives(lang, "");
  add({{.nr = 1}});
  auto r = run(1, "answer ok number=61010\n");
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_THAT(r.out, HasSubstr("result=0")) << r.out;
  EXPECT_THAT(boxText(r.out, 61010), HasSubstr(lang)) << r.out;
  EXPECT_THAT(r.out, Not(HasSubstr("window-open"))) << r.out;
  EXPECT_EQ(rows("DruckKopie = 0"), 1);
  EXPECT_EQ(kivtest::snapshot(top), before);
}

// Amounts are judged in whole cents, rounded half away from zero on their
// decimal value, and written as judged.
TEST_F(DisclearRun, AmountsAreJudgedInWholeCents) {
  add({{.nr = 1, .betrag = 0.001}, {.nr = 2, .betrag = 1.005}, {.nr = 3, .betrag = 0.004}, {.nr = 4, .betrag = 0.004}});
  auto r = run(1,
               "expect-window 30001\n"
               "click 1\n"
               "answer ok number=44431 text=\"3 Zahlung(en) konnten nicht übernommen werden und bleiben offen.\\n"
               "Bitte prüfen Sie dort Bankleitzahl, Kontonummer, Name, Betrag und Währung.\"\n"
               "answer ok number=44423\n"
               "answer ok number=44421\n"
               "answer yes number=44428\n");
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  std::string file = readFile(diskA + "DTAUS1");
  ASSERT_EQ(file.size(), 128u + 256 + 128);
  EXPECT_EQ(file.substr(128 + 79, 11), "00000000101");
  EXPECT_EQ(eRecord(file).cents, 101);
  EXPECT_EQ(rows("Nr = 2 AND DruckKopie = -1"), 1);
  EXPECT_EQ(rows("Nr <> 2 AND DruckKopie = 0"), 3);
}

// The company folder and its files are private whatever the umask: a new
// company, and one made before, once a run has opened it; so are the
// printed lists, the work files and the payment file on the drive.
TEST_F(DisclearRun, FilesWithBankDataArePrivate) {
  for (mode_t mask : {022, 000}) {
    SCOPED_TRACE(mask);
    mode_t saved = umask(mask);
    std::string neu = temp / ("neu" + std::to_string(mask));
    auto init = kivtest::runKivhost({"init", neu});
    ASSERT_EQ(init.status, 0) << init.err;
    EXPECT_EQ(modeOf(neu), 0700u);
    for (const char* file : {"kiv.db", "app.ini", "user.ini"}) EXPECT_EQ(modeOf(neu + "/" + file), 0600u) << file;
    for (const char* folder : {"output", "work"}) EXPECT_EQ(modeOf(neu + "/" + folder), 0700u) << folder;
    for (const auto& entry : fs::recursive_directory_iterator(neu))
      EXPECT_EQ(modeOf(entry.path()), entry.is_directory() ? 0700u : 0600u) << entry.path();

    // the fixture's company as one made before, open to everyone
    fs::permissions(company, fs::perms::all);
    for (const auto& entry : fs::recursive_directory_iterator(company))
      fs::permissions(entry.path(), entry.is_directory() ? fs::perms::all : fs::perms(0666));
    sql("DELETE FROM Ueberweisung1");
    fs::remove(diskA + "DTAUS1");
    add({{.nr = 1}});
    auto r = run(1, kChooseAndConfirm);
    umask(saved);
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_EQ(modeOf(company), 0700u);
    for (const auto& entry : fs::recursive_directory_iterator(company))
      EXPECT_EQ(modeOf(entry.path()), entry.is_directory() ? 0700u : 0600u) << entry.path();
    ASSERT_EQ(pdfFiles(r.out).size(), 1u);
    EXPECT_EQ(modeOf(pdfFiles(r.out)[0]), 0600u);
    EXPECT_EQ(modeOf(workFile(r.out, "DTAUS1_A.1")), 0600u);
    EXPECT_EQ(modeOf(diskA + "DTAUS1"), 0600u);
  }
}
