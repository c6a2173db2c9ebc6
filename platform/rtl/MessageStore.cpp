/*
 * Reads tab-separated message files into maps from number to message, and answers a reference,
 * either a number or the address of an inline text, with a box, the plain text or the formatted
 * text. Numbers go through resolve, which asks the handle's set first and then the common store,
 * loaded when first needed. A text found for a box or a format passes through checkedFormat, which
 * reports values that do not fit it. The opened sets, the box title and the rotating result
 * strings share one process-wide Store.
 */
#include "MessageStore.h"

#include <dirent.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "AppServices.h"
#include "Desktop.h"
#include "InternalError.h"
#include "Lfn.h"
#include "TextFormat.h"
#include "TextLines.h"
#include "Utf8.h"
#include "Wildcard.h"

namespace {

struct Message {
  char style = 0;
  int kind = QLB_MSG_OK;
  std::string text;
};

}  // namespace

// Filled completely before a handle to it is given out and not changed afterwards, so pointers to
// its messages and their texts stay valid.
struct QlbMsgSet {
  std::string name;  // empty for the common store
  std::unordered_map<long, Message> messages;
};

namespace {

// Divides the two kinds of reference: a higher number would be taken for an address, so the file
// reader refuses it.
constexpr intptr_t kHighestNumber = 0xFFFF;

struct Store {
  std::string folder;  // empty: the program folder's
  // Keyed by upper-case name. This map and common merely point into owned, so clearing them frees
  // no set.
  std::map<std::string, QlbMsgSet*> sets;
  QlbMsgSet* common = nullptr;
  // Every set ever read stays here, so a handle a library holds never dangles.
  std::deque<std::unique_ptr<QlbMsgSet>> owned;
  std::string title;
  std::array<std::string, 8> formatted;
  size_t nextFormatted = 0;
};

Store& store() {
  static Store s;
  return s;
}

// Compares the whole code, so "yn" and "ync" cannot be confused whatever their order here; an
// unknown or empty code gives -1.
int kindOfButtons(std::string_view code) {
  static const std::pair<std::string_view, int> codes[] = {
      {"ok", QLB_MSG_OK}, {"okc", QLB_MSG_OKCANCEL}, {"ari", QLB_MSG_ABORTRETRYIGNORE},
      {"ync", QLB_MSG_YESNOCANCEL}, {"yn", QLB_MSG_YESNO}, {"rc", QLB_MSG_RETRYCANCEL}};
  for (const auto& [name, kind] : codes)
    if (code == name) return kind;
  return -1;
}

bool isStyleMark(char c) { return c == '?' || c == '!' || c == '#' || c == 'i'; }

// Works in one pass from the left, so an escaped backslash followed by an n stays a backslash and
// an n. A backslash before another character or at the end is kept.
std::string unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      char next = text[i + 1];
      if (next == 'n' || next == 't' || next == '\\') {
        out += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

void reportFileLine(const std::string& path, int line, const std::string& problem) {
  Qlb__MsgErr(path.c_str(), line, ("Meldungsdatei: " + problem).c_str(), nullptr, 0);
}

// Adds the messages of one file; a line that cannot be read is reported and
// skipped, so one slip in a file does not take the other texts with it.
void readMessageFile(const std::string& path, QlbMsgSet& set) {
  std::vector<std::string> lines = kiv::readTextLines(path).value_or(std::vector<std::string>{});
  for (int number = 1; number <= static_cast<int>(lines.size()); ++number) {
    const std::string& line = lines[number - 1];
    if (line.empty() || line[0] == '#') continue;
    // Each search runs only when the one before found a tab, so testing t3 covers all three. In
    // "12<tab>?<tab>yn<tab>Text" the tabs are at 2, 4 and 7, giving style "?" and code "yn". The
    // text is the whole rest of the line and may hold further tabs.
    size_t t1 = line.find('\t');
    size_t t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
    size_t t3 = t2 == std::string::npos ? t2 : line.find('\t', t2 + 1);
    if (t3 == std::string::npos) {
      reportFileLine(path, number, "vier durch Tabulator getrennte Felder erwartet");
      continue;
    }
    std::string numberText = line.substr(0, t1);
    char* end = nullptr;
    long id = std::strtol(numberText.c_str(), &end, 10);
    std::string style = line.substr(t1 + 1, t2 - t1 - 1);
    int kind = kindOfButtons(std::string_view(line).substr(t2 + 1, t3 - t2 - 1));
    // The checks come before emplace, so a faulty line leaves nothing in the set. An empty field
    // needs its own test because strtol would read it as 0 with nothing left over; a number too
    // long for strtol comes back as a limit of long and fails the range test.
    if (numberText.empty() || *end || id < 0 || id > kHighestNumber) {
      reportFileLine(path, number, "ungültige Meldungsnummer '" + numberText + "'");
    } else if (style.size() != 1 || !(isStyleMark(style[0]) || style[0] == '-')) {
      reportFileLine(path, number, "ungültiges Symbol '" + style + "'");
    } else if (kind < 0) {
      reportFileLine(path, number, "ungültige Schaltflächen");
    } else if (!set.messages.emplace(id, Message{style[0] == '-' ? '\0' : style[0], kind, unescape(line.substr(t3 + 1))}).second) {
      // emplace leaves an existing entry alone, so the first line with a number wins, in the
      // common store also across files.
      reportFileLine(path, number, "Meldung " + std::to_string(id) + " ist mehrfach vorhanden");
    }
  }
}

QlbMsgSet* adopt(std::unique_ptr<QlbMsgSet> set) {
  store().owned.push_back(std::move(set));
  return store().owned.back().get();
}

QlbMsgSet& commonStore() {
  Store& s = store();
  if (s.common) return *s.common;
  auto set = std::make_unique<QlbMsgSet>();
  std::string folder = kiv::messageFolder() + "common/";
  std::vector<std::string> files;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (dirent* e = ::readdir(dir))
      if (kiv::wildcardMatch("*.msg", e->d_name)) files.push_back(e->d_name);
    ::closedir(dir);
  }
  // readdir promises no order; sorting fixes which file wins when two define the same number.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) readMessageFile(folder + f, *set);
  // A missing folder leaves an empty set cached here as well; it is read again only after
  // setMessageFolder clears the pointer.
  s.common = adopt(std::move(set));
  return *s.common;
}

struct Resolved {
  const Message* message = nullptr;  // null for a missing number
  std::string setName;                // the set that answered (or was asked)
};

// The message pointer leads into the set that answered. When the number is missing everywhere, the
// name is that of the set asked, so that a report can point to it.
Resolved resolve(QLB_MSG handle, intptr_t number) {
  if (handle) {
    auto it = handle->messages.find(static_cast<long>(number));
    if (it != handle->messages.end()) return {&it->second, handle->name};
  }
  QlbMsgSet& common = commonStore();
  auto it = common.messages.find(static_cast<long>(number));
  if (it != common.messages.end()) return {&it->second, ""};
  return {nullptr, handle ? handle->name : ""};
}

// A negative reference counts as a number; since the reader refuses negative numbers, it ends as a
// missing message.
bool isInline(intptr_t reference) { return reference > kHighestNumber; }

struct InlineText {
  char style = 0;
  int kind = QLB_MSG_OK;
  const char* body;  // the text after style mark and button code
};

// Splits without copying: "!ynWeiter?" gives style '!', kind QLB_MSG_YESNO and a body pointing at
// "Weiter?" in the caller's text, which must therefore outlive the result.
InlineText splitInline(intptr_t reference) {
  InlineText t;
  const char* text = reinterpret_cast<const char*>(reference);
  if (isStyleMark(*text)) t.style = *text++;
  // "ync" has to stand before "yn": the comparison is by prefix, and "yn" would match first and
  // leave the c in the text.
  static const std::pair<const char*, int> codes[] = {
      {"ync", QLB_MSG_YESNOCANCEL}, {"yn", QLB_MSG_YESNO}, {"okc", QLB_MSG_OKCANCEL}};
  for (const auto& [code, kind] : codes) {
    size_t n = std::strlen(code);
    if (std::strncmp(text, code, n) == 0) {
      t.kind = kind;
      text += n;
      break;
    }
  }
  t.body = text;
  return t;
}

// The unformatted text of a reference; null for a missing number.
const char* rawText(QLB_MSG handle, intptr_t reference) {
  // Here the pointer leads into the caller's own text, not into the store.
  if (isInline(reference)) return splitInline(reference).body;
  const Message* m = resolve(handle, reference).message;
  return m ? m->text.c_str() : nullptr;
}

std::string setLabel(const std::string& set) {
  return set.empty() ? std::string("allgemeine Meldungen") : "Meldungsgruppe " + set;
}

// The name of a numbered message or the text of an inline one, for reports.
std::string referenceName(QLB_MSG handle, intptr_t reference) {
  if (isInline(reference)) return std::string("Text \"") + splitInline(reference).body + "\"";
  // A message that came from the common store is named as such even when a set was asked, because
  // the file to correct is there.
  return "Meldung " + std::to_string(reference) + " (" + setLabel(resolve(handle, reference).setName) + ")";
}

// A text that does not fit the values its caller passes is a slip in a
// message file or a caller; it is reported once per message, not at every box.
std::string checkedFormat(QLB_MSG handle, intptr_t reference, const char* text, const kiv::MessageArgs& args) {
  std::string problem;
  std::string out = kiv::formatText(text, args, &problem);
  if (!problem.empty()) {
    static std::set<std::string> reported;
    std::string name = referenceName(handle, reference);
    // The name is entered before the report goes out, and insert succeeds only the first time. An
    // inline text is its own name, so equal texts from different callers count as one.
    if (reported.insert(name).second)
      Qlb__MsgErr("rtl\\MessageStore", __LINE__, ("Der Text passt nicht zu seinen Werten: " + name).c_str(),
                  problem.c_str(), 0);
  }
  return out;
}

// A missing number gives an empty text without a report, whereas Qlb__Msg shows a box for it.
std::string formatted(QLB_MSG handle, intptr_t reference, const kiv::MessageArgs& args) {
  const char* text = rawText(handle, reference);
  return text ? checkedFormat(handle, reference, text, args) : std::string();
}

// OK and Yes become the same answer. Abort, retry and ignore pass through because their button
// values equal the documented answers 3, 4 and 5; anything else counts as cancel.
QLB_RESP answerOf(int button) {
  switch (button) {
    case IDOK: case IDYES: return QLB_RESP_YES;
    case IDNO: return QLB_RESP_NO;
    case IDABORT: case IDRETRY: case IDIGNORE: return button;
    default: return QLB_RESP_CANCEL;
  }
}

const char* currentTitle() {
  const std::string& t = store().title;
  return t.empty() ? Qlb_AppVerInfo()->productName : t.c_str();
}

}  // namespace

