/*
 * Turns script text into a list of checked steps. Each line that is not blank or a comment is
 * split into words, matched by its first word against a table of step shapes or the registered
 * extensions, and has its arguments checked before it is stored, so a malformed line fails while
 * reading and not in the middle of a run. Extensions must be registered first, because their words
 * are looked up during parsing and the steps keep pointers to them. Loading a file adds the
 * reading and the folder; the rest is the same path as for a text.
 */
#include "Script.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TextLines.h"

namespace kiv {

namespace {

using Kind = ScriptStep::Kind;

// The option words are each enclosed in spaces because the parser searches for the key with a
// space on both sides: "text" is found in " index text ", "tex" is not. An empty list therefore
// accepts no option at all, unlike null.
struct StepShape {
  const char* word;
  Kind kind;
  bool control;         // the first argument is a control id
  int values;           // further bare arguments
  const char* options;  // the key=value words it takes; null: any (a library's step)
};

// Read a row as a line's layout: "double-click 105 index=2" has a control id, no bare value and
// one option. A new row also needs its Kind handled where steps are performed, and a check in
// parseStep if its value is restricted.
constexpr StepShape shapes[] = {
    {"expect-window", Kind::ExpectWindow, false, 1, " caption "}, {"expect-text", Kind::ExpectText, true, 1, ""},
    {"set", Kind::Set, true, 1, ""},                              {"click", Kind::Click, true, 0, ""},
    {"double-click", Kind::DoubleClick, true, 0, " index text "}, {"select", Kind::Select, true, 0, " index text "},
    {"check", Kind::Check, true, 0, " index text "},              {"uncheck", Kind::Uncheck, true, 0, " index text "},
    {"key", Kind::Key, false, 1, ""},                             {"close", Kind::Close, false, 0, " caption "},
    {"answer", Kind::Answer, false, 1, " set number text "},      {"advance", Kind::Advance, false, 1, ""},
    {"show", Kind::Show, true, 0, ""},                            {"defaults", Kind::Defaults, false, 1, ""},
    {"printer", Kind::Printer, false, 0, " index text cancel "},  {"file", Kind::File, false, 0, " path cancel "},
    {"modifiers", Kind::Modifiers, false, 0, ""},                 {"show-place", Kind::ShowPlace, false, 0, ""},
    {"activate", Kind::Activate, false, 0, " caption "},
    {"edit-file", Kind::EditFile, false, 0, " from "},
    {"expect-state", Kind::ExpectState, true, 1, ""},
};

// A map keeps its elements in place when others are added, which the extension pointers held by
// parsed steps rely on. Being built on first use, it also serves registrations made during static
// initialization.
std::map<std::string, ScriptStepExtension>& extensions() {
  static std::map<std::string, ScriptStepExtension> table;
  return table;
}

constexpr const char* keys[] = {"enter", "escape", "tab", "shift-tab", "space"};
constexpr const char* states[] = {"shown", "hidden", "checked", "unchecked", "enabled", "disabled"};

// Splits a line into words; "..." is one word with \" and \\ inside, also
// as the value of key="...".
std::vector<std::string> words(const std::string& line, const std::string& where) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') { ++i; continue; }
    std::string word;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
      // A quote may open in the middle of a word, so text="two words" becomes the single word
      // text=two words. The quotes themselves are dropped, and "" yields an empty word, which is
      // still counted as an argument.
      if (line[i] != '"') { word += line[i++]; continue; }
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') { closed = true; break; }
        // Inside quotes \n is a line feed and \t a tab; another escaped character stands for
        // itself. Outside quotes a backslash is ordinary text.
        if (c == '\\' && i < line.size()) {
          char e = line[i++];
          word += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
          word += c;
        }
      }
      if (!closed) throw std::runtime_error(where + ": a quoted text is not closed");
    }
    out.push_back(word);
  }
  return out;
}

// The whole text must be a decimal number: "12x" and an empty text fail, and so does a value too
// large for long long, which strtoll reports through errno and which is why errno is cleared
// first. A minus sign passes, so callers check the range themselves.
bool number(const std::string& text, long long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtoll(text.c_str(), &end, 10);
  return errno == 0 && *end == '\0';
}

