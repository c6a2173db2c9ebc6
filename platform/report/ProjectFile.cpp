/*
 * Turns a project's text into a ProjectFile and then tests its names and expressions against a
 * job's definitions. readProjectFile cleans up each line and hands it to a Reader, which remembers
 * the section it is in and fills the objects; readLine and readRect take the longer values apart.
 * checkProject works on that result and uses the line numbers stored while reading to say where an
 * error stands. The helpers throw at the first error, and both public functions catch it and
 * return false with the error filled in.
 */
#include "ProjectFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "Expression.h"
#include "Utf8.h"

namespace kiv::report {

namespace {

// The limit is inclusive: a line of 511 characters passes, one of 512 fails.
constexpr size_t kMaxLineCharacters = 511;

// Carries an error out of the nested helpers to the catch in readProjectFile or checkProject, so
// callers see a false result and not this exception.
struct Failure {
  ProjectError error;
};

[[noreturn]] void fail(int line, const std::string& text, int code = LL_ERR_BAD_PROJECTFILE) {
  throw Failure{ProjectError{code, line, text}};
}

// Searching backwards from position 0 tests the start of the string only, without scanning the
// rest.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The whole text has to be used up: "250" gives 250, while "250mm" and an empty text fail. errno
// is cleared first because strtol sets it on overflow but does not reset it on success.
long number(const std::string& text, int line, const char* what) {
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end || errno) fail(line, std::string(what) + " \"" + text + "\" ist keine ganze Zahl");
  return v;
}

// "Key=value,Key=value,...,Text=expression": values in quotes or braces
// may hold commas; the expression is what lies between the first quote after
// "Text=" and the last quote of the line.
ProjectLine readLine(const std::string& body, int line) {
  ProjectLine out;
  out.line = line;
  // The first ",Text=" divides the line, so the expression may hold commas and equals signs of its
  // own, while no attribute value can contain that word. In Align=2,Width=30000,Text="Preis" the
  // attributes are Align=2,Width=30000 and the rest, 6 characters on, is the quoted expression.
  size_t text = body.find(",Text=");
  if (!startsWith(body, "Align=")) fail(line, "eine Zeile beginnt mit Align=");
  if (text == std::string::npos) fail(line, "eine Zeile endet mit Text=");
  std::string expr = body.substr(text + 6);
  size_t first = expr.find('"'), last = expr.rfind('"');
  // A missing quote gives npos and so fails the first test; a single quote is both first and last
  // and fails the second. Quotes in between belong to the expression: "A + "x"" yields A + "x".
  if (first != 0 || last == first) fail(line, "der Ausdruck nach Text= steht in Anführungszeichen");
  out.text = expr.substr(1, last - 1);
  if (last + 1 != expr.size()) fail(line, "nach dem Ausdruck steht noch etwas");
  std::string attributes = body.substr(0, text);
  size_t at = 0;
  bool sawAlign = false;
  while (at < attributes.size()) {
    size_t eq = attributes.find('=', at);
    if (eq == std::string::npos) fail(line, "\"" + attributes.substr(at) + "\" ist keine Angabe Name=Wert");
    std::string key = attributes.substr(at, eq - at);
    size_t end = eq + 1;
    // A quoted or braced value ends at its closing sign, not at a comma. Font={Arial,10} therefore
    // stays one value, and the braces are kept in it.
    if (end < attributes.size() && (attributes[end] == '"' || attributes[end] == '{')) {
      size_t close = attributes.find(attributes[end] == '"' ? '"' : '}', end + 1);
      if (close == std::string::npos) fail(line, "der Wert von " + key + " ist nicht geschlossen");
      end = close + 1;
    } else {
      end = attributes.find(',', end);
      if (end == std::string::npos) end = attributes.size();
    }
    std::string value = attributes.substr(eq + 1, end - eq - 1);
    if (end < attributes.size() && attributes[end] != ',') fail(line, "nach dem Wert von " + key + " fehlt das Komma");
    // Steps over the comma; after the last value this lies beyond the end and stops the loop.
    at = end + 1;
    if (key == "Align") {
      out.align = static_cast<int>(number(value, line, "Align"));
      if (out.align != 0 && out.align != 2 && out.align != 6) fail(line, "Align ist 0, 2 oder 6");
      sawAlign = true;
    } else if (key == "Width") {
      out.width = number(value, line, "Width");
    } else if (key == "Font") {
      out.font = value;
    } else if (key == "Format") {
      // The size is tested first because front and back need a value that is not empty.
      if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        fail(line, "der Wert von Format= steht in Anführungszeichen");
      out.format = value.substr(1, value.size() - 2);
    } else if (key == "Umbruch") {
      out.wrap = number(value, line, "Umbruch") != 0;
    } else {
      fail(line, "unbekannte Angabe " + key + "=");
    }
  }
  if (!sawAlign) fail(line, "eine Zeile beginnt mit Align=");
  // The print worker finds a column that goes on over pages by this word.
  if (out.wrap && out.text.find("Text") == std::string::npos)
    fail(line, "eine Spalte mit Umbruch=1 zeigt einen Text (ihr Ausdruck enthält das Wort Text)");
  return out;
}

ProjectRect readRect(const std::string& value, int line) {
  if (value.size() < 2 || value.front() != '(' || value.back() != ')') fail(line, "Rect=(links,oben,rechts,unten)");
  std::string inner = value.substr(1, value.size() - 2);
  long v[4];
  size_t at = 0;
  for (int i = 0; i < 4; ++i) {
    size_t comma = inner.find(',', at);
    // The comma has to be missing at the fourth number and nowhere else. (0,0,100) fails at the
    // third number, (1,2,3,4,5) at the fourth.
    if ((comma == std::string::npos) != (i == 3)) fail(line, "Rect=(links,oben,rechts,unten)");
    v[i] = number(inner.substr(at, comma == std::string::npos ? std::string::npos : comma - at), line, "Rect");
    at = comma + 1;
  }
  // Equal edges pass, so a rectangle may have no width or no height.
  if (v[2] < v[0] || v[3] < v[1]) fail(line, "Rect: rechts und unten liegen nicht vor links und oben");
  return {v[0], v[1], v[2], v[3]};
}

// Reads the format line by line: take gets the lines in file order, then finish is called once.
// The section only moves forward from None to Project to Object, and the flags describe the object
// being filled, which is the last one in the list.
class Reader {
 public:
  explicit Reader(ProjectFile& out) : out_(out) {}

