#pragma once
// Scratch space for a test: a fresh folder that is removed with everything in
// it when the object goes, and whole-file reads and writes.
//
//   kivtest::TempDir temp;
//   std::string file = temp.write("lauf.kivs", "kiv-script 1\n");
//   EXPECT_EQ(kivtest::readFile(file), "kiv-script 1\n");
#include <string>

namespace kivtest {

class TempDir {
 public:
  TempDir();  // under the system's temporary folder; throws when none can be made
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }  // without a trailing '/'
  // The path with a trailing '/', as the runtime's folders are given.
  std::string prefix() const { return path_ + "/"; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  // Writes the file (folders on the way are made) and returns its path.
  std::string write(const std::string& name, const std::string& content) const;
  std::string read(const std::string& name) const;

 private:
  std::string path_;
};

// The whole file; "" when it cannot be read.
std::string readFile(const std::string& path);
// Replaces the file; throws when it cannot be written.
void writeFile(const std::string& path, const std::string& text);

// Every file and folder below `folder` with its kind, size, mode, time and
// content, one line each, so that two snapshots differ when anything changed.
std::string snapshot(const std::string& folder);

}  // namespace kivtest
