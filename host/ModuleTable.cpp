/*
 * Builds one list of modules, sorted by id, out of the tab-separated files of several folders. The
 * sources are read in turn: their lines become records that carry their library folder and origin,
 * and a source that replaces first removes the records already collected under its ids. One last
 * sort and duplicate check covers the whole list, and find relies on that order for its binary
 * search. The library folders are kept apart in source order for findLibrary, which does not look
 * at the records.
 */
#include "ModuleTable.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "HostError.h"
#include "Integer.h"
#include "TextLines.h"

namespace kivhost {

namespace fs = std::filesystem;

bool isPlainName(const std::string& text) {
  if (text.empty()) return false;
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

namespace {

// Empty fields are kept, since readFile counts them: "7\tLib\tRun\tName\t" gives five fields, and
// the empty fifth one is then refused as a number of values.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    fields.push_back(line.substr(start, tab - start));
  fields.push_back(line.substr(start));
  return fields;
}

[[noreturn]] void fail(const std::string& origin, const std::string& what) {
  throw HostError(exitFailed, "Modultabelle " + origin + ": " + what);
}

void readFile(const fs::path& file, const std::string& libraryFolder, std::vector<ModuleRecord>& out) {
  std::optional<std::vector<std::string>> lines = kiv::readTextLines(file.string());
  if (!lines) throw HostError(exitFailed, "Modultabelle " + file.string() + " kann nicht gelesen werden.");
  for (size_t number = 1; number <= lines->size(); ++number) {
    const std::string& line = (*lines)[number - 1];
    if (line.empty() || line[0] == '#') continue;
    std::string origin = file.string() + ":" + std::to_string(number);
    std::vector<std::string> fields = splitTabs(line);
    if (fields.size() < 4 || fields.size() > 6)
      fail(origin, "erwartet vier bis sechs durch Tabulator getrennte Felder (Modulnummer, Bibliothek, Einsprung, Name"
                   "[, Werte[, start]]), gefunden " + std::to_string(fields.size()) + ".");
    std::optional<int32_t> id = parseModuleId(fields[0]);
    if (!id) fail(origin, "\"" + fields[0] + "\" ist keine Modulnummer.");
    if (!isPlainName(fields[1])) fail(origin, "\"" + fields[1] + "\" ist kein Bibliotheksname.");
    if (!isPlainName(fields[2])) fail(origin, "\"" + fields[2] + "\" ist kein Einsprungname.");
    if (fields[3].empty()) fail(origin, "der Name des Moduls fehlt.");
    int values = ModuleRecord::defaultValues;
    if (fields.size() >= 5) {
      if (fields[4].size() != 1 || fields[4][0] < '0' || fields[4][0] > '2')
        fail(origin, "\"" + fields[4] + "\" ist keine Zahl der Werte (0, 1 oder 2).");
      values = fields[4][0] - '0';
    }
    if (fields.size() == 6 && fields[5] != "start")
      fail(origin, "\"" + fields[5] + "\" im sechsten Feld: dort steht nur \"start\" (eine Startabfrage).");
    out.push_back({*id, fields[1], fields[2], fields[3], values, fields.size() == 6, libraryFolder, origin});
  }
}

}  // namespace

namespace {

void sortAndCheck(std::vector<ModuleRecord>& records) {
  // The stable sort leaves equal ids in reading order, so the message blames the later line and
  // names the earlier one as the place where the id already stands.
  std::stable_sort(records.begin(), records.end(),
                   [](const ModuleRecord& a, const ModuleRecord& b) { return a.id < b.id; });
  for (size_t i = 1; i < records.size(); ++i)
    if (records[i].id == records[i - 1].id)
      fail(records[i].origin,
           "Modulnummer " + std::to_string(records[i].id) + " steht schon in " + records[i - 1].origin + ".");
}

}  // namespace

ModuleTable ModuleTable::read(const std::vector<ModuleSource>& sources) {
  ModuleTable table;
  for (const ModuleSource& source : sources) {
    std::error_code error;
    // Noted before the folder test, so findLibrary also searches a program folder that has no
    // table folder yet.
    table.libraryFolders_.push_back(source.libraryFolder);
    if (!source.required && !fs::exists(source.tableFolder, error)) continue;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(source.tableFolder, error))
      if (entry.path().extension() == ".tsv") files.push_back(entry.path());
    if (error)
      throw HostError(exitFailed, "Der Ordner der Modultabelle " + source.tableFolder +
                                      " kann nicht gelesen werden: " + error.message() + ".");
    // A directory_iterator gives its entries in no specified order; sorting fixes which of two
    // files with the same id is reported.
    std::sort(files.begin(), files.end());
    std::vector<ModuleRecord> records;
    for (const fs::path& file : files) readFile(file, source.libraryFolder, records);
    if (source.replaces) {
      // binary_search needs the new records in id order, and an id given twice inside the
      // replacing source is refused here. With 5 and 9 known and 9 and 12 new, the old 9 goes and
      // the list ends as 5, 9, 12.
      sortAndCheck(records);
      std::erase_if(table.records_, [&](const ModuleRecord& known) {
        return std::binary_search(records.begin(), records.end(), known,
                                  [](const ModuleRecord& a, const ModuleRecord& b) { return a.id < b.id; });
      });
    }
    table.records_.insert(table.records_.end(), records.begin(), records.end());
  }
  sortAndCheck(table.records_);
  return table;
}

std::vector<ModuleSource> ModuleTable::standardSources(const std::string& programFolder) {
  // A program folder without any deliverable has no table folder yet.
  std::vector<ModuleSource> sources{{programFolder + "data/modules", programFolder, false}};
  // Test modules never ship: only a test run names their folder, which holds
  // their table files and their libraries together.
  if (const char* extra = std::getenv("KIV_EXTRA_MODULES"); extra && *extra) {
    std::string folder = extra;
    // Paths are built by plain joining, with "lib" directly after the folder, so the '/' must be
    // there.
    if (folder.back() != '/') folder += '/';
    sources.push_back({folder, folder, true, true});
  }
  return sources;
}

const ModuleRecord* ModuleTable::find(int32_t id) const {
  // lower_bound stops at the first id not below the wanted one, which may be a larger id, hence
  // the equality test: with 5 and 9 in the table, a search for 7 lands on 9 and returns null.
  auto at = std::lower_bound(records_.begin(), records_.end(), id,
                             [](const ModuleRecord& r, int32_t wanted) { return r.id < wanted; });
  return at != records_.end() && at->id == id ? &*at : nullptr;
}

std::string ModuleTable::findLibrary(const std::string& library) const {
  std::error_code error;
  // The first folder that has the file wins; with the standard sources that is the program folder
  // before the test modules' folder.
  for (const std::string& folder : libraryFolders_)
    if (std::string path = folder + "lib" + library + ".so"; fs::is_regular_file(path, error)) return path;
  return {};
}

}  // namespace kivhost