  void take(std::string& text, int n) {
    if (text.empty() || text[0] == ';') return;
    if (text == "[Projekt]") {
      if (section_ != Section::None) fail(n, "[Projekt] steht am Anfang der Datei");
      section_ = Section::Project;
      return;
    }
    if (text == "[Object]") {
      if (section_ == Section::None) fail(n, "die Datei beginnt mit [Projekt]");
      // The previous object is checked before the new one is added, because endObject looks at the
      // last in the list. At the first [Object] the list is still empty and nothing is checked.
      endObject(n);
      section_ = Section::Object;
      out_.objects.emplace_back();
      out_.objects.back().line = n;
      return;
    }
    if (section_ == Section::Project) return projectLine(text, n);
    if (section_ == Section::Object) return objectLine(text, n);
    fail(n, "die Datei beginnt mit [Projekt]");
  }

  void finish(int n) {
    if (section_ == Section::None) fail(0, "die Datei beginnt mit [Projekt]");
    // The last object has no following [Object] to trigger its check, so it is made here.
    endObject(n);
  }

 private:
  enum class Section { None, Project, Object };

  // Names and the filter are stored unchecked with their line numbers; checkProject looks at them
  // later. A repeated key overwrites the earlier value, except for DefFont, where a second one
  // after a nonempty value fails.
  void projectLine(const std::string& text, int n) {
    auto value = [&](const char* key) { return text.substr(std::strlen(key)); };
    if (startsWith(text, "Format=")) {
      std::string f = value("Format=");
      if (f != "A4 hoch" && f != "A4 quer") fail(n, "Format ist \"A4 hoch\" oder \"A4 quer\"");
      out_.landscape = f == "A4 quer";
    } else if (startsWith(text, "Sortierung=")) {
      out_.sortOrder = value("Sortierung=");
      out_.sortOrderLine = n;
    } else if (startsWith(text, "Gruppierung=")) {
      out_.grouping = value("Gruppierung=");
      out_.groupingLine = n;
    } else if (startsWith(text, "Filter=")) {
      out_.filter = value("Filter=");
      out_.filterLine = n;
    } else if (startsWith(text, " DefFont=")) {
      if (!out_.defFont.empty()) fail(n, "eine Datei hat nur ein DefFont=");
      out_.defFont = value(" DefFont=");
    } else {
      fail(n, "unbekannte Angabe in [Projekt]");
    }
  }