namespace kiv {

void setMessageFolder(const std::string& folder) {
  Store& s = store();
  s.folder = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  // Only the lookups are dropped. An open handle keeps the texts it was read with, but numbers
  // missing from it are now sought in the new folder's common store.
  s.sets.clear();
  s.common = nullptr;
}

std::string messageFolder() {
  const std::string& f = store().folder;
  return f.empty() ? programFolder() + "data/messages/" : f;
}

}  // namespace kiv

QLB_MSG Qlb_AppMsgInit(const char* setName) {
  // A name with a path separator is refused, so the set is sought directly in the message folder.
  if (!setName || !*setName || std::strpbrk(setName, "/\\")) return nullptr;
  std::string name = setName;
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Store& s = store();
  // Opening a set again returns the same handle without reading the file. A name without a file is
  // not remembered, so the next call looks again.
  if (auto it = s.sets.find(name); it != s.sets.end()) return it->second;
  std::string folder = kiv::messageFolder();
  std::string file = kiv::findNameNoCase(folder, name + ".msg");
  if (file.empty()) return nullptr;
  auto set = std::make_unique<QlbMsgSet>();
  set->name = name;
  readMessageFile(folder + file, *set);
  return s.sets[name] = adopt(std::move(set));
}

// Clears the caller's variable and nothing else, since other callers may hold the same set and a
// later Qlb_AppMsgInit returns it.
void Qlb_AppMsgTerm(QLB_MSG* handle) {
  if (handle) *handle = nullptr;
}

