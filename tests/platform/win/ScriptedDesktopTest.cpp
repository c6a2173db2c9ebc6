#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ScriptedDesktop.h"

namespace {

kiv::ScriptedDesktop desktopFor(const std::string& steps) {
  return kiv::ScriptedDesktop(kiv::Script::parse("kiv-script 1\n" + steps, "s"));
}

}  // namespace

TEST(ScriptedDesktop, PrinterStepChoosesOrCancelsElseTheDefaultIsTaken) {
  kiv::PrinterRequest request{{"PDF auf Firma", "Laser auf lp0", "Tinte auf lp1"}, 0, 1};
  struct Case {
    const char* steps;
    int chosen;
  } cases[] = {
      {"printer index=2\n", 2},
      {"printer text=\"Laser auf lp0\"\n", 1},
      {"printer cancel=yes\n", -1},
      {"", 1},
  };
  for (const Case& c : cases) {
    kiv::ScriptedDesktop desktop = desktopFor(c.steps);
    EXPECT_EQ(desktop.choosePrinter(request), c.chosen) << c.steps;
    desktop.finish();
  }
  kiv::ScriptedDesktop unknown = desktopFor("printer text=Matrix\n");
  EXPECT_THROW(unknown.choosePrinter(request), kiv::ScriptError);
}

TEST(ScriptedDesktop, AfterAnErrorEveryRequestFailsAlike) {
  kiv::ScriptedDesktop desktop = desktopFor("answer yes\n");
  kiv::MessageBoxRequest box;
  box.text = "Fertig.";
  box.kind = 0;  // OK only
  std::string first;
  try {
    desktop.messageBox(box);
  } catch (const kiv::ScriptError& e) {
    first = e.what();
  }
  EXPECT_EQ(first, "s line 2 (answer yes): message box \"Fertig.\" has no button \"yes\" (buttons ok); active: no window");
  for (int i = 0; i < 2; ++i) {
    try {
      desktop.poll(nullptr);
      ADD_FAILURE();
    } catch (const kiv::ScriptError& e) {
      EXPECT_EQ(e.what(), first);
    }
  }
  EXPECT_THROW(desktop.waitForInput(nullptr), kiv::ScriptError);
  EXPECT_THROW(desktop.finish(), kiv::ScriptError);
}

TEST(ScriptedDesktop, FileStepAnswersTheFileDialogElseOnlyDefaultsTakeTheProposal) {
  char folder[] = "/tmp/kiv-files-XXXXXX";
  ASSERT_TRUE(mkdtemp(folder));
  std::string dir = std::string(folder) + "/";
  std::fclose(std::fopen((dir + "Journal.l13").c_str(), "w"));
  kiv::FileRequest open{false, dir, "*.l13", "Liste wählen", ""};
  kiv::FileRequest save{true, dir, "Journal.LL", "Datei", ""};
  struct Case {
    const char* steps;
    const kiv::FileRequest* request;
    std::string answer;
  } cases[] = {
      {"file path=Journal.l13\n", &open, dir + "Journal.l13"},
      {"file cancel=yes\n", &open, ""},
      {"file\n", &save, dir + "Journal.LL"},
      {"defaults on\n", &save, dir + "Journal.LL"},
  };
  for (const Case& c : cases) {
    kiv::ScriptedDesktop desktop = desktopFor(c.steps);
    EXPECT_EQ(desktop.chooseFile(*c.request), c.answer) << c.steps;
    desktop.finish();
  }
  // Unanswered, or a file to open that is not there, stops the run.
  kiv::ScriptedDesktop none = desktopFor("");
  EXPECT_THROW(none.chooseFile(open), kiv::ScriptError);
  kiv::ScriptedDesktop missing = desktopFor("file path=Fehlt.l13\n");
  EXPECT_THROW(missing.chooseFile(open), kiv::ScriptError);
  std::remove((dir + "Journal.l13").c_str());
  rmdir(folder);
}

TEST(ScriptedDesktop, ModifiersStepHoldsKeysUntilTheNextOne) {
  kiv::ScriptedDesktop desktop = desktopFor("modifiers shift ctrl\n");
  EXPECT_EQ(desktop.modifierKeys(), kiv::kShiftKey | kiv::kCtrlKey);
  EXPECT_EQ(desktop.modifierKeys(), kiv::kShiftKey | kiv::kCtrlKey);
  desktop.finish();
  kiv::ScriptedDesktop released = desktopFor("modifiers alt\nmodifiers none\n");
  EXPECT_EQ(released.modifierKeys(), 0);
  EXPECT_THROW(kiv::Script::parse("kiv-script 1\nmodifiers meta\n"), kiv::ScriptError);
  EXPECT_THROW(kiv::Script::parse("kiv-script 1\nmodifiers\n"), kiv::ScriptError);
  EXPECT_THROW(kiv::Script::parse("kiv-script 1\nfile cancel=no\n"), kiv::ScriptError);
}

TEST(ScriptedDesktop, EditFileStepPutsItsFilesTextInPlaceOrLeavesTheFile) {
  char folder[] = "/tmp/kiv-edit-XXXXXX";
  ASSERT_TRUE(mkdtemp(folder));
  std::string dir = std::string(folder) + "/";
  auto write = [](const std::string& path, const std::string& text) { std::ofstream(path) << text; };
  auto read = [](const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
  };
  write(dir + "neu.txt", "neu\n");
  write(dir + "script.kivs", "kiv-script 1\nedit-file from=neu.txt\nedit-file from=neu.txt\nedit-file\n");
  struct Case {
    bool changed;
    const char* text;
  } cases[] = {{true, "neu\n"}, {false, "neu\n"}, {false, "neu\n"}};
  write(dir + "layout.l13", "alt\n");
  // A relative name starts from the script's folder.
  kiv::ScriptedDesktop desktop(kiv::Script::load(dir + "script.kivs"));
  for (const Case& c : cases) {
    EXPECT_EQ(desktop.editFile(dir + "layout.l13"), c.changed);
    EXPECT_EQ(read(dir + "layout.l13"), c.text);
  }
  desktop.finish();
  // Unanswered it stops the run unless defaults are on; a missing file to take is an error.
  EXPECT_THROW(desktopFor("").editFile(dir + "layout.l13"), kiv::ScriptError);
  EXPECT_FALSE(desktopFor("defaults on\n").editFile(dir + "layout.l13"));
  EXPECT_THROW(desktopFor("edit-file from=/nonexistent/x\n").editFile(dir + "layout.l13"), kiv::ScriptError);
  EXPECT_EQ(read(dir + "layout.l13"), "neu\n");
  for (const char* name : {"neu.txt", "script.kivs", "layout.l13"}) std::remove((dir + name).c_str());
  rmdir(folder);
}