  void objectLine(const std::string& text, int n) {
    ProjectObject& o = out_.objects.back();
    // After [Columns] the lines go to columnLine until the next [Object], so identifier, type,
    // rectangle and condition have to stand before it.
    if (inColumns_) return columnLine(o, text, n);
    if (startsWith(text, " Identifier=")) {
      o.identifier = text.substr(12);
      if (o.identifier.empty()) fail(n, "Identifier= nennt den Namen des Objekts");
    } else if (startsWith(text, " Type=")) {
      std::string t = text.substr(6);
      sawType_ = true;
      if (t == "Text") o.type = ProjectObject::Type::Text;
      else if (t == "Linie") o.type = ProjectObject::Type::Rule;
      else if (t == "Table") o.type = ProjectObject::Type::Table;
      else fail(n, "Type ist Text, Linie oder Table");
      // The count runs over the whole file and is not reset per object. A second Type=Table fails
      // even within the same object.
      if (o.type == ProjectObject::Type::Table && ++tables_ > 1)
        fail(n, "ein Projekt hat höchstens eine Tabelle", LL_ERR_ONLY_ONE_TABLE);
    } else if (startsWith(text, " Rect=")) {
      o.rect = readRect(text.substr(6), n);
      sawRect_ = true;
    } else if (startsWith(text, " Bedingung=")) {
      o.condition = text.substr(11);
      o.conditionLine = n;
    } else if (startsWith(text, " Line=")) {
      // An object starts out as Text, so Line= is also accepted ahead of Type=. A table has to
      // name its type before [Columns].
      if (o.type != ProjectObject::Type::Text) fail(n, "Line= gehört zu einem Objekt vom Typ Text");
      o.lines.push_back(readLine(text.substr(6), n));
    } else if (text == " [Columns]") {
      if (o.type != ProjectObject::Type::Table) fail(n, "[Columns] gehört zu einem Objekt vom Typ Table");
      inColumns_ = true;
    } else {
      fail(n, "unbekannte Angabe im Objekt");
    }
  }

  void columnLine(ProjectObject& o, const std::string& text, int n) {
    if (startsWith(text, "  {")) {
      if (inBlock_) fail(n, "die Zeile davor ist nicht mit } geschlossen");
      std::string head = text.substr(3);
      std::string condition;
      // The first comma ends the line type, so the condition may hold further commas.
      // "Kopf,Bedingung=A>1" has its comma at 4; skipping the 11 characters of ",Bedingung="
      // leaves A>1, and only then is the head cut to Kopf.
      if (size_t comma = head.find(','); comma != std::string::npos) {
        if (!startsWith(head.substr(comma + 1), "Bedingung=")) fail(n, "nach dem Zeilentyp steht Bedingung=");
        condition = head.substr(comma + 11);
        head.erase(comma);
      }
      ProjectBlock b;
      b.line = n;
      b.condition = condition;
      if (head == "Daten") b.kind = ProjectBlock::Kind::Data;
      else if (head == "Kopf") b.kind = ProjectBlock::Kind::Header;
      else if (head == "Fuss") b.kind = ProjectBlock::Kind::Footer;
      else fail(n, "eine Zeile der Tabelle ist {Daten, {Kopf oder {Fuss");
      // Fails in two cases: the first block is not a data line, or a later block is one. The data
      // line is thus found at blocks[0].
      if (o.blocks.empty() != (b.kind == ProjectBlock::Kind::Data))
        fail(n, "die Datenzeile {Daten steht als erste und nur einmal");
      o.blocks.push_back(std::move(b));
      inBlock_ = true;
    } else if (text == "  }") {
      if (!inBlock_) fail(n, "} ohne {");
      if (o.blocks.back().columns.empty()) fail(o.blocks.back().line, "eine Zeile der Tabelle hat keine Spalte");
      inBlock_ = false;
    } else if (startsWith(text, "   ") && inBlock_) {
      o.blocks.back().columns.push_back(readLine(text.substr(3), n));
    } else {
      fail(n, inBlock_ ? "eine Spalte steht mit drei Leerzeichen eingerückt" : "unbekannte Angabe in [Columns]");
    }
  }

  // Checks that the last object is complete and clears the flags for the next one. A missing entry
  // is reported at the object's own [Object] line, since no other line could be named for it; an
  // open block is reported at the line where the object ended.
  void endObject(int n) {
    if (out_.objects.empty()) return;
    const ProjectObject& o = out_.objects.back();
    if (inBlock_) fail(n, "eine Zeile der Tabelle ist nicht mit } geschlossen");
    if (o.identifier.empty()) fail(o.line, "das Objekt hat kein Identifier=");
    if (!sawType_) fail(o.line, "das Objekt hat kein Type=");
    if (!sawRect_) fail(o.line, "das Objekt hat kein Rect=");
    if (o.type == ProjectObject::Type::Table && o.blocks.empty()) fail(o.line, "die Tabelle hat keine Datenzeile");
    // inBlock_ needs no reset here, since an open block has already failed above.
    inColumns_ = sawType_ = sawRect_ = false;
  }

