// A message file edited by a translator cannot crash a run: a posting run
// with a stray "%" or a "%s" where the run passes a number goes on, shows
// the text as it stands and reports it once as an internal error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "PostrunCompany.h"

namespace {

namespace fs = std::filesystem;

// The program folder with its own copy of the message files.
class ProgramWithMessages {
 public:
  ProgramWithMessages() {
    for (const auto& entry : fs::directory_iterator(KIV_PROGRAM_DIR)) {
      if (entry.path().filename() == "data")
        fs::copy(entry.path(), fs::path(folder_.path()) / "data", fs::copy_options::recursive);
      else
        fs::create_symlink(entry.path(), fs::path(folder_.path()) / entry.path().filename());
    }
  }
  const std::string& path() const { return folder_.path(); }

 private:
  kivtest::TempFolder folder_;
};

struct TextCase {
  const char* name;
  const char* line;  // replaces message 10, shown with the period
  const char* shown;
};

class MessageTextsRun : public ::testing::TestWithParam<TextCase> {};

TEST_P(MessageTextsRun, ATextThatDoesNotFitIsShownAsItStandsAndReportedOnce) {
  PostrunCompany firma;
  const std::string original = kivtest::readFile(std::string(KIV_PROGRAM_DIR) + "/data/messages/POSTRUN.msg");
  ProgramWithMessages program;
  std::string edited;
  std::istringstream in(original);
  for (std::string line; std::getline(in, line);) edited += (line.rfind("10\t", 0) == 0 ? GetParam().line : line) + "\n";
  kivtest::writeFile(program.path() + "/data/messages/POSTRUN.msg", edited);
  const std::string script = firma.folder() + "/../leer.kivs";
  kivtest::writeFile(script, std::string("kiv-script 1\nexpect-window 10601\nset 1001 7\nclick 14\n"
                                         "answer ok set=POSTRUN number=10 text=\"") +
                                 GetParam().shown + "\"\nexpect-window 10601\nclick 2\n");
  auto result = kivtest::runKivhost({"run", firma.folder(), "10058", "--script", script, "--today", "2024-03-15"},
                                    {{"KIV_PROGRAM_DIR", program.path()}});
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  size_t errors = 0;
  for (const std::string& line : result.lines())
    if (line.rfind("internal-error ", 0) == 0) ++errors;
  EXPECT_EQ(errors, 1u) << result.out;
  EXPECT_TRUE(contains(result.out, "Meldung 10 (Meldungsgruppe POSTRUN)")) << result.out;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MessageTextsRun,
    ::testing::Values(TextCase{"StrayPercent", "10\ti\tok\tZu 100 % nichts in Periode %d, 100 %n wirklich.",
                               "Zu 100 % nichts in Periode 7, 100 %n wirklich."},
                      TextCase{"TextForANumber", "10\ti\tok\tIn der Periode %s sind keine Buchungen.",
                               "In der Periode %s sind keine Buchungen."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