// Consumes the words from left to right with `at`: control id, bare values, then key=value
// options. The checks that depend on the kind of step come last, when the value and options are
// complete.
ScriptStep parseStep(const std::vector<std::string>& w, int lineNumber, const std::string& source,
                     const std::string& where) {
  const StepShape* shape = nullptr;
  for (const StepShape& s : shapes)
    if (w[0] == s.word) shape = &s;
  const ScriptStepExtension* extension = nullptr;
  StepShape extended{};
  if (!shape) {
    auto it = extensions().find(w[0]);
    if (it == extensions().end()) throw std::runtime_error(where + ": unknown step \"" + w[0] + "\"");
    extension = &it->second;
    // Gives an extension the same shape as a table row so that the code below treats both alike.
    // It always takes a control id, and its option keys are not checked here. The pointer refers
    // to the local `extended`, which lives until the return.
    extended = StepShape{extension->word.c_str(), Kind::Extension, true, extension->values, nullptr};
    shape = &extended;
  }
  ScriptStep step;
  step.kind = shape->kind;
  step.extension = extension;
  step.line = lineNumber;
  step.source = source;
  size_t at = 1;
  if (shape->control) {
    long long id;
    if (at >= w.size() || !number(w[at], id)) throw std::runtime_error(where + ": " + w[0] + " needs a control id");
    // A larger number would name another control once cut to the id's width.
    if (id < 0 || id > 0xFFFF) throw std::runtime_error(where + ": control id " + w[at] + " is not from 0 to 65535");
    step.control = static_cast<int>(id);
    ++at;
  }
  // A word with '=' is taken for an option, so "set 105 text=a" is refused for its missing value.
  // The quotes are gone by now and make no difference to this test.
  for (int v = 0; v < shape->values; ++v, ++at) {
    if (at >= w.size() || w[at].find('=') != std::string::npos)
      throw std::runtime_error(where + ": " + w[0] + " needs a value");
    step.value = w[at];
  }
  // The modifier keys held: any of shift, ctrl and alt, or none.
  for (; step.kind == Kind::Modifiers && at < w.size(); ++at) {
    const std::string& k = w[at];
    if (k == "shift") step.amount |= kShiftKey;
    else if (k == "ctrl") step.amount |= kCtrlKey;
    else if (k == "alt") step.amount |= kAltKey;
    else if (k != "none") throw std::runtime_error(where + ": modifiers takes shift, ctrl, alt or none, not \"" + k + "\"");
    // The words are collected even for "none", which sets no bit in the amount; an empty value
    // after the loop thus means that no word was given.
    step.value += (step.value.empty() ? "" : " ") + k;
  }
  if (step.kind == Kind::Modifiers && step.value.empty())
    throw std::runtime_error(where + ": modifiers needs shift, ctrl, alt or none");
  for (; at < w.size(); ++at) {
    // The split is at the first '=', so text=a=b has the key "text" and the value "a=b". If a key
    // is repeated, the last one stands.
    size_t eq = w[at].find('=');
    if (eq == std::string::npos || eq == 0) throw std::runtime_error(where + ": \"" + w[at] + "\" is not key=value");
    std::string key = w[at].substr(0, eq);
    // A misspelt key would leave a check out unnoticed.
    if (shape->options && !std::strstr(shape->options, (" " + key + " ").c_str()))
      throw std::runtime_error(where + ": " + w[0] + " takes no " + key + "=");
    step.options[key] = w[at].substr(eq + 1);
  }
  long long n;
  switch (step.kind) {
    case Kind::ExpectWindow:
    case Kind::Advance:
      if (!number(step.value, n) || n < 0) throw std::runtime_error(where + ": " + w[0] + " needs a number");
      step.amount = n;
      break;
    case Kind::Key: {
      bool known = false;
      for (const char* k : keys) known = known || step.value == k;
      if (!known) throw std::runtime_error(where + ": unknown key \"" + step.value + "\"");
      break;
    }
    case Kind::ExpectState: {
      bool known = false;
      for (const char* k : states) known = known || step.value == k;
      if (!known)
        throw std::runtime_error(where + ": expect-state takes shown, hidden, checked, unchecked, enabled or disabled");
      break;
    }
    case Kind::Answer:
      if (!answerFromName(step.value)) throw std::runtime_error(where + ": unknown answer \"" + step.value + "\"");
      if (step.has("number") && (!number(step.option("number"), n) || n < 0 || n > 0xFFFF))
        throw std::runtime_error(where + ": number= needs a message number from 0 to 65535");
      break;
    case Kind::Defaults:
      if (step.value != "on" && step.value != "off") throw std::runtime_error(where + ": defaults takes on or off");
      break;
    default:
      break;
  }
  // Goes by the option and not by the kind, so it covers extension steps too. The upper limit is
  // the largest 32-bit int, because the value is converted with std::stoi when the step is
  // performed.
  if (step.has("index") && (!number(step.option("index"), n) || n < 0 || n > 0x7FFFFFFF))
    throw std::runtime_error(where + ": index= needs a line number from 0");
  if (step.kind == Kind::Select && !step.has("index") && !step.has("text"))
    throw std::runtime_error(where + ": select needs text= or index=");
  // The shape admits just these three keys, so a count of one means exactly one of them was given.
  if (step.kind == Kind::Printer && (step.options.size() != 1 || (step.has("cancel") && step.option("cancel") != "yes")))
    throw std::runtime_error(where + ": printer needs one of text=, index= or cancel=yes");
  if (step.kind == Kind::Activate && !step.has("caption"))
    throw std::runtime_error(where + ": activate needs caption=");
  // No option at all is allowed here: a bare "file" accepts the name that the dialog proposes.
  if (step.kind == Kind::File && (step.options.size() > 1 || (step.has("cancel") && step.option("cancel") != "yes")))
    throw std::runtime_error(where + ": file takes path= or cancel=yes");
  return step;
}

