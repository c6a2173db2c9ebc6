// Design-time settings of a grid, as a dialog template carries them in the
// control's text (the original kept them in the control's saved state).
#include <cstdlib>
#include <map>

#include "SpreadModel.h"
#include "TextCase.h"

namespace kiv::spread {

namespace {

struct Entry {
  std::string key;
  std::string value;
};

// Splits at ";" outside double quotes; a quoted value keeps its blanks.
std::vector<Entry> entries(std::string_view design) {
  std::vector<Entry> out;
  std::string item;
  bool quoted = false;
  auto flush = [&] {
    size_t eq = item.find('=');
    std::string key = item.substr(0, eq);
    // An item without "=" becomes a key with an empty value, which applyDesign can then report.
    std::string value = eq == std::string::npos ? std::string() : item.substr(eq + 1);
    key = kiv::trimmed(key, " \t\r\n");
    value = kiv::trimmed(value, " \t\r\n");
    // The quotes were kept while splitting and come off after trimming, so blanks inside them
    // survive.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!key.empty()) out.push_back({key, value});
    item.clear();
  };
  for (char c : design) {
    if (c == '"') quoted = !quoted;
    if (c == ';' && !quoted) flush();
    else item += c;
  }
  // The last item has no separator behind it; after a closing ";" this adds nothing, as an empty
  // key is skipped.
  flush();
  return out;
}

const std::map<std::string, long>& typeNames() {
  static const std::map<std::string, long> names{
      {"date", kDate},     {"edit", kEdit},         {"float", kFloat},     {"integer", kInteger},
      {"static", kStaticText}, {"button", kButton}, {"combo", kComboBox},  {"picture", kPicture},
      {"check", kCheckBox}};
  return names;
}

// The whole text must be one decimal number, sign allowed: "12" passes, "12px" and empty text do
// not.
bool isNumber(const std::string& s) {
  if (s.empty()) return false;
  char* end = nullptr;
  std::strtol(s.c_str(), &end, 10);
  return *end == '\0';
}

}  // namespace

// Applies the entries in order through the ordinary setters and collects the ones it cannot use,
// so one bad entry does not stop the rest. Returns the complaints joined by "; ", empty when there
// are none.
std::string Model::applyDesign(std::string_view design) {
  // Column settings go through the cursor, so the caller's address is put back at the end.
  long savedRow = row_, savedCol = col_;
  std::string errors;
  auto fail = [&](const Entry& e) {
    if (!errors.empty()) errors += "; ";
    errors += "unknown grid setting \"" + e.key + "=" + e.value + "\"";
  };
  for (const Entry& e : entries(design)) {
    if (e.key.rfind("col", 0) == 0 && e.key.find('.') != std::string::npos) {
      size_t dot = e.key.find('.');
      // In "col12.type" the dot is at 5, so two characters from position 3 give "12".
      std::string number = e.key.substr(3, dot - 3);
      std::string what = e.key.substr(dot + 1);
      if (!isNumber(number)) {
        fail(e);
        continue;
      }
      long col = std::strtol(number.c_str(), nullptr, 10);
      if (what == "header") {
        // setRaw ignores columns beyond the column count, so maxcols must stand before the headers
        // of columns it adds.
        setRaw(0, col, e.value);
        continue;
      }
      // Row -1 with a column number makes the setters below write to the column's layer, not to
      // one cell.
      row_ = -1;
      col_ = col;
      if (what == "type") {
        auto it = typeNames().find(e.value);
        if (it == typeNames().end()) fail(e);
        else setLong(kCellType, it->second);
      } else if (what == "decimals" && isNumber(e.value)) {
        setLong(kTypeFloatDecimalPlaces, std::strtol(e.value.c_str(), nullptr, 10));
      } else if (what == "lock" && isNumber(e.value)) {
        setLong(kLock, std::strtol(e.value.c_str(), nullptr, 10));
      } else if (what == "width" && isNumber(e.value)) {
        setLong(kColWidth, std::strtol(e.value.c_str(), nullptr, 10));
      } else if (what == "items") {
        // The template separates items with "|", while the model's list uses tabs.
        std::string items = e.value;
        for (char& c : items)
          if (c == '|') c = '\t';
        setText(kTypeComboBoxList, items);
      } else if (what == "button") {
        setText(kTypeButtonText, e.value);
      } else {
        fail(e);
      }
      continue;
    }
    // The settings of the grid as a whole take numbers, so other text is reported before the key
    // is looked at.
    if (!isNumber(e.value)) {
      fail(e);
      continue;
    }
    long v = std::strtol(e.value.c_str(), nullptr, 10);
    if (e.key == "maxcols") setLong(kMaxCols, v);
    else if (e.key == "maxrows") setLong(kMaxRows, v);
    else if (e.key == "visiblerows") setLong(kVisibleRows, v);
    else if (e.key == "virtual") setLong(kVirtualMode, v);
    else fail(e);
  }
  row_ = savedRow;
  col_ = savedCol;
  return errors;
}

}  // namespace kiv::spread
