// A message file edited by a translator cannot crash a run: a posting run
// with a stray "%" or a "%s" where the run passes a number goes on, shows
// the text as it stands and reports it once as an internal error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "PostrunTesting.h"

namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The program folder with its own copy of the data folder, whose message 10
// of the posting run's set reads `line`.
class ProgramWithMessage {
 public:
  explicit ProgramWithMessage(const std::string& line) {
    for (const auto& entry : fs::directory_iterator(kivtest::programFolder())) {
      const fs::path target = fs::path(folder_.path()) / entry.path().filename();
      if (entry.path().filename() == "data")
        fs::copy(entry.path(), target, fs::copy_options::recursive);
      else
        fs::create_symlink(entry.path(), target);
    }
    const std::string file = folder_ / "data/messages/POSTRUN.msg";
    std::istringstream in(kivtest::readFile(file));
    std::string edited;
    for (std::string l; std::getline(in, l);) edited += (l.rfind("10\t", 0) == 0 ? line : l) + "\n";
    kivtest::writeFile(file, edited);
  }
  const std::string& path() const { return folder_.path(); }

 private:
  kivtest::TempDir folder_;
};

struct TextCase {
  const char* name;
  const char* line;
  const char* shown;
};

class MessageTextsRun : public ::testing::TestWithParam<TextCase> {};

TEST_P(MessageTextsRun, ATextThatDoesNotFitIsShownAsItStandsAndReportedOnce) {
  postruntest::Firma firma;
  ProgramWithMessage program(GetParam().line);
  const kivtest::RunResult lauf =
      kivtest::ModuleRun(firma, 10058)
          .environment("KIV_PROGRAM_DIR", program.path())
          .script({postruntest::periodeStarten(7),
                   {"the box of the empty period", {"answer ok set=POSTRUN number=10 text=\"" + std::string(GetParam().shown) + "\""}},
                   {"main dialog cancelled", {"expect-window 10601", "click 2"}}})
          .run();
  EXPECT_EQ(lauf.status, 0) << lauf;
  std::vector<std::string> errors;
  for (const std::string& line : lauf.lines)
    if (line.starts_with("internal-error ")) errors.push_back(line);
  ASSERT_EQ(errors.size(), 1u) << lauf;
  EXPECT_THAT(errors[0], HasSubstr("Meldung 10 (Meldungsgruppe POSTRUN)"));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MessageTextsRun,
    ::testing::Values(TextCase{"StrayPercent", "10\ti\tok\tZu 100 % nichts in Periode %d, 100 %n wirklich.",
                               "Zu 100 % nichts in Periode 7, 100 %n wirklich."},
                      TextCase{"TextForANumber", "10\ti\tok\tIn der Periode %s sind keine Buchungen.",
                               "In der Periode %s sind keine Buchungen."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
