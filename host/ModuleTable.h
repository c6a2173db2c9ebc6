#pragma once
// The module table: which library and entry serve an application module id,
// and with how many values the entry is called. Each deliverable brings its
// own file data/modules/<Library>.tsv; the host reads every file of the
// folder, so adding a library needs no shared edit.
#include <cstdint>
#include <string>
#include <vector>

namespace kivhost {

struct ModuleRecord {
  int32_t id = 0;
  std::string library;        // as the build target; the file is lib<library>.so
  std::string entry;          // exported symbol
  std::string name;           // German display name
  // How many of the host's two values (launch parameter, second value) the
  // entry is called with: the table's fifth field, the launch parameter only
  // when it has none.
  static constexpr int defaultValues = 1;
  int values = defaultValues;
  // A start-up query: when a company session starts, the host asks the
  // library's Init which module to open (the table's sixth field "start").
  bool startQuery = false;
  std::string libraryFolder;  // where lib<library>.so is looked for, ending in '/'
  std::string origin;         // "file:line", for messages
  std::string libraryPath() const { return libraryFolder + "lib" + library + ".so"; }
};

// One folder of table files and the folder its libraries live in.
struct ModuleSource {
  std::string tableFolder;
  std::string libraryFolder;
  bool required = true;  // a missing folder is an error, not an empty table
  // Its modules take the place of those the sources before give under the
  // same id (a test's stand-in for a module of the program).
  bool replaces = false;
};

// Library and entry names end up in a file name and a symbol lookup: only
// letters, digits and '_' pass, so no table line or argument points elsewhere.
bool isPlainName(const std::string& text);

class ModuleTable {
 public:
  // Reads every *.tsv file of each source, in name order. A malformed line or
  // an id given twice within the sources that replace nothing is a HostError
  // naming the file and line.
  static ModuleTable read(const std::vector<ModuleSource>& sources);

  // The program's own table, and the test modules that KIV_EXTRA_MODULES names.
  static std::vector<ModuleSource> standardSources(const std::string& programFolder);

  const ModuleRecord* find(int32_t id) const;
  const std::vector<ModuleRecord>& records() const { return records_; }  // by id
  // Where lib<library>.so is, by the folders the table came from; empty when nowhere.
  std::string findLibrary(const std::string& library) const;

 private:
  std::vector<ModuleRecord> records_;
  std::vector<std::string> libraryFolders_;
};

}  // namespace kivhost
