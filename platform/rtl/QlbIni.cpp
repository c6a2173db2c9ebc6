/*
 * Reads a settings file into its lines plus an index of sections and keys, and writes a change by
 * editing a copy of the lines and replacing the whole file. Lookups go through document(), which
 * loads again when the file's stamp differs from that of the held copy. Loaded documents are
 * shared through a cache by path and stay unaltered, so several QlbIni objects can hold the same
 * one. ReadStr also fills the value buffer that GetToken walks, so another ReadStr in the middle
 * of a token loop restarts it on the new value.
 */
#include "QlbIni.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <string_view>
#include <vector>

#include "AppServices.h"
#include "InternalError.h"
#include "Lfn.h"
#include "NumberText.h"
#include "TextCase.h"
#include "TextLines.h"
#include "Utf8.h"
#include "Wildcard.h"

struct IniDocument {
  struct Entry {
    std::string key, value;
    // Index into IniDocument::lines, which lets WriteStr replace or remove exactly this line.
    size_t line;
  };
  struct Section {
    std::string name;
    size_t line;
    std::vector<Entry> entries;
  };
  // Identity of the file as last read. Device and inode notice a file replaced by another one,
  // size and time a file changed in place. Two missing files compare equal.
  struct Stamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const Stamp& o) const {
      return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
             modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
  };

  std::vector<std::string> lines;  // as in the file, for writing it back
  std::vector<Section> sections;   // first occurrence of each name, in file order
  Stamp stamp;

  const Section* section(std::string_view name) const {
    for (const auto& s : sections)
      if (kiv::equalNoCase(s.name, name)) return &s;
    return nullptr;
  }
};

