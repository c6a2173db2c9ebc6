/*
 * Holds a grid's texts, attributes, selection and view, and turns user input into events. Callers
 * set a cursor with kRow and kCol and then read or write properties there, where -1 stands for all
 * rows or all columns. Texts are stored as entered; value brings them into the form of the cell
 * type, and displayText into the form shown. Typing or a click checks the cell, moves the active
 * one, fires events to the sink and ends with refresh. In virtual mode refresh asks the sink for
 * visible rows not yet loaded, using the direction noted by the last scroll.
 */
#include "SpreadModel.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "TextCase.h"

namespace kiv::spread {

namespace {

// Reads the leading number and gives 0 when there is none; the copy supplies the terminating null
// that strtol needs.
long toLong(std::string_view text) {
  std::string s(text);
  return std::strtol(s.c_str(), nullptr, 10);
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  // Empty text means no items, not one empty item. Elsewhere empty parts are kept, so "a", two
  // tabs and "b" give three and positions stay right.
  if (text.empty()) return parts;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

std::string join(const std::vector<std::string>& parts, char separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += separator;
    out += parts[i];
  }
  return out;
}

// What a cell has when no layer sets the attribute. The type held here matters, since readers pick
// the variant's alternative by it.
PropertyValue defaultAttribute(DISPID id) {
  switch (id) {
    case kCellType: return long{kEdit};
    case kTypeFloatDecimalPlaces: return 2L;
    case kBackColor: return long{0xFFFFFF};
    case kTypeButtonColor:
    case kTypeButtonDarkColor:
    case kTypeButtonLightColor: return long{0xC0C0C0};
    case kColWidth: return 9L;
    case kTypeComboBoxList:
    case kTypeButtonText: return std::string();
    case kTypePictPicture: return static_cast<IPictureDisp*>(nullptr);
    default: return 0L;
  }
}

// Text is read as a number, and a picture gives 0.
long asLong(const PropertyValue& v) {
  if (auto p = std::get_if<long>(&v)) return *p;
  if (auto s = std::get_if<std::string>(&v)) return toLong(*s);
  return 0;
}

// The number of a plain decimal text (a sign, digits, at most one '.')
// rounded half away from zero on its decimal digits, as amounts are rounded
// everywhere else; empty when the text is not that plain.
std::string roundedDecimal(const std::string& plain, long decimals) {
  // Skips the sign, which is put back at the end, so rounding works on the size of the number
  // alone.
  size_t at = plain.empty() || (plain[0] != '-' && plain[0] != '+') ? 0 : 1;
  bool negative = at == 1 && plain[0] == '-';
  size_t point = plain.find('.', at);
  std::string whole = plain.substr(at, point == std::string::npos ? std::string::npos : point - at);
  std::string fraction = point == std::string::npos ? std::string() : plain.substr(point + 1);
  auto digitsOnly = [](const std::string& t) { return t.find_first_not_of("0123456789") == std::string::npos; };
  if (!digitsOnly(whole) || !digitsOnly(fraction) || (whole.empty() && fraction.empty())) return {};
  // The first dropped digit decides. With two decimals "2.675" has '5' there and becomes 2.68,
  // while the double nearest to 2.675 lies below it and would print as 2.67.
  bool up = fraction.size() > static_cast<size_t>(decimals) && fraction[static_cast<size_t>(decimals)] >= '5';
  fraction.resize(static_cast<size_t>(decimals), '0');
  std::string digits = (whole.empty() ? "0" : whole) + fraction;
  // Adds one to the last kept digit and carries through nines: "9.995" to two decimals starts as
  // 999 and turns into 000 with a carry left over.
  for (size_t i = digits.size(); up && i-- > 0;) {
    up = digits[i] == '9';
    digits[i] = up ? '0' : static_cast<char>(digits[i] + 1);
  }
  // The remaining carry becomes a new leading digit, so 000 turns into 1000 and the result is
  // 10.00.
  if (up) digits.insert(0, 1, '1');
  size_t wholeDigits = digits.size() - static_cast<size_t>(decimals);
  // Drops leading zeros but keeps one digit before the point: 007.5 gives 7.5. For nothing but
  // zeros the search finds no position, and min falls back to the last whole digit.
  size_t lead = std::min(digits.find_first_not_of('0'), wholeDigits - 1);
  std::string out = (negative ? "-" : "") + digits.substr(lead, wholeDigits - lead);
  if (decimals > 0) out += "." + digits.substr(wholeDigits);
  return out;
}

}  // namespace

// Reads a number written with either decimal sign and returns it with a point and a fixed count of
// decimals; empty when the text is no finite number.
std::string canonicalFloat(std::string_view text, long decimals) {
  std::string s = trimmed(text);
  if (s.empty()) return {};
  size_t commas = std::count(s.begin(), s.end(), ',');
  size_t points = std::count(s.begin(), s.end(), '.');
  char decimal = 0;
  // With both signs present the later one is the decimal sign: "1.234,56" becomes 1234.56. A sign
  // occurring once on its own is also decimal, so "1.234" is a little over one.
  if (commas && points) decimal = s.find_last_of(",.") == s.rfind(',') ? ',' : '.';
  else if (commas == 1) decimal = ',';
  else if (points == 1) decimal = '.';
  // Signs not chosen as decimal are grouping and drop out, so "1,234,567" becomes 1234567.
  std::string plain;
  for (char c : s) {
    if (c == decimal) plain += '.';
    else if (c != ',' && c != '.') plain += c;
  }
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(plain.c_str(), &end);
  if (end == plain.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return {};
  decimals = std::clamp(decimals, 0L, 14L);
  std::string out = roundedDecimal(plain, decimals);
  // Texts strtod accepts but the digit rounding does not, such as "1e3", are formatted from the
  // double.
  if (out.empty()) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(decimals), v);
    out = buffer;
  }
  // A small negative rounded to zero loses its sign: "-0.001" gives "0.00", not "-0.00".
  if (out[0] == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
  return out;
}

Model::Model() = default;

// Names the properties that are stored in layers and can differ from cell to cell; getLong and
// setLong send these to the cursor's layer and ignore other ids they do not know.
bool Model::isCellAttribute(DISPID id) {
  switch (id) {
    case kCellType:
    case kTypeFloatDecimalPlaces:
    case kTypePictPicture:
    case kBackColor:
    case kForeColor:
    case kLock:
    case kTypeComboBoxList:
    case kTypeButtonText:
    case kTypeButtonColor:
    case kTypeButtonDarkColor:
    case kTypeButtonLightColor:
    case kColWidth:
      return true;
    default:
      return false;
  }
}

// Finds the setting that applies to a cell by age, not by how specific it is. If a cell is
// coloured first and its column afterwards, the column's colour wins there, because its stamp is
// higher.
PropertyValue Model::attribute(DISPID id, long row, long col) const {
  const Stamped* best = nullptr;
  auto consider = [&](const Attributes* layer) {
    if (!layer) return;
    auto it = layer->find(id);
    if (it != layer->end() && (!best || it->second.stamp > best->stamp)) best = &it->second;
  };
  auto layerOf = [](const auto& map, const auto& key) -> const Attributes* {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
  };
  consider(&sheet_);
  consider(layerOf(cols_, col));
  consider(layerOf(rows_, row));
  consider(layerOf(cells_, CellKey{row, col}));
  return best ? best->value : defaultAttribute(id);
}

PropertyValue Model::attributeAtCursor(DISPID id) const { return attribute(id, row_, col_); }

// Writes to the layer the cursor addresses: sheet, column, row or single cell. The stamp rises
// with each write, so two settings never tie and the newest one wins in attribute.
void Model::setAttributeAtCursor(DISPID id, PropertyValue value) {
  Attributes* layer;
  if (row_ == -1 && col_ == -1) layer = &sheet_;
  else if (row_ == -1) layer = &cols_[col_];
  else if (col_ == -1) layer = &rows_[row_];
  else layer = &cells_[CellKey{row_, col_}];
  (*layer)[id] = Stamped{std::move(value), ++stamp_};
}

long Model::longAttribute(DISPID id, long row, long col) const { return asLong(attribute(id, row, col)); }

long Model::cellType(long row, long col) const { return longAttribute(kCellType, row, col); }

bool Model::locked(long row, long col) const { return longAttribute(kLock, row, col) != 0; }

std::vector<std::string> Model::comboItems(long row, long col) const {
  auto v = attribute(kTypeComboBoxList, row, col);
  auto s = std::get_if<std::string>(&v);
  return s ? split(*s, '\t') : std::vector<std::string>{};
}

// The number of the last row that can be used. A virtual grid takes its known total; while that is
// negative, meaning unknown, the ordinary row count serves.
long Model::rowLimit() const {
  return virtualMode_ && virtualMaxRows_ >= 0 ? virtualMaxRows_ : maxRows_;
}

// With top row 1 and ten visible rows but a limit of 4, this is 4.
long Model::lastVisibleRow() const { return std::min(topRow_ + visibleRows_ - 1, rowLimit()); }

// Headers, at row or column 0, count as cells here; checkInputCell leaves them out.
bool Model::cellExists(long row, long col) const {
  return row >= 0 && col >= 0 && row <= rowLimit() && col <= maxCols_;
}

std::string Model::raw(long row, long col) const {
  auto it = values_.find(CellKey{row, col});
  return it == values_.end() ? std::string() : it->second;
}

// Drops text for cells outside the grid without a report. Empty text removes the entry, so values_
// holds no empty strings.
void Model::setRaw(long row, long col, std::string text) {
  if (!cellExists(row, col)) return;
  if (text.empty()) values_.erase(CellKey{row, col});
  else values_[CellKey{row, col}] = std::move(text);
}

// The stored text in the form of its cell type, worked out on each read, so a later change of type
// or decimals applies to texts already there. Headers have no type and come back as stored.
std::string Model::value(long row, long col) const {
  std::string text = raw(row, col);
  if (row == 0 || col == 0) return text;
  switch (cellType(row, col)) {
    case kFloat:
      return canonicalFloat(text, longAttribute(kTypeFloatDecimalPlaces, row, col));
    case kInteger:
    case kComboBox: {
      std::string t = trimmed(text);
      char* end = nullptr;
      // Leading digits count: "12abc" gives "12", and text without a number gives an empty value
      // instead of 0.
      long v = std::strtol(t.c_str(), &end, 10);
      return end == t.c_str() ? std::string() : std::to_string(v);
    }
    case kCheckBox:
      return toLong(text) != 0 ? "1" : "0";
    default:
      return text;
  }
}

std::string Model::displayText(long row, long col) const {
  if (row == 0 || col == 0) return raw(row, col);
  std::string v = value(row, col);
  switch (cellType(row, col)) {
    case kDate:
      // The stored order is month, day, year: "12312024" is shown as 31.12.2024. Texts that are
      // not eight digits are shown as they are.
      if (v.size() == 8 && v.find_first_not_of("0123456789") == std::string::npos)
        return v.substr(2, 2) + "." + v.substr(0, 2) + "." + v.substr(4);
      return v;
    case kFloat:
      std::replace(v.begin(), v.end(), '.', ',');
      return v;
    case kCheckBox:
      return v == "1" ? "[x]" : "[ ]";
    case kComboBox: {
      auto items = comboItems(row, col);
      long index = v.empty() ? -1 : toLong(v);
      // The value is the item's position; an empty value or one outside the list shows nothing.
      return index >= 0 && index < static_cast<long>(items.size()) ? items[static_cast<size_t>(index)] : std::string();
    }
    case kButton: {
      auto t = attribute(kTypeButtonText, row, col);
      return std::get<std::string>(t);
    }
    case kPicture: {
      auto p = attribute(kTypePictPicture, row, col);
      auto picture = std::get_if<IPictureDisp*>(&p);
      return picture && *picture ? (*picture)->name() : std::string();
    }
    default:
      return v;
  }
}

// Empties the addressed cells, with -1 for all rows or all columns. Headers stay, since matches
// asks for row and column of at least 1.
void Model::clearText(long row, long col) {
  auto matches = [&](const CellKey& k) { return k.first >= 1 && k.second >= 1 && (col == -1 || k.second == col); };
  // Keys are ordered by row and then column, so one row is a contiguous stretch and the loop can
  // stop at its end.
  auto it = row == -1 ? values_.lower_bound(CellKey{1, 0}) : values_.lower_bound(CellKey{row, 0});
  while (it != values_.end() && (row == -1 || it->first.first == row)) {
    if (matches(it->first)) it = values_.erase(it);
    else ++it;
  }
}

void Model::dropRowsAbove(long rows) {
  // Column -1 sorts before any stored column, so the erased range begins with the first entry of
  // the next row.
  values_.erase(values_.lower_bound(CellKey{rows + 1, -1}), values_.end());
  selectedRows_.erase(selectedRows_.upper_bound(rows), selectedRows_.end());
}

void Model::dropColsAbove(long cols) {
  // Columns come second in the key and lie scattered over the map, so it is searched in full.
  // Attributes are kept.
  std::erase_if(values_, [&](const auto& entry) { return entry.first.second > cols; });
}

// Sets the row count and brings the rest into line with it. Where a virtual total applies,
// virtualMaxRows_ must be set before this call, because the clamping below reads rowLimit.
void Model::setMaxRows(long rows) {
  rows = std::max(0L, rows);
  if (rows < maxRows_) dropRowsAbove(rows);
  maxRows_ = rows;
  // An empty grid still keeps the active row at 1, so the clamp has a valid range.
  activeRow_ = std::clamp(activeRow_, 1L, std::max(1L, rowLimit()));
  // Scrolling to the same row moves the view only if it now reaches past the end.
  scrollTo(topRow_, kForward);
}

long Model::getLong(DISPID id) const {
  switch (id) {
    case kAction: return 0;
    case kActiveCol: return activeCol_;
    case kActiveRow: return activeRow_;
    case kCol: return col_;
    case kRow: return row_;
    case kEditMode: return editMode_;
    case kGrayAreaBackColor: return static_cast<long>(grayAreaBackColor_);
    case kIsBlockSelected: return blockSelected_;
    case kMaxCols: return maxCols_;
    case kMaxRows: return maxRows_;
    case kSelBlockCol: return selBlockCol_;
    case kSelBlockCol2: return selBlockCol2_;
    case kSelBlockRow: return selBlockRow_;
    case kSelBlockRow2: return selBlockRow2_;
    // Tests the one row at the cursor; the answer for -1 does not say whether all rows are
    // selected.
    case kSelModeSelected: return selectedRows_.count(row_) != 0;
    case kStartingColNumber: return startingColNumber_;
    case kTypeComboBoxCount: return static_cast<long>(comboItems(row_, col_).size());
    case kTypeComboBoxCurSel: {
      std::string v = value(row_, col_);
      return v.empty() ? -1 : toLong(v);
    }
    case kTypeComboBoxIndex: return comboIndex_;
    // Fractions are cut off: a float cell holding 2.68 gives 2, so callers that need decimals use
    // getText.
    case kValue: return toLong(value(row_, col_));
    case kVirtualMaxRows: return virtualMaxRows_;
    case kVirtualMode: return virtualMode_;
    case kTopRow: return topRow_;
    case kVisibleRows: return visibleRows_;
    default:
      return isCellAttribute(id) ? asLong(attributeAtCursor(id)) : 0;
  }
}

std::string Model::getText(DISPID id) const {
  switch (id) {
    case kValue:
      return value(row_, col_);
    case kTypeComboBoxString: {
      auto items = comboItems(row_, col_);
      return comboIndex_ >= 0 && comboIndex_ < static_cast<long>(items.size()) ? items[static_cast<size_t>(comboIndex_)]
                                                                               : std::string();
    }
    case kTypeComboBoxList:
    case kTypeButtonText: {
      auto v = attributeAtCursor(id);
      auto s = std::get_if<std::string>(&v);
      return s ? *s : std::string();
    }
    default:
      // Properties without a text of their own are given as the decimal form of their number.
      return std::to_string(getLong(id));
  }
}

IPictureDisp* Model::getPicture(DISPID id) const {
  if (id != kTypePictPicture) return nullptr;
  auto v = attributeAtCursor(id);
  auto p = std::get_if<IPictureDisp*>(&v);
  return p ? *p : nullptr;
}

// Stores the bare pointer and takes no reference, so the picture must outlive its use by the grid.
void Model::setPicture(DISPID id, IPictureDisp* picture) {
  if (id == kTypePictPicture) setAttributeAtCursor(id, picture);
}

void Model::setText(DISPID id, std::string_view text) {
  switch (id) {
    case kValue:
      // A cursor on a range has no single cell to write to, so the text is ignored.
      if (row_ >= 0 && col_ >= 0) setRaw(row_, col_, std::string(text));
      return;
    case kTypeComboBoxString: {
      // Starts from the list that applies at the cursor, perhaps a column's, and writes the
      // changed list to the cursor's own layer.
      auto items = comboItems(row_, col_);
      if (comboIndex_ >= 0 && comboIndex_ < static_cast<long>(items.size()))
        items[static_cast<size_t>(comboIndex_)] = std::string(text);
      else
        items.emplace_back(text);
      setAttributeAtCursor(kTypeComboBoxList, join(items, '\t'));
      return;
    }
    case kTypeComboBoxList:
    case kTypeButtonText:
      setAttributeAtCursor(id, std::string(text));
      return;
    default:
      setLong(id, toLong(text));
  }
}

void Model::setLong(DISPID id, long value) {
  switch (id) {
    case kAction: doAction(value); return;
    case kCol: col_ = value; return;
    case kRow: row_ = value; return;
    case kEditMode: editMode_ = value != 0; return;
    case kGrayAreaBackColor: grayAreaBackColor_ = static_cast<OLE_COLOR>(value); return;
    case kMaxCols:
      // Texts beyond the new edge go before the count changes, so raising it again later does not
      // bring them back.
      value = std::max(0L, value);
      if (value < maxCols_) dropColsAbove(value);
      maxCols_ = value;
      activeCol_ = std::clamp(activeCol_, 1L, std::max(1L, maxCols_));
      return;
    case kMaxRows: setMaxRows(value); return;
    case kSelBlockCol: selBlockCol_ = value; return;
    case kSelBlockCol2: selBlockCol2_ = value; return;
    case kSelBlockRow: selBlockRow_ = value; return;
    case kSelBlockRow2: selBlockRow2_ = value; return;
    case kSelModeSelected:
      // Row -1 replaces the whole selection: cleared first, then filled with rows 1 to the limit
      // if value is set.
      if (row_ == -1) {
        selectedRows_.clear();
        if (value)
          for (long r = 1; r <= rowLimit(); ++r) selectedRows_.insert(r);
      } else if (value) {
        selectedRows_.insert(row_);
      } else {
        selectedRows_.erase(row_);
      }
      return;
    case kStartingColNumber: startingColNumber_ = value; return;
    case kTypeComboBoxCurSel: setText(kValue, value < 0 ? std::string() : std::to_string(value)); return;
    case kTypeComboBoxIndex: comboIndex_ = value; return;
    case kValue: setText(kValue, std::to_string(value)); return;
    case kVirtualMaxRows:
      virtualMaxRows_ = value;
      // Rows already delivered may no longer fit the new total, so refresh has to ask for the
      // visible ones again.
      loaded_.clear();
      if (value >= 0 && virtualMode_) setMaxRows(value);
      // Must follow setMaxRows, whose scrolling may note a direction of its own.
      pendingDirection_ = topRow_ == 1 ? kTop : kForward;
      return;
    case kVirtualMode:
      virtualMode_ = value != 0;
      loaded_.clear();
      pendingDirection_ = kTop;
      return;
    case kTopRow: scrollTo(value, value < topRow_ ? kBackward : kForward); return;
    case kVisibleRows: visibleRows_ = std::max(1L, value); return;
    default:
      if (isCellAttribute(id)) setAttributeAtCursor(id, value);
  }
}

void Model::doAction(long action) {
  switch (action) {
    // Makes the addressed cell active, unless it is a header, a range or outside the grid.
    case kActionActiveCell:
      if (row_ >= 1 && col_ >= 1 && row_ <= rowLimit() && col_ <= maxCols_) moveActive(row_, col_);
      return;
    // Brings the row into view and leaves the active cell where it was.
    case kActionGotoCell:
      if (row_ >= 1) ensureVisible(row_);
      return;
    case kActionSelectBlock:
      blockSelected_ = true;
      return;
    case kActionClearText:
      clearText(row_, col_);
      return;
    case kActionDeselectBlock:
      blockSelected_ = false;
      return;
    default:
      return;
  }
}

void Model::moveActive(long row, long col) {
  activeRow_ = row;
  activeCol_ = col;
  ensureVisible(row);
}

// Scrolls as little as possible. With top row 1 and ten visible rows, going to row 15 makes row 6
// the top, so 15 is the last one shown.
void Model::ensureVisible(long row) {
  if (row < topRow_) scrollTo(row, kBackward);
  else if (row > topRow_ + visibleRows_ - 1) scrollTo(row - visibleRows_ + 1, kForward);
}

void Model::scrollTo(long top, short direction) {
  // The last page stays full: 25 rows with ten visible allow a top row of at most 16. With fewer
  // rows than fit, the top is 1.
  long maxTop = std::max(1L, rowLimit() - visibleRows_ + 1);
  top = std::clamp(top, 1L, maxTop);
  // An unmoved view keeps the direction noted before, except that kTop and kBottom are recorded
  // even then.
  if (top != topRow_ || direction == kTop || direction == kBottom) pendingDirection_ = direction;
  topRow_ = top;
}

// Handlers get the event by reference, so what they write into it can be read back after the call.
void Model::fire(Event& event) {
  if (sink_) sink_(event);
}

// Asks the sink for visible rows that are not loaded yet. Does nothing outside virtual mode,
// without a sink, or when called from within a query handler, which would otherwise nest queries.
void Model::refresh() {
  if (!virtualMode_ || querying_ || !sink_) return;
  // A handler may move the active cell and so ask for further rows; a few
  // rounds settle that, and a handler that keeps scrolling cannot loop us.
  for (int round = 0; round < 4; ++round) {
    long last = lastVisibleRow();
    // 0 can mean "none missing" because rows are counted from 1.
    long firstMissing = 0, lastMissing = 0;
    for (long r = topRow_; r <= last; ++r) {
      if (loaded_.count(r)) continue;
      if (!firstMissing) firstMissing = r;
      lastMissing = r;
    }
    if (!firstMissing) return;
    short direction = pendingDirection_;
    // The request runs from the first to the last missing row, so loaded rows lying between them
    // are asked for again.
    long first = firstMissing, end = lastMissing;
    // A jump to either end asks for the whole view, even if part of it is loaded.
    if (direction == kTop || direction == kBottom) {
      first = topRow_;
      end = last;
    }
    Event e;
    e.id = kEventQueryData;
    e.row = first;
    e.rowsNeeded = end - first + 1;
    e.direction = direction;
    // Reset before the handler runs, so that a scroll made by the handler can note its own
    // direction for the next round.
    pendingDirection_ = kForward;
    querying_ = true;
    fire(e);
    querying_ = false;
    // Rows count as loaded even if the handler delivered fewer; otherwise the next round would ask
    // for the same ones again.
    for (long r = first; r <= end; ++r) loaded_.insert(r);
    if (e.atBottom && virtualMaxRows_ < 0) {
      // The handler's count fixes a total not known before: a query from row 11 that loads 4 rows
      // ends the grid at 14.
      virtualMaxRows_ = first + std::max(0L, e.rowsLoaded) - 1;
      setMaxRows(virtualMaxRows_);
    }
  }
}

Event Model::cellEvent(int id, long row, long col) {
  Event e;
  e.id = id;
  e.row = row;
  e.col = col;
  return e;
}

// Checks before it changes anything, so a refused click leaves the selection and the active cell
// as they were.
std::string Model::beginCellInput(long row, long col) {
  if (auto error = checkInputCell(row, col); !error.empty()) return error;
  blockSelected_ = false;
  moveActive(row, col);
  return {};
}

// Accepts data cells alone, without headers or ranges; an empty result means the cell can take
// input.
std::string Model::checkInputCell(long row, long col) const {
  if (row < 1 || col < 1 || row > rowLimit() || col > maxCols_)
    return "the grid has no cell at row " + std::to_string(row) + ", column " + std::to_string(col);
  return {};
}

// Enters text as a user would: edit mode begins, the text is stored, edit mode ends, and a change
// event follows if the value differs. Refusals come before the first event and before any change
// of state.
std::string Model::typeInto(long row, long col, std::string_view text) {
  if (auto error = checkInputCell(row, col); !error.empty()) return error;
  if (locked(row, col)) return "the cell at row " + std::to_string(row) + ", column " + std::to_string(col) + " is locked";
  long type = cellType(row, col);
  std::string entry(text);
  if (type == kStaticText || type == kButton || type == kPicture || type == kCheckBox)
    return "the cell at row " + std::to_string(row) + ", column " + std::to_string(col) + " takes no typing";
  if (type == kComboBox) {
    auto items = comboItems(row, col);
    auto it = std::find(items.begin(), items.end(), entry);
    if (it == items.end())
      return "the combo box cell at row " + std::to_string(row) + ", column " + std::to_string(col) + " has no item \"" +
             entry + "\"";
    // Combo cells store the position and not the text, so picking the second item stores "1".
    entry = std::to_string(it - items.begin());
  }
  blockSelected_ = false;
  moveActive(row, col);
  Event enter = cellEvent(kEventEditMode, row, col);
  enter.mode = 1;
  editMode_ = true;
  fire(enter);
  // Read after the enter event, since its handler may itself have changed the cell.
  std::string before = value(row, col);
  setRaw(row, col, entry);
  editMode_ = false;
  Event leave = enter;
  leave.mode = 0;
  // Compares values in their typed form: entering "1,50" in a float cell that holds 1.50 with two
  // decimals is no change.
  leave.changeMade = value(row, col) != before;
  fire(leave);
  if (leave.changeMade) {
    Event change = cellEvent(kEventChange, row, col);
    fire(change);
  }
  refresh();
  return {};
}

std::string Model::click(long row, long col) {
  if (auto error = beginCellInput(row, col); !error.empty()) return error;
  Event e = cellEvent(kEventClick, row, col);
  fire(e);
  // Looked up after the click event, whose handler may have changed the type.
  long type = cellType(row, col);
  if ((type == kCheckBox || type == kButton) && !locked(row, col)) {
    Event button = e;
    button.id = kEventButtonClicked;
    // The check box is flipped before its events go out, so handlers read the new state. A push
    // button fires without a change event.
    if (type == kCheckBox) {
      bool ticked = value(row, col) != "1";
      setRaw(row, col, ticked ? "1" : "0");
      button.buttonDown = ticked;
    }
    fire(button);
    if (type == kCheckBox) {
      Event change = e;
      change.id = kEventChange;
      fire(change);
    }
  }
  refresh();
  return {};
}

// Reports one click and then the double click; check boxes are not flipped here.
std::string Model::doubleClick(long row, long col) {
  if (auto error = beginCellInput(row, col); !error.empty()) return error;
  Event e = cellEvent(kEventClick, row, col);
  fire(e);
  e.id = kEventDblClick;
  fire(e);
  refresh();
  return {};
}

// Leaves the active cell and a selected block alone, so a handler can act on them.
std::string Model::rightClick(long row, long col) {
  if (auto error = checkInputCell(row, col); !error.empty()) return error;
  Event e = cellEvent(kEventRightClick, row, col);
  fire(e);
  refresh();
  return {};
}

std::string Model::pressKey(short keyCode, short shift) {
  Event e;
  e.id = kEventKeyDown;
  e.keyCode = keyCode;
  e.shift = shift;
  // The handler sees the key first and may rewrite it. Key, shift state and active cell are read
  // afterwards, so its changes take effect.
  fire(e);
  long row = activeRow_, col = activeCol_, limit = std::max(1L, rowLimit());
  bool ctrl = (e.shift & kCtrlKey) != 0;
  switch (e.keyCode) {
    case kKeyUp: row -= 1; break;
    case kKeyDown: row += 1; break;
    case kKeyLeft: col -= 1; break;
    case kKeyRight: col += 1; break;
    case kKeyPageUp: row -= visibleRows_; break;
    case kKeyPageDown: row += visibleRows_; break;
    case kKeyHome:
      col = 1;
      if (ctrl) {
        row = 1;
        // Scrolls before the active cell moves, so that kTop is noted; row 1 is then in view and
        // moveActive does not scroll again.
        scrollTo(1, kTop);
      }
      break;
    case kKeyEnd:
      col = std::max(1L, maxCols_);
      if (ctrl) {
        row = limit;
        // With 25 rows and ten visible, the top row becomes 16 and the active row 25.
        scrollTo(limit - visibleRows_ + 1, kBottom);
      }
      break;
    default:
      // Other keys move nothing, but the handler may have scrolled or changed the grid.
      refresh();
      return {};
  }
  blockSelected_ = false;
  // Movement stops at the edges: page down from row 20 with ten visible rows and a limit of 25
  // ends at 25.
  moveActive(std::clamp(row, 1L, limit), std::clamp(col, 1L, std::max(1L, maxCols_)));
  refresh();
  return {};
}

// Selects the block between two corners given in any order; a first column of -1 takes whole rows
// and ignores the second column.
std::string Model::selectBlock(long row, long col, long row2, long col2) {
  bool wholeRows = col == -1;
  if (auto error = checkInputCell(row, wholeRows ? 1 : col); !error.empty()) return error;
  if (auto error = checkInputCell(row2, wholeRows ? 1 : col2); !error.empty()) return error;
  // The first corner becomes active, while the bounds are sorted: from row 7 to row 3 gives 3 to 7
  // with row 7 active.
  moveActive(row, wholeRows ? 1 : col);
  selBlockRow_ = std::min(row, row2);
  selBlockRow2_ = std::max(row, row2);
  selBlockCol_ = wholeRows ? -1 : std::min(col, col2);
  selBlockCol2_ = wholeRows ? -1 : std::max(col, col2);
  blockSelected_ = true;
  refresh();
  return {};
}

}  // namespace kiv::spread