QLB_RESP Qlb__Msg(QLB_MSG handle, intptr_t reference, const kiv::MessageArgs& args, long, int kind) {
  kiv::MessageBoxRequest request;
  int definedKind = QLB_MSG_OK;
  if (isInline(reference)) {
    InlineText t = splitInline(reference);
    request.style = t.style;
    definedKind = t.kind;
    request.text = checkedFormat(handle, reference, t.body, args);
  } else {
    Resolved r = resolve(handle, reference);
    request.set = r.setName;
    request.number = static_cast<long>(reference);
    if (r.message) {
      request.style = r.message->style;
      definedKind = r.message->kind;
      request.text = checkedFormat(handle, reference, r.message->text.c_str(), args);
    } else {
      // definedKind is still QLB_MSG_OK here, so this box gets a single OK button unless the
      // caller asked for another kind.
      request.style = '#';
      request.text = "Die Meldung Nr. " + std::to_string(reference) + " ist im Meldungsspeicher nicht vorhanden (" +
                     setLabel(r.setName) + ").";
    }
  }
  request.title = currentTitle();
  // A kind outside 0 to 5, QLB_MSG_DEFINED among them, leaves the choice to the message.
  request.kind = (kind >= QLB_MSG_OK && kind <= QLB_MSG_RETRYCANCEL) ? kind : definedKind;
  return answerOf(kiv::desktop().messageBox(request));
}

