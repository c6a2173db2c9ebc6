// Editing a file at the browser desktop: the page's editor gets the file's
// text; saving writes it (and, in a recorded session, a file beside the
// script that replays the edit), cancelling leaves the file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrowserDesktop.h"
#include "Transcript.h"
#include "kivtest/TempDir.h"

namespace {

using kiv::browser::PageInput;
using ::testing::Contains;
using ::testing::HasSubstr;

TEST(BrowserEdit, SavedTextIsWrittenAndRecordedCancelledLeavesTheFile) {
  kivtest::TempDir temp;
  std::string layout = temp.write("Kunden.001", "[Projekt]\n");
  kiv::browser::PageInputQueue queue;
  std::vector<std::string> published;
  kiv::browser::BrowserDesktop desktop(
      queue, {[&](const std::string& state) { published.push_back(state); }, nlohmann::json::array(), "Firma",
              temp.path(), temp.path() + "/sitzung.kivs"});
  kiv::Transcript::instance().clear();
  struct Case {
    std::vector<PageInput> inputs;
    bool changed;
    std::string text;
  } cases[] = {
      // A click while the editor is open is not taken.
      {{{PageInput::Kind::Step, "click 1", "", 0}, {PageInput::Kind::Edit, "[Projekt]\nFormat=A4 quer\n", "", 1}},
       true, "[Projekt]\nFormat=A4 quer\n"},
      {{{PageInput::Kind::Edit, "", "", 0}}, false, "[Projekt]\nFormat=A4 quer\n"},
      {{{PageInput::Kind::Edit, "[Projekt]\nFormat=A4 quer\n", "", 1}}, false, "[Projekt]\nFormat=A4 quer\n"},
  };
  for (const Case& c : cases) {
    for (const PageInput& input : c.inputs) queue.push(input);
    EXPECT_EQ(desktop.editFile(layout), c.changed);
    EXPECT_EQ(kivtest::readFile(layout), c.text);
  }
  EXPECT_THAT(published, Contains(AllOf(HasSubstr("\"kind\":\"edit\""), HasSubstr("\"text\":\"[Projekt]\\n\""))));
  EXPECT_THAT(published, Contains(HasSubstr("Zuerst die Datei fertig bearbeiten.")));
  EXPECT_THAT(kiv::Transcript::instance().lines(), Contains("file-edited path=" + layout + " changed=yes"));
  EXPECT_EQ(kivtest::readFile(temp.path() + "/sitzung.kivs"),
            "kiv-script 1\nedit-file from=\"sitzung-1.txt\"\nedit-file\nedit-file\n");
  EXPECT_EQ(kivtest::readFile(temp.path() + "/sitzung-1.txt"), "[Projekt]\nFormat=A4 quer\n");
}

}  // namespace
