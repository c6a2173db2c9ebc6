/*
 * Looks through a project file line by line for one named object and fills an OBJ_INFO with its
 * rectangle and text lines. Before the identifier, lines matter just for a default font; after it,
 * they are parsed until the next [Object] or the end of the file. A missing number reads as 0
 * rather than as an error.
 */
#include "ProjectObject.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "StaticHiLo.h"

namespace {

constexpr int kLineSize = 1280;

std::string trimmed(std::string s) {
  size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  size_t last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// The number after the next separator, 0 when there is none.
long numberAfter(const std::string& text, size_t& at, const char* separator) {
  size_t found = text.find(separator, at);
  if (found == std::string::npos) {
    at = text.size();
    return 0;
  }
  // at is left on the number's first digit, not behind it, so the next call with "," finds the
  // comma that ends this number.
  at = found + std::strlen(separator);
  return std::strtol(text.c_str() + at, nullptr, 10);
}

// "{(r,g,b),points,height,width,escapement,orientation,weight,italic,...,face}"
void readFont(const std::string& value, LOGFONTA& font, int& points) {
  std::string text = trimmed(value);
  size_t at = 0;
  // Looking for ")," passes over the colour's own commas: "{(0,0,0),12,-16,..." gives points 12,
  // then lfHeight -16.
  points = static_cast<int>(numberAfter(text, at, "),"));
  LONG* ints[] = {&font.lfHeight, &font.lfWidth, &font.lfEscapement, &font.lfOrientation, &font.lfWeight};
  for (LONG* v : ints) *v = static_cast<LONG>(numberAfter(text, at, ","));
  BYTE* bytes[] = {&font.lfItalic,       &font.lfUnderline,     &font.lfStrikeOut, &font.lfCharSet,
                   &font.lfOutPrecision, &font.lfClipPrecision, &font.lfQuality,   &font.lfPitchAndFamily};
  for (BYTE* v : bytes) *v = static_cast<BYTE>(numberAfter(text, at, ","));
  size_t face = text.find(',', at);
  std::string name = face == std::string::npos ? std::string() : text.substr(face + 1);
  if (size_t brace = name.find('}'); brace != std::string::npos) name.erase(brace);
  std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%.31s", name.c_str());
}

}  // namespace

// A file without the object still gives true, so callers must check found as well. The object is
// zeroed even when the call fails, and factor must not be 0.
bool ReadProjectObject(const char* file, const char* name, OBJ_INFO* object, int factor) {
  std::memset(object, 0, sizeof *object);
  LOGFONTA defaultFont{};
  int defaultPoints = 0;
  char* line = static_cast<char*>(Qlb_Calloc(kLineSize));
  if (!line) return false;
  FILE* in = Qlb_FileOpenMsg(file, "rb");
  if (!in) {
    Qlb_Free(line);
    return false;
  }
  std::string key = std::string(" Identifier=") + name;
  bool result = true;
  int n;
  while ((n = Qlb_FileReadLine(in, line, kLineSize)) > 0) {
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // The first default font with a nonzero point size wins, and one standing after the identifier
    // is not read.
    if (!object->found) {
      if (text.rfind(key, 0) == 0) object->found = true;
      else if (size_t at = text.find(" DefFont="); at != std::string::npos && defaultPoints == 0)
        readFont(text.substr(at + 9), defaultFont, defaultPoints);
      continue;
    }
    if (text.rfind("[Object]", 0) == 0) break;
    if (text.rfind(" Rect", 0) == 0) {
      size_t at = 0;
      object->left = static_cast<int>(numberAfter(text, at, "(")) / factor;
      object->top = static_cast<int>(numberAfter(text, at, ",")) / factor;
      object->right = static_cast<int>(numberAfter(text, at, ",")) / factor;
      object->bottom = static_cast<int>(numberAfter(text, at, ",")) / factor;
      continue;
    }
    size_t textAt = text.find(",Text=");
    if (textAt == std::string::npos) continue;
    // A sixth text line ends the reading with false, but the five already stored stay in the
    // object.
    if (object->lineCount == 5) {
      Qlb_ModMsg("Maximale Anzahl %d der Linien im Objekt %s überschritten!", 5, name);
      result = false;
      break;
    }
    OBJ_LINE& l = object->lines[object->lineCount];
    if (size_t fontAt = text.find(",Font="); fontAt != std::string::npos) {
      readFont(text.substr(fontAt + 6), l.font, l.pointSize);
    } else {
      l.font = defaultFont;
      l.pointSize = defaultPoints;
    }
    // The text runs to the end of the line, so commas inside the expression survive. Its first
    // character is taken as the quote and dropped, and a last character equal to it goes too.
    std::string value = trimmed(text.substr(textAt + 6));
    if (!value.empty()) {
      char quote = value[0];
      value.erase(0, 1);
      if (!value.empty() && value.back() == quote) value.pop_back();
    }
    std::snprintf(l.text, sizeof l.text, "%s", value.substr(0, 1023).c_str());
    size_t alignAt = text.find("Align=");
    l.align = alignAt == std::string::npos ? 0 : std::atoi(text.c_str() + alignAt + 6);
    ++object->lineCount;
  }
  // After a break n is still positive, so a negative n here means a failed read.
  if (result && n < 0) {
    Qlb_ModMsg("Fehler beim Lesen der Listendatei %s", file);
    result = false;
  }
  Qlb_FileClose(in);
  Qlb_Free(line);
  return result;
}
