/*
 * Ties a uniquely named scratch folder to an object's lifetime and reads and writes whole files in
 * binary mode, so bytes come back unchanged. The folder's own read and write go through the free
 * helpers, and the snapshot hashes file contents with the same reader.
 */
#include "kivtest/TempDir.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace kivtest {

namespace fs = std::filesystem;

TempDir::TempDir() {
  // mkdtemp overwrites the six X's in place, so it needs a writable string, which then holds the
  // real name.
  std::string pattern = (fs::temp_directory_path() / "kivtest-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code error;
  fs::remove_all(path_, error);
}

std::string TempDir::write(const std::string& name, const std::string& content) const {
  std::string file = *this / name;
  fs::create_directories(fs::path(file).parent_path());
  writeFile(file, content);
  return file;
}

std::string TempDir::read(const std::string& name) const { return readFile(*this / name); }

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string snapshot(const std::string& folder) {
  std::vector<std::string> lines;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    std::ostringstream listing;
    struct stat info {};
    // lstat describes a link itself, but is_regular_file follows it, so a link to a file also gets
    // its target's content hashed.
    lstat(entry.path().c_str(), &info);
    listing << fs::relative(entry.path(), folder).string() << ' ' << std::oct << info.st_mode << std::dec << ' '
            << info.st_size << ' ' << info.st_mtim.tv_sec << '.' << info.st_mtim.tv_nsec;
    if (entry.is_regular_file()) listing << ' ' << std::hash<std::string>{}(readFile(entry.path().string()));
    lines.push_back(listing.str());
  }
  // The iterator's order is unspecified; sorting makes equal trees give equal texts.
  std::sort(lines.begin(), lines.end());
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

}  // namespace kivtest
