/*
 * Parses the comma-separated values of form files. nextPart takes one trimmed part off the front
 * of the text, number accepts a part only as a whole int, and the parse functions build on both. A
 * malformed font, position or rule gives an empty optional, so the caller picks the fallback,
 * whereas an unknown alignment becomes left here.
 */
#include "FormLayout.h"

#include <cctype>
#include <charconv>

#include "TextCase.h"

namespace kiv::form {

namespace {

std::string_view trim(std::string_view s) { return kiv::trimView(s, kiv::kWhiteSpace); }

// The next comma-separated part of text, which loses it and its comma.
std::string_view nextPart(std::string_view& text) {
  size_t comma = text.find(',');
  std::string_view part = text.substr(0, comma);
  text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  return trim(part);
}

std::optional<int> number(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  // from_chars stops at the first character that is no digit, so "12pt" converts but leaves ptr
  // short of end and is refused.
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<FontText> parseFont(std::string_view text) {
  FontText font;
  font.face = std::string(nextPart(text));
  std::optional<int> size = number(nextPart(text));
  if (font.face.empty() || !size || *size <= 0) return std::nullopt;
  font.size = *size;
  // "arial,12,FK" gives bold italic at 12 points; without a third part the loop runs zero times
  // and the font stays plain.
  for (char c : nextPart(text)) {
    switch (std::toupper(static_cast<unsigned char>(c))) {
      case 'F': font.bold = true; break;
      case 'K': font.italic = true; break;
      case 'U': font.underline = true; break;
      case 'N': break;
      default: return std::nullopt;
    }
  }
  return font;
}

std::string sectionLabel(const std::string& section) {
  if (section.size() > 2 && section.front() == '[' && section.back() == ']')
    return section.substr(1, section.size() - 2);
  return section;
}

Align parseAlign(std::string_view text) {
  text = trim(text);
  if (text.empty()) return Align::Left;
  switch (std::toupper(static_cast<unsigned char>(text.front()))) {
    case 'R': return Align::Right;
    case 'Z': return Align::Centre;
    default: return Align::Left;
  }
}

std::optional<Position> parsePosition(std::string_view text, std::string_view* rest) {
  std::optional<int> x = number(nextPart(text));
  // Without rest the line must end the text, so "10,5,7" fails; with rest, "10,5,Name, Ort" leaves
  // "Name, Ort" including its comma.
  std::optional<int> line = rest ? number(nextPart(text)) : number(trim(text));
  if (!x || !line) return std::nullopt;
  if (rest) *rest = text;
  return Position{*x, *line};
}

std::optional<Rule> parseRule(std::string_view text) {
  std::string_view rest;
  std::optional<Position> from = parsePosition(text, &rest);
  if (!from) return std::nullopt;
  std::string_view tail;
  std::optional<Position> to = parsePosition(rest, &tail);
  if (!to) return std::nullopt;
  Rule rule{*from, *to, 0};
  // "0,2,500,2" keeps width 0, while a negative or non-numeric width rejects the whole rule.
  if (!trim(tail).empty()) {
    std::optional<int> width = number(trim(tail));
    if (!width || *width < 0) return std::nullopt;
    rule.width = *width;
  }
  return rule;
}

}  // namespace kiv::form
