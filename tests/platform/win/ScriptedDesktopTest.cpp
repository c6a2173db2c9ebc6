/*
 * Checks the desktop that answers a program's requests from a script instead of a person. Each
 * test turns a few steps into a ScriptedDesktop, makes the calls the program would make (message
 * box, printer, file, keys, window polling) and compares the answers. finish() comes last and
 * throws if the script failed or an expected state did not hold. Tests that go through the Win32
 * calls for screen sizes must first install the desktop with setDesktop and remove it again before
 * it is destroyed.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ScriptedDesktop.h"
#include "Transcript.h"
#include "Window.h"

namespace {

kiv::ScriptedDesktop desktopFor(const std::string& steps) {
  return kiv::ScriptedDesktop(kiv::Script::parse("kiv-script 1\n" + steps, "s"));
}

}  // namespace

TEST(ScriptedDesktop, PrinterStepChoosesOrCancelsElseTheDefaultIsTaken) {
  // Printers are counted from 0: index=2 is Tinte and the text "Laser auf lp0" is 1. Cancelling
  // gives -1, and with no step the request's default, 1, is taken.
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
  // A name that is not in the list stops the run; it does not fall back to the default printer.
  kiv::ScriptedDesktop unknown = desktopFor("printer text=Matrix\n");
  EXPECT_THROW(unknown.choosePrinter(request), kiv::ScriptError);
}

TEST(ScriptedDesktop, AfterAnErrorEveryRequestFailsAlike) {
  kiv::ScriptedDesktop desktop = desktopFor("answer yes\n");
  kiv::MessageBoxRequest box;
  box.text = "Fertig.";
  box.kind = 0;  // OK only
  // Stays empty if messageBox does not throw, and the comparison below then fails.
  std::string first;
  try {
    desktop.messageBox(box);
  } catch (const kiv::ScriptError& e) {
    first = e.what();
  }
  EXPECT_EQ(first, "s line 2 (answer yes): message box \"Fertig.\" has no button \"yes\" (buttons ok); active: no window");
  // The error is kept: later calls throw it again with the same text, however often they are made.
  // A caller that swallows the first exception therefore cannot carry on as if nothing had
  // happened.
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
  // mkdtemp writes the real name over the X characters, so this must be an array that can be
  // changed, not a pointer to a literal.
  char folder[] = "/tmp/kiv-files-XXXXXX";
  ASSERT_TRUE(mkdtemp(folder));
  std::string dir = std::string(folder) + "/";
  // Creates an empty file, because a path given for opening has to exist.
  std::fclose(std::fopen((dir + "Journal.l13").c_str(), "w"));
  kiv::FileRequest open{false, dir, "*.l13", "Liste wählen", ""};
  kiv::FileRequest save{true, dir, "Journal.LL", "Datei", ""};
  // A relative path is put behind the folder of the request, and cancelling gives an empty string.
  // A bare file step accepts the proposed name, and so does "defaults on" without any file step.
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
  // rmdir removes only an empty folder, so the file has to go first.
  std::remove((dir + "Journal.l13").c_str());
  rmdir(folder);
}

TEST(ScriptedDesktop, ModifiersStepHoldsKeysUntilTheNextOne) {
  kiv::ScriptedDesktop desktop = desktopFor("modifiers shift ctrl\n");
  // Asked twice because asking must not use the step up: the keys stay down until another
  // modifiers step.
  EXPECT_EQ(desktop.modifierKeys(), kiv::kShiftKey | kiv::kCtrlKey);
  EXPECT_EQ(desktop.modifierKeys(), kiv::kShiftKey | kiv::kCtrlKey);
  desktop.finish();
  // Both steps are taken by the time of the first query, and the later one wins, so no key is
  // held.
  kiv::ScriptedDesktop released = desktopFor("modifiers alt\nmodifiers none\n");
  EXPECT_EQ(released.modifierKeys(), 0);
  // An unknown key, a missing key and cancel=no are refused when the script is parsed, before any
  // desktop exists.
  EXPECT_THROW(kiv::Script::parse("kiv-script 1\nmodifiers meta\n"), kiv::ScriptError);
  EXPECT_THROW(kiv::Script::parse("kiv-script 1\nmodifiers\n"), kiv::ScriptError);
  EXPECT_THROW(kiv::Script::parse("kiv-script 1\nfile cancel=no\n"), kiv::ScriptError);
}

TEST(ScriptedDesktop, EditFileStepPutsItsFilesTextInPlaceOrLeavesTheFile) {
  char folder[] = "/tmp/kiv-edit-XXXXXX";
  ASSERT_TRUE(mkdtemp(folder));
  std::string dir = std::string(folder) + "/";
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before anything reads it.
  auto write = [](const std::string& path, const std::string& text) { std::ofstream(path) << text; };
  auto read = [](const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
  };
  write(dir + "neu.txt", "neu\n");
  write(dir + "script.kivs", "kiv-script 1\nedit-file from=neu.txt\nedit-file from=neu.txt\nedit-file\n");
  // The return value says whether the content changed, not whether a step ran. The first step
  // turns "alt" into "neu" and gives true, the second puts the same text there again and gives
  // false, and the third names no file and leaves the text alone.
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
  // None of the three calls above, failed or answered by default, has touched the file.
  EXPECT_EQ(read(dir + "layout.l13"), "neu\n");
  for (const char* name : {"neu.txt", "script.kivs", "layout.l13"}) std::remove((dir + name).c_str());
  rmdir(folder);
}

TEST(ScriptedDesktop, ScreenLineFixesWhatTheProgramMeasures) {
  struct Case {
    const char* screen;
    int metrics[4];  // SM_CXSCREEN, SM_CYSCREEN, SM_CXFULLSCREEN, SM_CYFULLSCREEN
    // The width of a base unit is in the low word and the height in the high word.
    LONG baseUnits;
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height. With 8 by 16, x 10 gives 10 * 8 / 4 = 20 and y 20 gives 20 * 16 / 8 = 40; with 6 by
    // 12, x 50 gives 50 * 6 / 4 = 75 and y 20 gives 30.
    RECT dialog;     // {10, 10, 50, 20} in dialog units
  } cases[] = {
      {"", {1024, 768, 1024, 721}, MAKELONG(8, 16), {20, 20, 100, 40}},
      {"screen work-height=740\n", {1024, 768, 1024, 740}, MAKELONG(8, 16), {20, 20, 100, 40}},
      {"screen width=800 height=600 work-width=800 work-height=580 base-x=6 base-y=12\n", {800, 600, 800, 580},
       MAKELONG(6, 12), {15, 15, 75, 30}},
  };
  for (const Case& c : cases) {
    kiv::ScriptedDesktop desktop = desktopFor(c.screen);
    kiv::setDesktop(&desktop);
    // All values are fetched while the script's desktop is installed and compared after it is
    // removed, so that the last query of the base units can show the normal 8 by 16 again.
    const int asked[] = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                         GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN)};
    const LONG baseUnits = GetDialogBaseUnits();
    RECT r{10, 10, 50, 20};
    MapDialogRect(nullptr, &r);
    kiv::setDesktop(nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(asked[i], c.metrics[i]) << c.screen << " metric " << i;
    EXPECT_EQ(baseUnits, c.baseUnits) << c.screen;
    EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(8, 16)) << "without the script's desktop";
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}),
              (std::vector<LONG>{c.dialog.left, c.dialog.top, c.dialog.right, c.dialog.bottom}))
        << c.screen;
  }
}

TEST(ScriptedDesktop, ShowPlaceWritesWhereTheActiveWindowIsAndWhetherItStaysOnTop) {
  HWND w = CreateWindowEx(0, "Static", "", WS_POPUP | WS_VISIBLE, 30, 40, 200, 100, nullptr, nullptr, nullptr, nullptr);
  // The transcript is one shared instance, so lines from earlier tests would otherwise be counted
  // here.
  kiv::Transcript::instance().clear();
  kiv::ScriptedDesktop desktop = desktopFor("show-place\nshow-place\n");
  desktop.poll(w);  // not while the program works
  EXPECT_TRUE(kiv::Transcript::instance().lines().empty());
  // With both flags set the four zeros are ignored, and only the topmost state changes.
  SetWindowPos(w, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_THROW(desktop.waitForInput(w), kiv::ScriptError);  // both taken, then the script has ended
  // Now the position counts and the size is kept: the window goes to 5, 6, and its right and lower
  // edges to 5 + 200 and 6 + 100. The lines already written keep the old place.
  SetWindowPos(w, HWND_NOTOPMOST, 5, 6, 0, 0, SWP_NOSIZE);
  const std::vector<std::string> lines = kiv::Transcript::instance().lines();
  // More lines may follow the two places, so only the first two are compared.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 2),
            (std::vector<std::string>{"place id=0 x=30 y=40 width=200 height=100 topmost=yes",
                                      "place id=0 x=30 y=40 width=200 height=100 topmost=yes"}));
  RECT r{};
  GetWindowRect(w, &r);
  EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{5, 6, 205, 106}));
  DestroyWindow(w);
}

TEST(ScriptedDesktop, ExpectStateChecksWhatAPersonSeesOfAControl) {
  HWND w = CreateWindowEx(0, "Static", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  // For a child window the menu argument carries the control id. The id is widened to pointer size
  // before it is cast to a handle.
  auto child = [&](int id, DWORD style) {
    return CreateWindowEx(0, "Button", "", WS_CHILD | style, 0, 0, 10, 10, w,
                          reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
  };
  child(1, WS_VISIBLE | BS_AUTOCHECKBOX);
  // Without WS_VISIBLE this control is hidden, and it is also disabled and never checked, so it is
  // the opposite of control 1 in all three respects.
  child(2, BS_AUTORADIOBUTTON | WS_DISABLED);
  CheckDlgButton(w, 1, BST_CHECKED);
  struct Case {
    const char* step;
    bool holds;
  } cases[] = {
      {"expect-state 1 shown", true},     {"expect-state 1 checked", true},   {"expect-state 1 enabled", true},
      {"expect-state 2 hidden", true},    {"expect-state 2 unchecked", true}, {"expect-state 2 disabled", true},
      {"expect-state 1 hidden", false},   {"expect-state 1 unchecked", false}, {"expect-state 2 shown", false},
  };
  for (const Case& c : cases) {
    kiv::ScriptedDesktop desktop = desktopFor(std::string(c.step) + "\n");
    // poll() returns quietly even when the state does not hold; it is finish() that throws then.
    desktop.poll(w);
    if (c.holds) {
      EXPECT_NO_THROW(desktop.finish()) << c.step;
    } else {
      EXPECT_THROW(desktop.finish(), kiv::ScriptError) << c.step;
    }
  }
  ShowWindow(w, SW_HIDE);  // a control of a hidden window is not shown either
  // Control 1 still has its own WS_VISIBLE style, so the check must take the state of its parent
  // into account.
  kiv::ScriptedDesktop desktop = desktopFor("expect-state 1 hidden\n");
  desktop.poll(w);
  EXPECT_NO_THROW(desktop.finish());
  DestroyWindow(w);
}
