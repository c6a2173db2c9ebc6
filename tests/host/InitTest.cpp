// kivhost init as a person uses it: a new company folder, and never a second
// one over an existing folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "kivtest/kivtest.h"

namespace fs = std::filesystem;
using kivtest::runKivhost;
using kivtest::TempDir;

namespace {

// Drops the file type and keeps the permission bits with setuid, setgid and sticky: a folder of
// mode 040700 gives 0700. For a path that does not exist info stays zeroed and the result is 0.
mode_t modeOf(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

// Nothing of a half-built folder may stay beside the target.
std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// Checks the parts init creates and then starts a module, as files that merely exist would not
// show that the company can be used.
TEST(Init, CreatesCompanyFolderThatRunAccepts) {
  TempDir temp;
  std::string company = temp / "firma";
  auto init = runKivhost({"init", company});
  ASSERT_EQ(init.status, 0) << init.err;
  for (const char* file : {"kiv.db", "user.ini", "app.ini"})
    EXPECT_TRUE(fs::is_regular_file(company + "/" + file)) << file;
  EXPECT_TRUE(fs::is_directory(company + "/output"));
  // The work folder is open to its owner alone.
  EXPECT_EQ(modeOf(company + "/work"), 0700u);
  // The company folder must be the only entry; a leftover from building it would be a second name.
  EXPECT_EQ(namesIn(temp.path()), std::vector<std::string>{"firma"});

  auto run = runKivhost({"run", company, "90001"});
  EXPECT_EQ(run.status, 0) << run.err;
}

// Covers a path whose parents are missing and a folder that exists but is empty. Making "leer"
// again in the second pass does no harm, since create_directories accepts an existing folder.
TEST(Init, CreatesMissingParentsAndUsesAnEmptyFolder) {
  TempDir temp;
  for (std::string company : {temp / "neu/unter/firma", temp / "leer"}) {
    fs::create_directories(temp / "leer");
    // The slash at the end, as shell completion adds it, must not change the result.
    auto init = runKivhost({"init", company + "/"});
    ASSERT_EQ(init.status, 0) << company << ": " << init.err;
    EXPECT_TRUE(fs::is_regular_file(company + "/kiv.db")) << company;
  }
}

// Refusal is checked twice: by status 3 with a message for the cause, and by a snapshot that must
// stay the same down to the time stamps.
TEST(Init, RefusesAnExistingFolderAndLosesNothing) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas can capture nothing and get the target as an
    // argument.
    void (*prepare)(const std::string& target);
    const char* message;
  };
  const Case cases[] = {
      {"company", [](const std::string& t) { ASSERT_EQ(runKivhost({"init", t}).status, 0);
                                             // Gives the company a setting of its own, so that a
                                             // second init writing its defaults again would be
                                             // noticed.
                                             kivtest::writeFile(t + "/app.ini", "[Produkt]\nName=Eigene Einstellung\n"); },
       "schon ein Firmenordner"},
      {"folder with a file", [](const std::string& t) { fs::create_directory(t);
                                                        kivtest::writeFile(t + "/brief.txt", "wichtig"); },
       "nicht leer"},
      {"plain file", [](const std::string& t) { kivtest::writeFile(t, "keine Firma"); }, "kein Ordner"},
  };
  for (const Case& c : cases) {
    TempDir temp;
    std::string target = temp / "firma";
    c.prepare(target);
    std::string before = kivtest::snapshot(temp.path());

    auto init = runKivhost({"init", target});
    EXPECT_EQ(init.status, 3) << c.what;
    EXPECT_NE(init.err.find(c.message), std::string::npos) << c.what << ": " << init.err;
    EXPECT_EQ(kivtest::snapshot(temp.path()), before) << c.what;
  }
}