namespace {

std::string sectionName(const char* section) {
  std::string_view s = kiv::trimView(section ? section : "");
  // Takes "[ Name ]" and "Name" alike, so callers may pass the header as it stands in the file.
  if (s.size() >= 2 && s.front() == '[' && s.back() == ']') s = kiv::trimView(s.substr(1, s.size() - 2));
  return std::string(s);
}

// Builds the index over the lines without changing them; comments, blank lines and lines that fit
// no rule stay in the list and survive a rewrite.
IniDocument parse(std::vector<std::string> lines) {
  IniDocument doc;
  doc.lines = std::move(lines);
  IniDocument::Section* current = nullptr;
  for (size_t i = 0; i < doc.lines.size(); ++i) {
    std::string_view line = kiv::trimView(doc.lines[i]);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      size_t close = line.find(']');
      // The name ends at the first "]"; without one, the rest of the line is the name. "[ A ] x"
      // gives "A".
      std::string name(kiv::trimView(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
      const IniDocument::Section* seen = doc.section(name);
      // A section written twice reads as its first occurrence, as the desktop's
      // settings functions did.
      if (seen) {
        // With no current section, the entries below the repeated header are skipped until the
        // next new section.
        current = nullptr;
      } else {
        doc.sections.push_back({name, i, {}});
        // Taken afresh after the push_back, which may move the sections and leave an older pointer
        // dangling.
        current = &doc.sections.back();
      }
      continue;
    }
    size_t eq = line.find('=');
    if (!current || eq == std::string_view::npos) continue;
    std::string key(kiv::trimView(line.substr(0, eq)));
    std::string_view value = kiv::trimView(line.substr(eq + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // The first of several equal keys counts; later ones get no entry but keep their line.
    bool known = false;
    for (const auto& e : current->entries) known = known || kiv::equalNoCase(e.key, key);
    if (!known) current->entries.push_back({key, std::string(value), i});
  }
  return doc;
}

IniDocument::Stamp stampOf(const std::string& path) {
  IniDocument::Stamp s;
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return s;
  s.exists = true;
  s.device = st.st_dev;
  s.inode = st.st_ino;
  s.size = st.st_size;
  s.modified = st.st_mtim;
  return s;
}

// One cache for all QlbIni objects, keyed by the resolved path.
std::map<std::string, std::shared_ptr<const IniDocument>>& cache() {
  static std::map<std::string, std::shared_ptr<const IniDocument>> c;
  return c;
}

// Gives the cached document while its stamp still matches, else reads the file anew. A missing or
// unreadable file gives an empty document, not null.
std::shared_ptr<const IniDocument> load(const std::string& path) {
  // Taken before the reading: if the file changes in between, the document carries the older stamp
  // and the next check loads it again.
  IniDocument::Stamp stamp = stampOf(path);
  auto& cached = cache()[path];
  if (cached && cached->stamp == stamp) return cached;
  std::vector<std::string> lines;
  if (stamp.exists) lines = kiv::readTextLines(path).value_or(std::vector<std::string>{});
  auto doc = std::make_shared<IniDocument>(parse(std::move(lines)));
  doc->stamp = stamp;
  // Only the cache entry is exchanged; objects still holding the former document keep it alive.
  cached = doc;
  return doc;
}

std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Turns the given name into a path. Backslashes become slashes, an absolute name is looked up in
// its own folder only, and other names go through the folders of the kind in order.
std::string resolve(std::string name, int kind) {
  for (char& c : name)
    if (c == '\\') c = '/';
  kiv::HostServices* host = kiv::hostServices();
  if (name.empty()) {
    if (kind == QlbIni::kUserSettings) return Qlb_IniUserPath();
    if (kind == QlbIni::kProgramSettings) return host ? host->appIniPath() : std::string();
    return std::string();
  }
  if (name[0] == '/') {
    std::string folder = folderOf(name);
    std::string found = kiv::findNameNoCase(folder, name.substr(folder.size()));
    return found.empty() ? name : folder + found;
  }
  std::vector<std::string> folders;
  if (kind == QlbIni::kUserSettings) folders = {folderOf(Qlb_IniUserPath()), Qlb_AppDataPath()};
  else if (kind == QlbIni::kJoinFile) folders = {Qlb_AppDataPath(), kiv::programFolder() + "data/forms/"};
  else folders = {Qlb_AppDataPath(), kiv::programFolder()};
  // The first folder that is not empty is kept as the place for a file found nowhere.
  std::string first;
  for (const auto& f : folders) {
    if (f.empty()) continue;
    if (first.empty()) first = f;
    std::string found = kiv::findNameNoCase(f, name);
    if (!found.empty()) return f + found;
  }
  return first + name;
}

// Makes the value fit on one line and read back the same: " a" is written as "\" a\"", and parse
// takes off just that one outer pair of quotes. Line breaks become blanks and are not restored.
std::string writtenValue(const char* value) {
  std::string v = value;
  for (char& c : v)
    if (c == '\n' || c == '\r') c = ' ';
  // Blanks at either end and a leading quote would be lost on reading.
  if (!v.empty() && (v.front() == ' ' || v.front() == '\t' || v.back() == ' ' || v.back() == '\t' || v.front() == '"'))
    v = "\"" + v + "\"";
  return v;
}

// A key or section that would not read back as the one written: it would
// begin another line, another section or a comment, or lose its blanks.
const char* unwritable(const std::string& section, const std::string& key) {
  if (section.find_first_of("\r\n]") != std::string::npos) return "ungültiger Abschnittsname";
  if (key.find_first_of("\r\n=") != std::string::npos || key != kiv::trimView(key) ||
      (!key.empty() && (key[0] == ';' || key[0] == '#' || key[0] == '[')))
    return "ungültiger Schlüssel";
  return nullptr;
}

// Writes a temporary file beside the target and renames it over the target, so a failure on the
// way leaves the old settings as they were. On false, errno holds the cause for the caller's
// message.
bool writeFile(const std::string& path, const std::vector<std::string>& lines) {
  if (path.empty()) {
    errno = ENOENT;
    return false;
  }
  std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    for (const auto& l : lines) out << l << '\n';
    out.flush();
    if (!out) {
      // Saved first, since closing and unlinking may overwrite errno.
      int err = errno;
      out.close();
      ::unlink(temp.c_str());
      errno = err;
      return false;
    }
  }
  if (::rename(temp.c_str(), path.c_str()) == 0) return true;
  int err = errno;
  ::unlink(temp.c_str());
  errno = err;
  return false;
}

}  // namespace

QlbIni::QlbIni(const char* file, const char* section, int kind) : kind_(kind) {
  SetSeparators(kDefaultSeparators);
  SetFile(file, kind);
  section_ = sectionName(section);
}

QlbIni::QlbIni(const QlbIni& other) { *this = other; }

QlbIni& QlbIni::operator=(const QlbIni& other) {
  if (this == &other) return *this;
  name_ = other.name_;
  path_ = other.path_;
  kind_ = other.kind_;
  section_ = other.section_;
  // Shares the loaded document instead of copying it, which works because it is const.
  doc_ = other.doc_;
  std::memcpy(value_, other.value_, sizeof value_);
  cursor_ = other.cursor_;
  std::memcpy(separators_, other.separators_, sizeof separators_);
  return *this;
}

QlbIni::~QlbIni() = default;

void QlbIni::DoDataExchange(bool) {}

bool QlbIni::SetFile(const char* file, int kind) {
  if (kind != -1) kind_ = kind;
  name_ = file ? file : "";
  path_ = resolve(name_, kind_);
  // The held document belongs to the former path and must go.
  doc_.reset();
  return stampOf(path_).exists;
}

// Every lookup comes through here, so changes made to the file by others are seen at the next
// call. The result is never null; the pointer holds until the document is replaced.
const IniDocument* QlbIni::document() {
  // While the file is missing, the search is repeated, as it may have appeared in another of the
  // folders since.
  if (!stampOf(path_).exists) path_ = resolve(name_, kind_);
  if (!doc_ || !(doc_->stamp == stampOf(path_))) doc_ = load(path_);
  return doc_.get();
}

bool QlbIni::SetSection(const char* section) {
  section_ = sectionName(section);
  return document()->section(section_) != nullptr;
}

int QlbIni::GetSectionCount() { return static_cast<int>(document()->sections.size()); }

const char* QlbIni::GetSectionName(int index) {
  const auto& sections = document()->sections;
  if (index < 0 || static_cast<size_t>(index) >= sections.size()) return nullptr;
  // Points into the loaded document, so the text should be copied if it must last beyond a reload.
  return sections[static_cast<size_t>(index)].name.c_str();
}

std::string QlbIni::keyName(const char* key, int index) const {
  std::string k = key ? key : "";
  // Index 0 counts as a number ("Sort0"); only a negative one leaves the key bare.
  if (index >= 0) k += std::to_string(index);
  return k;
}

// The result points into the held document and must be used before the next call that may reload
// it.
const std::string* QlbIni::find(const char* key, int index) {
  const IniDocument::Section* s = document()->section(section_);
  if (!s) return nullptr;
  std::string k = keyName(key, index);
  for (const auto& e : s->entries)
    if (kiv::equalNoCase(e.key, k)) return &e.value;
  return nullptr;
}

bool QlbIni::HasKey(const char* key, int index) { return find(key, index) != nullptr; }

const char* QlbIni::ReadStr(const char* key, const char* def, char* buffer, unsigned size, int index) {
  const std::string* v = find(key, index);
  // The default goes into the value buffer too, so a missing key can be read token by token like a
  // present one.
  kiv::copyBounded(value_, sizeof value_, v ? std::string_view(*v) : std::string_view(def ? def : ""));
  cursor_ = 0;
  if (!buffer) return value_;
  kiv::copyBounded(buffer, size, value_);
  return buffer;
}

const char* QlbIni::ReadStr(const char* key, const char* def, int index) {
  return ReadStr(key, def, nullptr, 0, index);
}

long QlbIni::ReadInt(const char* key, long def, int index) {
  const std::string* v = find(key, index);
  if (!v) return def;
  std::string_view t = kiv::trimView(*v);
  // Looks past one sign for a digit: "-5" is read, while "-" and "abc" give the default. Neither
  // the value buffer nor the token cursor is touched.
  size_t digitAt = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
  if (t.size() <= digitAt || t[digitAt] < '0' || t[digitAt] > '9') return def;
  return Qlb_TextToLong(std::string(t).c_str());
}

// Deletes, replaces or adds one line in a copy of the file's lines, then writes them all. The
// document itself stays as it is, so a failed write leaves the object's view unchanged.
bool QlbIni::WriteStr(const char* key, const char* value, int index) {
  std::string k = keyName(key, index);
  if (const char* problem = unwritable(section_, k)) {
    Qlb__MsgErr(path_.c_str(), 0, (std::string(problem) + ": [" + section_ + "] " + k).c_str(), nullptr, 0);
    return false;
  }
  const IniDocument* doc = document();
  std::vector<std::string> lines = doc->lines;
  const IniDocument::Section* s = doc->section(section_);
  const IniDocument::Entry* entry = nullptr;
  if (s)
    for (const auto& e : s->entries)
      if (kiv::equalNoCase(e.key, k)) entry = &e;
  // Deleting a key that is not there succeeds without writing the file.
  if (!value && !entry) return true;
  if (entry && !value) {
    lines.erase(lines.begin() + static_cast<long>(entry->line));
  } else if (entry) {
    // Keeps the key's spelling from the file, not the caller's.
    lines[entry->line] = entry->key + "=" + writtenValue(value);
  } else if (s) {
    size_t after = s->entries.empty() ? s->line : s->entries.back().line;
    lines.insert(lines.begin() + static_cast<long>(after) + 1, k + "=" + writtenValue(value));
  } else {
    // A blank line sets the new section off from the text before it.
    if (!lines.empty() && !lines.back().empty()) lines.push_back("");
    lines.push_back("[" + section_ + "]");
    lines.push_back(k + "=" + writtenValue(value));
  }
  if (!writeFile(path_, lines)) {
    std::string problem = "Die Einstellungsdatei kann nicht geschrieben werden: " + std::string(std::strerror(errno));
    Qlb__MsgErr(path_.c_str(), 0, problem.c_str(), nullptr, 0);
    return false;
  }
  // Picks up the new stamp and line numbers, on which the next write depends.
  doc_ = load(path_);
  return true;
}

bool QlbIni::WriteInt(const char* key, long value, int index) {
  return WriteStr(key, std::to_string(value).c_str(), index);
}

void QlbIni::SetSeparators(const char* separators) {
  kiv::copyBounded(separators_, sizeof separators_, separators ? separators : "");
}

bool QlbIni::GetToken(char* buffer, unsigned size, const char* def) {
  // The test for the end of the text must come before strchr, which also finds the terminating
  // zero and would carry the loops past the value.
  const char* p = value_ + cursor_;
  while (*p && std::strchr(separators_, *p)) ++p;
  if (!*p) {
    // The cursor rests on the end, so further calls give the default again.
    cursor_ = static_cast<unsigned>(p - value_);
    kiv::copyBounded(buffer, size, def ? def : "");
    return false;
  }
  const char* begin = p;
  const char* end;
  // A quote opens a token only if another one follows; otherwise it is ordinary text. In a, "b c"
  // d the second token is b c, and the cursor then stands behind the closing quote.
  if (*p == '"' && std::strchr(p + 1, '"')) {
    begin = p + 1;
    end = std::strchr(begin, '"');
    p = end + 1;
  } else {
    while (*p && !std::strchr(separators_, *p)) ++p;
    end = p;
  }
  cursor_ = static_cast<unsigned>(p - value_);
  kiv::copyBounded(buffer, size, std::string_view(begin, static_cast<size_t>(end - begin)));
  return true;
}

long QlbIni::GetTokenInt(long def) {
  char token[kValueSize];
  // The default stands for a missing token only; a token without a number gives 0.
  return GetToken(token, sizeof token) ? Qlb_TextToLong(token) : def;
}

// Drops this object's hold only; the cache keeps its own.
void QlbIni::LetMeTakeControl() { doc_.reset(); }

const char* Qlb_IniAppValue(const char* key, const char* def, char* buffer, unsigned size, const char* section) {
  static char ownBuffer[QlbIni::kValueSize];
  if (!buffer) {
    buffer = ownBuffer;
    size = sizeof ownBuffer;
  }
  QlbIni ini(nullptr, section ? section : "Programm", QlbIni::kProgramSettings);
  // Asked first, because ReadStr turns a null default into "" and the missing key could no longer
  // be told apart.
  if (!ini.HasKey(key) && !def) return nullptr;
  return ini.ReadStr(key, def, buffer, size);
}