  ProjectFile& out_;
  Section section_ = Section::None;
  bool inColumns_ = false, inBlock_ = false, sawType_ = false, sawRect_ = false;
  int tables_ = 0;
};

// Group objects are known by their identifier alone, compared byte for byte. The ß in the literal
// has to be compiled as UTF-8 to match the file's text.
bool fieldsAllowed(const ProjectObject& o) {
  return o.type == ProjectObject::Type::Table || o.identifier == "Gruppenkopf" || o.identifier == "Gruppenfuß";
}

void checkExpression(const JobDefinitions& defs, const std::string& text, bool fields, int line) {
  std::string why;
  if (!Expression::parse(text, defs, fields, why)) fail(line, "\"" + text + "\": " + why, LL_ERR_BAD_EXPRESSION);
}

}  // namespace

// The pointer leads into the objects list and holds only as long as that list is neither changed
// nor destroyed. Null means the project has no table.
const ProjectObject* ProjectFile::table() const {
  for (const ProjectObject& o : objects)
    if (o.type == ProjectObject::Type::Table) return &o;
  return nullptr;
}

// Reading does not refuse two objects with the same identifier; the first in file order is found
// here.
const ProjectObject* ProjectFile::object(const std::string& identifier) const {
  for (const ProjectObject& o : objects)
    if (o.identifier == identifier) return &o;
  return nullptr;
}

bool readProjectFile(const std::string& path, ProjectFile& out, ProjectError& error) {
  // Nothing of an earlier project stays in the result. After a format error it holds the path and
  // what was read up to that point, so use it only when true is returned.
  out = ProjectFile{};
  out.path = path;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = {LL_ERR_NO_PROJECT, 0, std::string("die Datei kann nicht geöffnet werden: ") + std::strerror(errno)};
    return false;
  }
  try {
    Reader reader(out);
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
      ++n;
      // The file is opened in binary mode, so a Windows line end leaves its carriage return here;
      // with it, "[Projekt]" would not match.
      if (!text.empty() && text.back() == '\r') text.pop_back();
      // A byte order mark is removed before the line is measured and compared, or the first
      // section name would not be recognised.
      if (n == 1 && startsWith(text, "\xEF\xBB\xBF")) text.erase(0, 3);
      if (utf8Count(text) > kMaxLineCharacters)
        fail(n, "die Zeile ist länger als " + std::to_string(kMaxLineCharacters) + " Zeichen");
      if (utf8CompleteLength(text) != text.size()) fail(n, "die Zeile ist kein UTF-8");
      reader.take(text, n);
    }
    // The loop ends both at the end of the file and at a read error; without this test a file read
    // only in part could pass as complete.
    if (in.bad()) fail(n, "die Datei kann nicht gelesen werden");
    reader.finish(n);
  } catch (const Failure& f) {
    error = f.error;
    return false;
  }
  return true;
}

bool checkProject(const JobDefinitions& defs, const ProjectFile& project, ProjectError& error) {
  try {
    if (!project.sortOrder.empty() && !defs.sortOrder(project.sortOrder))
      fail(project.sortOrderLine, "die Sortierung \"" + project.sortOrder + "\" ist nicht definiert",
           LL_ERR_UNKNOWN_SORTORDER);
    if (!project.grouping.empty()) {
      // A sort order that is named but not defined has failed above, so null here means that none
      // was given. The grouping is then looked up in this sort order only.
      const SortOrder* order = project.sortOrder.empty() ? nullptr : defs.sortOrder(project.sortOrder);
      if (!order) fail(project.groupingLine, "eine Gruppierung braucht eine Sortierung", LL_ERR_UNKNOWN_SORTORDER);
      if (!order->grouping(project.grouping))
        fail(project.groupingLine,
             "die Gruppierung \"" + project.grouping + "\" gehört nicht zur Sortierung \"" + project.sortOrder + "\"",
             LL_ERR_UNKNOWN_SORTORDER);
    }
    if (!project.filter.empty()) checkExpression(defs, project.filter, true, project.filterLine);
    for (const ProjectObject& o : project.objects) {
      bool fields = fieldsAllowed(o);
      if (!o.condition.empty()) checkExpression(defs, o.condition, fields, o.conditionLine);
      for (const ProjectLine& l : o.lines) checkExpression(defs, l.text, fields, l.line);
      for (const ProjectBlock& b : o.blocks) {
        // Blocks are read only in a table, so their conditions and columns may name fields without
        // asking fieldsAllowed.
        if (!b.condition.empty()) checkExpression(defs, b.condition, true, b.line);
        for (const ProjectLine& c : b.columns) checkExpression(defs, c.text, true, c.line);
      }
    }
  } catch (const Failure& f) {
    error = f.error;
    return false;
  }
  return true;
}

std::string describe(const ProjectError& error, const std::string& path) {
  return path + (error.line ? ", Zeile " + std::to_string(error.line) : std::string()) + ": " + error.text;
}

}  // namespace kiv::report
