// The import and export front (modules 10202 and 10203): the kind lists, the
// opening question, the enable rule and the settings through kivhost; the
// handing over to the control with the connection closed in the test process.
#include <string>
#include <vector>

#include "DispatchControl.h"
#include "kivtest/kivtest.h"

extern "C" int Quelb_Kiv_Import();

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const std::vector<std::string> kArten = {"Access",     "Paradox 3.x", "Paradox 4.x", "Paradox 5.x",
                                         "DBase III",  "DBase  IV",   "DBase   V",   "FoxPro 2.0",
                                         "FoxPro 2.5", "FoxPro 2.6",  "FoxPro 3.0",  "ODBC"};

class Dataport : public ::testing::Test {
 protected:
  void SetUp() override {
    auto init = kivtest::runKivhost({"init", company});
    ASSERT_EQ(init.status, 0) << init.err;
  }

  kivtest::ProcessResult run(const char* module, const std::string& steps) {
    std::string script = temp.write("lauf.kivs", "kiv-script 1\n" + steps);
    return kivtest::runKivhost({"run", company, module, "--script", script});
  }

  std::string settings() { return kivtest::readFile(company + "/user.ini"); }

  kivtest::TempDir temp;
  std::string company = temp / "Firma";
};

std::string liste(size_t anzahl) {
  std::string steps;
  for (size_t i = 0; i < anzahl; ++i)
    steps += "select 1002 index=" + std::to_string(i) + "\nexpect-text 1002 \"" + kArten[i] + "\"\n";
  return steps;
}

}  // namespace

// The import offers twelve kinds, the export eleven, without "ODBC".
TEST_F(Dataport, TheKindListsOfBothDirections) {
  auto imp = run("10202", "answer yes number=0\nexpect-window 12201 caption=\"Kivulmo Daten Import\"\n" + liste(12) +
                              "select 1002 text=ODBC\nclick 2\n");
  ASSERT_EQ(imp.status, 0) << imp;
  auto exp = run("10203", "answer yes number=0\nexpect-window 12201 caption=\"Kivulmo Daten Export\"\n" + liste(11) +
                              "click 2\n");
  ASSERT_EQ(exp.status, 0) << exp;
  auto odbc = run("10203", "answer yes\nselect 1002 text=ODBC\nclick 2\n");
  EXPECT_NE(odbc.status, 0) << odbc;
}

// A stored kind beyond the list selects nothing: "..." and "&Weiter..." are
// disabled; with a kind but no file only "..." can be clicked.
TEST_F(Dataport, TheEnableRule) {
  struct Case {
    const char* typ;
    const char* click;
    bool possible;
  } cases[] = {{"12", "1011", false}, {"12", "1", false}, {"4", "1", false}, {"4", "1011", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typ) + " " + c.click);
    kivtest::writeFile(company + "/user.ini", std::string("[DatenImport]\nTyp=") + c.typ + "\n");
    auto r = run("10202", std::string("answer yes\nclick ") + c.click + "\nfile cancel=yes\nclick 2\n");
    EXPECT_EQ(r.status == 0, c.possible) << r;
  }
}

// "&Schließen" writes the three keys of the direction; refusing the opening
// question writes nothing.
TEST_F(Dataport, TheSettingsWrittenOnClose) {
  std::string datei = temp.write("Kunden.dbf", "x");
  auto r = run("10203", "answer yes\nselect 1002 index=4\nclick 1011\nfile path=" + datei + "\nclick 2\n");
  ASSERT_EQ(r.status, 0) << r;
  std::string ini = settings();
  EXPECT_THAT(ini, HasSubstr("[DatenExport]")) << ini;
  EXPECT_THAT(ini, HasSubstr("Inifile=DBExport.ini")) << ini;
  EXPECT_THAT(ini, HasSubstr("Typ=4")) << ini;
  EXPECT_THAT(ini, HasSubstr("Datenquelle=" + datei)) << ini;
  EXPECT_THAT(ini, Not(HasSubstr("[DatenImport]"))) << ini;

  kivtest::writeFile(company + "/user.ini", "");
  auto refused = run("10202", "answer no number=0\n");
  ASSERT_EQ(refused.status, 0) << refused;
  EXPECT_THAT(refused.out, Not(HasSubstr("window-open id=12201"))) << refused;
  EXPECT_EQ(settings(), "");
}

// A chosen path longer than the settings keep is refused, not stored cut.
TEST_F(Dataport, AFilePathTooLongIsRefused) {
  std::string datei = temp.write(std::string(120, 'a') + "/" + std::string(140, 'b') + ".dbf", "x");
  auto r = run("10202", "answer yes\nclick 1011\nfile path=" + datei +
                            "\nanswer ok number=110\nclick 2\n");
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(settings(), Not(HasSubstr("bbbb")));
}

namespace {

// What the control was given and when the host's connection closed and
// opened, in one order.
std::vector<std::string> events;

std::string text(const kiv::DispatchValue& value) {
  if (auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
  if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
  return "\"" + std::get<std::string>(value) + "\"";
}

std::string hex(uint32_t id) {
  char buffer[16];
  snprintf(buffer, sizeof buffer, "0x%08X", id);
  return buffer;
}

class RecordingControl : public kiv::DispatchControl {
 public:
  explicit RecordingControl(std::string name) : name_(std::move(name)) {}
  bool PutProperty(uint32_t dispid, const kiv::DispatchValue& value) override {
    events.push_back(name_ + " put(" + hex(dispid) + ", " + text(value) + ")");
    return true;
  }
  bool Invoke(uint32_t dispid) override {
    events.push_back(name_ + " invoke(" + hex(dispid) + ")");
    return true;
  }

 private:
  std::string name_;
};

class RecordingHost : public kivtest::FakeHost {
 public:
  using FakeHost::FakeHost;
  std::string connectSaveClose() override {
    events.push_back("close");
    return "DSN=firma";
  }
  bool connectRestore(const char* saved) override {
    events.push_back(std::string("restore ") + saved);
    return true;
  }
};

}  // namespace

// With fresh settings the import control gets kind, file, flag and the
// definitions file in the user's folder, and runs with the connection closed.
TEST(DataportControl, TheImportIsHandedToItsControlWithTheConnectionClosed) {
  kivtest::TempDir temp;
  RecordingHost host(temp.prefix(), kivtest::programFolder());
  kivtest::writeFile(temp / "user.ini", "[DatenImport]\nDatenquelle=/d/x.mdb\n");
  events.clear();
  kiv::setDispatchControlFactory([](const std::string& name) { return std::make_unique<RecordingControl>(name); });
  {
    kivtest::ScriptedRun run("answer yes number=0\nexpect-text 1002 Access\nclick 1\nclick 2\n");
    EXPECT_EQ(Quelb_Kiv_Import(), 0);
    run.desktop().finish();
  }
  kiv::setDispatchControlFactory(nullptr);
  EXPECT_THAT(events, ElementsAre("QlbDBImp put(0x6803000A, 0)", "QlbDBImp put(0x6803000E, \"/d/x.mdb\")",
                                  "QlbDBImp put(0x68030001, true)",
                                  "QlbDBImp put(0x68030008, \"" + temp / "DBImport.ini" + "\")", "close",
                                  "QlbDBImp invoke(0x60030011)", "restore DSN=firma"));
}
