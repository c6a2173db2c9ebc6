#pragma once
// The spreadsheet grid itself, without a window: cells, their attributes,
// the Row/Col cursor through which every property is read and written, the
// active cell, block selection, virtual mode with its data requests, and the
// input a person gives (typing, clicks, keys). CSpreadSheet puts a window
// around it; tests drive it directly.
//
// Addressing follows the control: rows and columns count from 1, row 0 is the
// column header, and -1 in Row or Col addresses all rows or all columns. A
// cell attribute (type, colour, decimals, lock, ...) set for a wider range and
// later for a narrower one, or the other way round, takes the value set last.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "SpreadTypes.h"

namespace kiv::spread {

using PropertyValue = std::variant<long, std::string, IPictureDisp*>;

class Model {
 public:
  using Sink = std::function<void(Event&)>;

  Model();

  // Events go to the sink; without one they are dropped.
  void setSink(Sink sink) { sink_ = std::move(sink); }

  // Properties by dispatch id, at the current Row and Col where they belong
  // to cells. Booleans are longs (0 false, anything else true).
  long getLong(DISPID id) const;
  void setLong(DISPID id, long value);
  std::string getText(DISPID id) const;
  void setText(DISPID id, std::string_view value);
  IPictureDisp* getPicture(DISPID id) const;
  void setPicture(DISPID id, IPictureDisp* picture);

  // Direct reads that leave Row and Col alone (for showing the grid).
  std::string value(long row, long col) const;
  std::string displayText(long row, long col) const;
  long cellType(long row, long col) const;
  bool locked(long row, long col) const;

  // The rows a person sees: from the top row, as many as fit.
  long topRow() const { return topRow_; }
  long lastVisibleRow() const;
  // Rows that exist: MaxRows, or in virtual mode the virtual row total.
  long rowLimit() const;
  long maxCols() const { return maxCols_; }
  long activeRow() const { return activeRow_; }
  long activeCol() const { return activeCol_; }

  // Virtual mode: asks the container (QueryData) for the visible rows it has
  // not delivered yet. Runs after every input and whenever the window would
  // paint; a request never starts inside another.
  void refresh();

  // Design-time settings, as a dialog template carries them: entries
  // separated by ";", "key=value" for the sheet and "colN.key=value" for a
  // column, a value in double quotes taken as it stands. Keys: maxcols,
  // maxrows, visiblerows, virtual; per column type (edit, integer, float,
  // date, static, button, combo, picture, check), header, decimals, lock,
  // items ("|" between them), button, width. Returns an error text, empty
  // when every entry was understood.
  std::string applyDesign(std::string_view design);

  // A person's input. Each returns an error text (empty on success) when the
  // input is not possible, such as typing into a locked cell.
  std::string typeInto(long row, long col, std::string_view text);
  std::string click(long row, long col);
  std::string doubleClick(long row, long col);
  std::string rightClick(long row, long col);
  std::string pressKey(short keyCode, short shift);
  std::string selectBlock(long row, long col, long row2, long col2);

 private:
  struct Stamped {
    PropertyValue value;
    unsigned long stamp = 0;
  };
  using Attributes = std::map<DISPID, Stamped>;
  using CellKey = std::pair<long, long>;

  static bool isCellAttribute(DISPID id);
  PropertyValue attribute(DISPID id, long row, long col) const;
  PropertyValue attributeAtCursor(DISPID id) const;
  void setAttributeAtCursor(DISPID id, PropertyValue value);
  long longAttribute(DISPID id, long row, long col) const;
  std::vector<std::string> comboItems(long row, long col) const;

  std::string raw(long row, long col) const;
  void setRaw(long row, long col, std::string text);
  bool cellExists(long row, long col) const;
  void clearText(long row, long col);
  void dropRowsAbove(long rows);
  void dropColsAbove(long cols);

  void doAction(long action);
  void setMaxRows(long rows);
  void moveActive(long row, long col);
  void scrollTo(long top, short direction);
  void ensureVisible(long row);
  void fire(Event& event);
  std::string checkInputCell(long row, long col) const;
  // A person's input reaches a cell: it must exist; the block selection goes
  // and the cell becomes the active one.
  std::string beginCellInput(long row, long col);
  static Event cellEvent(int id, long row, long col);

  Sink sink_;
  unsigned long stamp_ = 0;
  Attributes sheet_;
  std::map<long, Attributes> cols_;
  std::map<long, Attributes> rows_;
  std::map<CellKey, Attributes> cells_;
  std::map<CellKey, std::string> values_;
  std::set<long> selectedRows_;

  long maxCols_ = 500;
  long maxRows_ = 500;
  long row_ = 1;
  long col_ = 1;
  long activeRow_ = 1;
  long activeCol_ = 1;
  bool editMode_ = false;
  OLE_COLOR grayAreaBackColor_ = 0xC0C0C0;
  long startingColNumber_ = 1;
  long comboIndex_ = -1;
  bool blockSelected_ = false;
  long selBlockCol_ = -1, selBlockCol2_ = -1, selBlockRow_ = -1, selBlockRow2_ = -1;

  bool virtualMode_ = false;
  long virtualMaxRows_ = -1;
  std::set<long> loaded_;
  long topRow_ = 1;
  long visibleRows_ = 20;
  short pendingDirection_ = kTop;
  bool querying_ = false;
};

// Number text of a float cell: the value with '.' before the decimals and no
// grouping, whichever of ',' and '.' the text used; empty when it is no number.
std::string canonicalFloat(std::string_view text, long decimals);

}  // namespace kiv::spread
