#pragma once
// What a form file says, parsed: fonts ("courier new,12,N"), positions
// ("x,line"), and the rectangles, rules and texts of a static section.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiv::form {

// 1/100 mm per line when "[_FORM]" gives no Raster: six lines to the inch.
inline constexpr int kDefaultRaster = 423;
inline constexpr const char* kDefaultFont = "courier new,10,N";

struct FontText {
  std::string face = "courier new";
  int size = 10;  // points
  bool bold = false, italic = false, underline = false;
};
std::optional<FontText> parseFont(std::string_view text);

enum class Align { Left, Right, Centre };
// "L", "R" or "Z" (zentriert); anything else is left.
Align parseAlign(std::string_view text);

struct Position {
  int x = 0;
  int line = 0;
};
// "x,line" with an optional rest after a further comma.
std::optional<Position> parsePosition(std::string_view text, std::string_view* rest = nullptr);

struct FieldLayout {
  Position pos;
  Align align = Align::Left;
  std::optional<FontText> font;
};

// A section name as the transcript gives it: without its brackets.
std::string sectionLabel(const std::string& section);

// "x1,line1,x2,line2[,width]": width in 1/100 mm, 0 the thinnest line.
struct Rule {
  Position from, to;
  int width = 0;
};
std::optional<Rule> parseRule(std::string_view text);

}  // namespace kiv::form
