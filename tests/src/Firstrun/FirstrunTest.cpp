// The start assistant (module 13701) as a new user runs it: kivhost, a
// script, and the transcript. The host has stand-ins for some of its set-up
// modules (57672, 10106, 10101, 10104) and refuses the others; 41 is the
// user administration.
#include <map>
#include <regex>
#include <sstream>

#include "kivtest/kivtest.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

constexpr int kStartAssistent = 13701;

class Start : public ::testing::Test {
 protected:
  // Sets the product in the company's app.ini, which the next run reads, so it must be called
  // before run(). The pattern needs a whole line Code= with digits; if there is none, the file is
  // written back unchanged. It fits any number, so a loop can change the product again and again.
  void produkt(int code) {
    const std::string ini = company.folder() + "/app.ini";
    kivtest::writeFile(ini, std::regex_replace(kivtest::readFile(ini), std::regex("\nCode=[0-9]+\n"),
                                               "\nCode=" + std::to_string(code) + "\n"));
  }
  kivtest::RunResult run(const kivtest::Script& script) {
    return kivtest::ModuleRun(company, kStartAssistent).script(script).run();
  }
  kivtest::Company company;
};

// The work height is the part of the screen that windows may use, so the difference stands for a
// task bar.
kivtest::Fragment bildschirm(int hoehe, int arbeitsHoehe) {
  return {"screen", {"screen height=" + std::to_string(hoehe) + " work-height=" + std::to_string(arbeitsHoehe)}};
}
const kivtest::Fragment willkommen{"welcome", {"expect-window 13701 caption=\"Korvane Ulmo - Start-Assistent\""}};
// Chooses the third option of the welcome dialog and starts it, so it only works while that dialog
// is open.
const kivtest::Fragment ersteSchritte{
    "first steps", {"click 1019", "click 1", "expect-window 13702 caption=\"Start-Assistent - 1. Schritt (von 5)\""}};
// Names the page that must be open after the click, so a script stops at the wrong page instead of
// pressing buttons there.
kivtest::Fragment weiter(int seite) { return {"next", {"click 12324", "expect-window " + std::to_string(seite)}}; }
kivtest::Fragment zurueck(int seite) { return {"back", {"click 12323", "expect-window " + std::to_string(seite)}}; }
// Ends the program from the welcome dialog. From a wizard page the question is number 11, not 12,
// so the wizard has to be left first.
const kivtest::Fragment beenden{"end the assistant", {"key escape", "answer yes set=FIRSTRUN number=12"}};
kivtest::Fragment zustand(int id, const char* state) {
  return {"state", {"expect-state " + std::to_string(id) + " " + state}};
}
// Counts on starting at the first page: four clicks lead from 13702 over 13703, 13704 and 13705 to
// 13706.
kivtest::Fragment bisZurLetztenSeite() {
  return {"to page 5", {"click 12324", "click 12324", "click 12324", "click 12324", "expect-window 13706"}};
}

// The place lines of the transcript by window id: x, y, width, height, topmost.
std::map<int, std::map<std::string, std::string>> plaetze(const kivtest::RunResult& r) {
  std::map<int, std::map<std::string, std::string>> out;
  for (const std::string& line : r.lines) {
    // rfind with start 0 only looks at the beginning of the line, so "place " further on does not
    // count.
    if (line.rfind("place ", 0) != 0) continue;
    std::istringstream words(line.substr(6));
    std::map<std::string, std::string> felder;
    // Splits each word at its first equals sign, so width=258 is stored as 258 under width. A
    // value must not contain blanks.
    for (std::string w; words >> w;) felder[w.substr(0, w.find('='))] = w.substr(w.find('=') + 1);
    // A second line for the same window replaces the first, so a test that asks twice sees the
    // last place.
    out[std::stoi(felder["id"])] = felder;
  }
  return out;
}

}  // namespace

TEST_F(Start, WelcomeDialogDocksAtTheRightAndTheWizardAtTheBottomRightOnTop) {
  struct Case {
    int screen, work;
    int wizardBottom;  // where the wizard's lower edge is
  } cases[] = {
      {768, 740, 738},  // 2 pixels above the work area's bottom
      {600, 580, 600},  // a small screen: on the screen's bottom edge
  };
  for (const Case& c : cases) {
    // Each window tells its place while it is open. Cancelling the wizard leads back to the
    // welcome dialog, which has to be ended as well.
    auto r = run({bildschirm(c.screen, c.work), willkommen, {"where", {"show-place"}}, ersteSchritte,
                  {"where", {"show-place"}}, {"cancel", {"click 2", "answer yes number=11"}}, willkommen, beenden});
    ASSERT_EQ(r.status, 0) << r;
    auto p = plaetze(r);
    ASSERT_EQ(p.size(), 2u) << r;
    const int w = std::stoi(p[13701]["width"]), h = std::stoi(p[13701]["height"]);
    // The screen is 1024 wide, so the dialog touches the right edge. In height it is centred in
    // the work area, not on the screen.
    EXPECT_EQ(std::stoi(p[13701]["x"]), 1024 - w) << c.work;
    EXPECT_EQ(std::stoi(p[13701]["y"]), (c.work - h) / 2) << c.work;
    EXPECT_EQ(p[13701]["topmost"], "no");
    // Four horizontal dialog units make one base unit, so 129 * 8 / 4 = 258 pixels, and the left
    // edge is at 1024 - 258 = 766.
    EXPECT_EQ(p[13702]["width"], "258") << "129 dialog units at a base unit of 8";
    EXPECT_EQ(p[13702]["x"], "766");
    // For the large screen the edge is 740 - 2 = 738. On the small one it is 600, so the wizard
    // reaches past the work area, which ends at 580.
    EXPECT_EQ(std::stoi(p[13702]["y"]) + std::stoi(p[13702]["height"]), c.wizardBottom) << c.work;
    EXPECT_EQ(p[13702]["topmost"], "yes");
  }
}