// The screen setting: `screen width=N height=N work-width=N work-height=N
// base-x=N base-y=N`, each optional, the others keeping their defaults.
ScreenMetrics parseScreen(const std::vector<std::string>& w, const std::string& where) {
  ScreenMetrics screen;
  const std::pair<const char*, int*> fields[] = {{"width", &screen.width},           {"height", &screen.height},
                                                 {"work-width", &screen.workWidth},  {"work-height", &screen.workHeight},
                                                 {"base-x", &screen.baseUnitX},      {"base-y", &screen.baseUnitY}};
  for (size_t at = 1; at < w.size(); ++at) {
    size_t eq = w[at].find('=');
    // A word without '=' is kept whole as the key. If it names a field, eq + 1 wraps round to 0
    // below, the same word is tried as a number, and the line is refused.
    std::string key = eq == std::string::npos ? w[at] : w[at].substr(0, eq);
    int* field = nullptr;
    for (auto [name, target] : fields)
      if (key == name) field = target;
    if (!field) throw std::runtime_error(where + ": screen takes no " + key + "=");
    long long n;
    if (!number(w[at].substr(eq + 1), n) || n < 1 || n > 100000)
      throw std::runtime_error(where + ": " + key + "= needs a number of pixels from 1");
    *field = static_cast<int>(n);
  }
  // Compared after all words are read, since they may come in any order. Fields left out count
  // with their defaults, so a script that makes the screen smaller may have to give the work area
  // as well.
  if (screen.workWidth > screen.width || screen.workHeight > screen.height)
    throw std::runtime_error(where + ": the work area is larger than the screen");
  return screen;
}

}  // namespace

// The word is copied first because the same statement moves the extension away. Registering a word
// again replaces its entry, and a built-in step of that name still wins, as parseStep looks in its
// own table first.
void registerScriptStep(ScriptStepExtension extension) {
  std::string word = extension.word;
  extensions()[word] = std::move(extension);
}

// Blank and comment lines are skipped but counted, so line numbers match the file. The first
// remaining line must be the version; a screen line may follow, then the steps.
Script Script::parse(const std::string& text, const std::string& name) {
  Script script;
  script.name_ = name;
  int lineNumber = 0;
  bool sawVersion = false;
  for (const std::string& line : splitTextLines(text)) {
    ++lineNumber;
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::string where = name + " line " + std::to_string(lineNumber);
    try {
      // CR CR LF line ends (a file converted twice) leave a CR in the line.
      if (line.find('\r') != std::string::npos)
        throw std::runtime_error(where + ": the line holds a carriage return (CR); the file's line ends are CR CR LF "
                                         "or CR alone, not LF or CR LF");
      std::vector<std::string> w = words(line, where);
      if (!sawVersion) {
        if (w.size() != 2 || w[0] != "kiv-script")
          throw std::runtime_error(where + ": a script begins with \"kiv-script " + std::to_string(kVersion) + "\"");
        if (w[1] != std::to_string(kVersion))
          throw std::runtime_error(where + ": script version " + w[1] + " is not known (this program reads version " +
                                   std::to_string(kVersion) + ")");
        sawVersion = true;
        continue;
      }
      if (w[0] == "screen") {
        if (!script.steps_.empty() || script.screen_)
          throw std::runtime_error(where + ": screen stands once, before the first step");
        script.screen_ = parseScreen(w, where);
        continue;
      }
      script.steps_.push_back(parseStep(w, lineNumber, line.substr(first), where));
    } catch (const std::runtime_error& e) {
      // The helpers throw plain runtime errors whose text already holds the place; here they gain
      // the line number that callers can read.
      throw ScriptError(lineNumber, e.what());
    }
  }
  if (!sawVersion) throw ScriptError(0, name + ": empty script (it must begin with \"kiv-script 1\")");
  return script;
}

// Takes over the steps alone; the name, folder and screen setting remain those of this script.
void Script::append(const Script& more) { steps_.insert(steps_.end(), more.steps_.begin(), more.steps_.end()); }

Script Script::load(const std::string& path) {
  std::error_code ec;
  // Tested before opening, because on some systems a folder can be opened as a stream and would
  // then look like an empty script.
  if (std::filesystem::is_directory(path, ec)) throw ScriptError(0, "script " + path + " is a folder, not a file");
  // Binary mode passes line ends on unchanged, so that the carriage return check in parse sees
  // what the file really holds.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError(0, "script " + path + " cannot be read: " + std::strerror(errno));
  std::ostringstream text;
  text << in.rdbuf();
  Script script = parse(text.str(), path);
  script.folder_ = std::filesystem::path(path).parent_path().string();
  return script;
}

}  // namespace kiv