// Returns the text unformatted, placeholders included.
const char* Qlb__MsgGet(QLB_MSG handle, intptr_t reference, char* buffer, unsigned size) {
  const char* text = rawText(handle, reference);
  if (!text) text = "";
  if (!buffer) return text;
  kiv::copyBounded(buffer, size ? size : QLB_MSG_BUFSIZE, text);
  return buffer;
}

const char* Qlb_MsgHGet(QLB_MSG handle, intptr_t reference, char* buffer, unsigned size) {
  return Qlb__MsgGet(handle, reference, buffer, size);
}

const char* Qlb__MsgSprintf(QLB_MSG handle, intptr_t reference, char* buffer, const kiv::MessageArgs& args) {
  if (buffer) {
    Qlb_MsgH_vsprintf(handle, reference, buffer, args);
    return buffer;
  }
  Store& s = store();
  std::string& slot = s.formatted[s.nextFormatted];
  s.nextFormatted = (s.nextFormatted + 1) % s.formatted.size();
  // The new text is complete before the slot is overwritten, so an argument may itself be an
  // earlier result held in this slot.
  slot = formatted(handle, reference, args);
  return slot.c_str();
}

unsigned Qlb_MsgH_vsprintf(QLB_MSG handle, intptr_t reference, char* buffer, const kiv::MessageArgs& args) {
  if (!buffer) return 0;
  return static_cast<unsigned>(kiv::copyBounded(buffer, QLB_MSG_BUFSIZE, formatted(handle, reference, args)));
}

// An empty title counts as none, like null. The pointer returned for a title set here holds until
// the next call.
const char* Qlb_MsgSetTitle(const char* title) {
  store().title = title ? title : "";
  return currentTitle();
}

const char* Qlb_AppMsgLoad(long number, char* buffer, unsigned size) {
  return Qlb__MsgGet(nullptr, number, buffer, size);
}