TEST_F(Start, AnOptionStartedIsTickedAndTheNextChosenOneRefusedStays) {
  auto r = run({willkommen, zustand(1017, "checked"), zustand(1027, "hidden"),
                {"basics: started", {"click 1"}}, zustand(1027, "shown"), zustand(1018, "checked"),
                {"help: refused", {"click 1"}}, zustand(1028, "hidden"), zustand(1018, "checked"),
                zustand(1019, "unchecked"), beenden});
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(r.lines, Contains("module-start id=57672 param=0 second=0"));
  EXPECT_THAT(r.lines, Contains(HasSubstr("module-error id=57668")));
  EXPECT_THAT(r.lines, Contains("module-end id=13701 result=0"));
}

// Every start button asks the host for its module with launch parameter 0;
// a start gives the tick beside the button, a refusal none. Ticks stay
// with their page while the wizard runs, also after going back to it.
TEST_F(Start, EachStartButtonAsksTheHostForItsModuleAndTicksWhatStarted) {
  struct Knopf {
    int page, button, module, tick;
    bool started;
  } knoepfe[] = {
      {13702, 1001, 10106, 1033, true},  {13703, 1024, 10109, 1033, false}, {13704, 1023, 10101, 1032, true},
      {13704, 1002, 10102, 1028, false}, {13704, 1003, 10103, 1029, false}, {13705, 1005, 10104, 1030, true},
      {13705, 1006, 10105, 1031, false}, {13706, 1026, 42, 1035, false},
  };
  kivtest::Script script{willkommen, ersteSchritte, zustand(12323, "disabled")};
  int seite = 13702;
  for (const Knopf& k : knoepfe) {
    // The assignment inside the call remembers the new page, so buttons on the same page are
    // pressed without turning it.
    if (k.page != seite) script.then(weiter(seite = k.page));
    script.then({{"start " + std::to_string(k.module), {"click " + std::to_string(k.button)}},
                 zustand(k.tick, k.started ? "shown" : "hidden")});
  }
  // Going back shows the ticks as they were left, 1030 shown and 1031 still hidden. Finishing
  // ticks the wizard's own option in the welcome dialog and chooses the next one, 1020. A wizard
  // started after that begins without ticks, so 1033 is hidden again.
  script.then({zurueck(13705), zustand(1030, "shown"), zustand(1031, "hidden"), zurueck(13704), zustand(1032, "shown"),
               weiter(13705), weiter(13706), weiter(13707),
               {"finish", {"expect-text 12325 Beenden", "click 12325"}}, willkommen, zustand(1029, "shown"),
               zustand(1020, "checked"), ersteSchritte, zustand(1033, "hidden"), {"cancel", {"click 2", "answer yes"}},
               willkommen, beenden});
  auto r = run(script);
  ASSERT_EQ(r.status, 0) << r;
  for (const Knopf& k : knoepfe) {
    // The blank after the number keeps one id from matching the start of a longer one.
    const std::string id = "id=" + std::to_string(k.module) + " ";
    if (k.started)
      EXPECT_THAT(r.lines, Contains("module-start " + id + "param=0 second=0").Times(1));
    else
      EXPECT_THAT(r.lines, Contains(StartsWith("module-error " + id)).Times(1));
  }
}

TEST_F(Start, TheLastStepStartsTheUserAdministrationOrPostsThePasswordCommand) {
  struct Case {
    int product;
    const char* label;
    const char* sign;  // what the transcript shows of the start
  } cases[] = {
      {5, "Kennworteingabe", "module-error id=43 text=\"Das Modul 43 steht nicht in der Modultabelle.\""},
      {6, "Paßwort-/ Benutzerverwaltung", "module-start id=41 param=0 second=0"},
      {7, "Paßwort-/ Benutzerverwaltung", "module-start id=41 param=0 second=0"},
  };
  for (const Case& c : cases) {
    produkt(c.product);
    auto r = run({willkommen, ersteSchritte, bisZurLetztenSeite(),
                  {"label", {"expect-text 1036 \"" + std::string(c.label) + "\""}}, zustand(1037, "hidden"),
                  {"user administration", {"click 1025"}}, zustand(1034, "shown"),
                  {"cancel", {"click 2", "answer yes"}}, willkommen, beenden});
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_THAT(r.lines, Contains(c.sign)) << c.product;
    // Each product must take its own way only, so the other module's number may not appear at all.
    EXPECT_THAT(r.lines, Not(Contains(HasSubstr(c.product == 5 ? "id=41" : "id=43")))) << c.product;
  }
}

TEST_F(Start, NoToTheQuestionsKeepsTheWindowOpenCancellingTheWizardComesBackUnticked) {
  auto r = run({willkommen, ersteSchritte, weiter(13703),
                {"cancel, no", {"click 2", "answer no set=FIRSTRUN number=11", "expect-window 13703"}},
                {"cancel, yes", {"click 2", "answer yes set=FIRSTRUN number=11"}}, willkommen,
                zustand(1029, "hidden"), zustand(1019, "checked"),
                {"end, no", {"key escape", "answer no set=FIRSTRUN number=12", "expect-window 13701"}},
                {"end by option", {"click 1020", "click 1", "answer yes set=FIRSTRUN number=12"}}});
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(r.lines, Contains("window-close id=13703 result=none"));
  EXPECT_THAT(r.lines, Contains("window-close id=13701 result=0"));
  // Nothing may follow the end of the module, so no window or question is left over after the last
  // yes.
  EXPECT_EQ(r.lines.back(), "module-end id=13701 result=0");
}
