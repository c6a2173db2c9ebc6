/*
 * Gives the grid's properties typed getters and setters that end in four calls taking a dispatch
 * id, two for numbers and two for texts; pictures have their own pair. Callers first set Row and
 * Col and then use the cell properties, so the address is state shared by successive calls. BOOL
 * and colour values travel as long.
 */
#pragma once
// The modules' wrapper of the spreadsheet grid control, one member per
// property as the control's type library names them. Every cell property
// works on the cell (or range) that Row and Col address. Without a window
// the getters answer 0 or empty and the setters do nothing.
#include "CString.h"
#include "CWnd.h"
#include "SpreadTypes.h"

namespace kiv::spread {
class Model;
}

class CSpreadSheet : public CWnd {
 public:
  // The window class of the grid control in dialog templates, under its
  // class id and under a readable name.
  static constexpr const char* kClassId = "{B02F3641-766B-11CE-AF28-C3A2FBE76A13}";
  static constexpr const char* kClassName = "Spread";

  // By dispatch id, for callers that keep ids in tables.
  long GetLongProperty(DISPID id) const;
  // Ids that can move the visible rows also request a refresh of the window.
  void SetLongProperty(DISPID id, long value);
  // For a property kept as a number this gives its decimal text.
  CString GetTextProperty(DISPID id) const;
  // For a property kept as a number the leading digits of the text are used; text without any
  // counts as 0.
  void SetTextProperty(DISPID id, const char* value);

  // An action is carried out when it is set and not stored, so there is nothing to read back.
  long GetAction() const { return 0; }
  // Works on the cell at Row and Col, so set those first; action codes the model does not know do
  // nothing.
  void SetAction(long v) { SetLongProperty(kiv::spread::kAction, v); }
  long GetActiveCol() const { return GetLongProperty(kiv::spread::kActiveCol); }
  // The active cell has no setter here; the active-cell action and user input move it, while
  // SetRow and SetCol leave it alone.
  long GetActiveRow() const { return GetLongProperty(kiv::spread::kActiveRow); }
  // The newest setting among sheet, column, row and cell decides; without one the type is kEdit.
  long GetCellType() const { return GetLongProperty(kiv::spread::kCellType); }
  void SetCellType(long v) { SetLongProperty(kiv::spread::kCellType, v); }
  long GetCol() const { return GetLongProperty(kiv::spread::kCol); }
  // 0 addresses the row headers and -1 all columns. The number is stored unchecked.
  void SetCol(long v) { SetLongProperty(kiv::spread::kCol, v); }
  BOOL GetEditMode() const { return GetLongProperty(kiv::spread::kEditMode) != 0; }
  // Sets the flag alone; no edit event is fired.
  void SetEditMode(BOOL v) { SetLongProperty(kiv::spread::kEditMode, v ? 1 : 0); }
  OLE_COLOR GetGrayAreaBackColor() const { return static_cast<OLE_COLOR>(GetLongProperty(kiv::spread::kGrayAreaBackColor)); }
  void SetGrayAreaBackColor(OLE_COLOR v) { SetLongProperty(kiv::spread::kGrayAreaBackColor, static_cast<long>(v)); }
  // Changed by the select and deselect actions; typing, clicks and cursor keys also end a
  // selection.
  BOOL GetIsBlockSelected() const { return GetLongProperty(kiv::spread::kIsBlockSelected) != 0; }
  long GetMaxCols() const { return GetLongProperty(kiv::spread::kMaxCols); }
  // A negative count becomes 0. Lowering it discards the texts of the columns cut off but keeps
  // their attributes.
  void SetMaxCols(long v) { SetLongProperty(kiv::spread::kMaxCols, v); }
  long GetMaxRows() const { return GetLongProperty(kiv::spread::kMaxRows); }
  // Lowering it discards the texts and the selection marks of the rows cut off, and pulls the
  // active row and the view back inside.
  void SetMaxRows(long v) { SetLongProperty(kiv::spread::kMaxRows, v); }
  long GetRow() const { return GetLongProperty(kiv::spread::kRow); }
  // 0 addresses the column headers and -1 all rows; with Col also -1 the whole sheet is meant.
  void SetRow(long v) { SetLongProperty(kiv::spread::kRow, v); }
  long GetSelBlockCol() const { return GetLongProperty(kiv::spread::kSelBlockCol); }
  // The four corner setters just store numbers; the select action is what marks the block as
  // selected.
  void SetSelBlockCol(long v) { SetLongProperty(kiv::spread::kSelBlockCol, v); }
  long GetSelBlockCol2() const { return GetLongProperty(kiv::spread::kSelBlockCol2); }
  void SetSelBlockCol2(long v) { SetLongProperty(kiv::spread::kSelBlockCol2, v); }
  long GetSelBlockRow() const { return GetLongProperty(kiv::spread::kSelBlockRow); }
  void SetSelBlockRow(long v) { SetLongProperty(kiv::spread::kSelBlockRow, v); }
  long GetSelBlockRow2() const { return GetLongProperty(kiv::spread::kSelBlockRow2); }
  void SetSelBlockRow2(long v) { SetLongProperty(kiv::spread::kSelBlockRow2, v); }
  BOOL GetSelModeSelected() const { return GetLongProperty(kiv::spread::kSelModeSelected) != 0; }
  // With Row at -1 this selects or clears all rows up to the row limit.
  void SetSelModeSelected(BOOL v) { SetLongProperty(kiv::spread::kSelModeSelected, v ? 1 : 0); }
  long GetStartingColNumber() const { return GetLongProperty(kiv::spread::kStartingColNumber); }
  void SetStartingColNumber(long v) { SetLongProperty(kiv::spread::kStartingColNumber, v); }
  long GetTypeComboBoxCount() const { return GetLongProperty(kiv::spread::kTypeComboBoxCount); }
  // -1 when the cell holds no choice.
  long GetTypeComboBoxCurSel() const { return GetLongProperty(kiv::spread::kTypeComboBoxCurSel); }
  // Stores the item's position as the cell's value; a negative one empties the cell.
  void SetTypeComboBoxCurSel(long v) { SetLongProperty(kiv::spread::kTypeComboBoxCurSel, v); }
  long GetTypeComboBoxIndex() const { return GetLongProperty(kiv::spread::kTypeComboBoxIndex); }
  // Picks the item that TypeComboBoxString reads or writes; the cell's own choice is
  // TypeComboBoxCurSel.
  void SetTypeComboBoxIndex(long v) { SetLongProperty(kiv::spread::kTypeComboBoxIndex, v); }
  // Empty when the index lies outside the list.
  CString GetTypeComboBoxString() const { return GetTextProperty(kiv::spread::kTypeComboBoxString); }
  // Replaces the item at the index, or appends one when the index lies outside the list.
  void SetTypeComboBoxString(const char* v) { SetTextProperty(kiv::spread::kTypeComboBoxString, v); }
  CString GetTypeComboBoxList() const { return GetTextProperty(kiv::spread::kTypeComboBoxList); }
  // Items are separated by tabs, and the new list replaces the old one.
  void SetTypeComboBoxList(const char* v) { SetTextProperty(kiv::spread::kTypeComboBoxList, v); }
  long GetTypeFloatDecimalPlaces() const { return GetLongProperty(kiv::spread::kTypeFloatDecimalPlaces); }
  // 2 when never set; values are brought into 0 to 14 when a number is formatted.
  void SetTypeFloatDecimalPlaces(long v) { SetLongProperty(kiv::spread::kTypeFloatDecimalPlaces, v); }
  IPictureDisp* GetTypePictPicture() const;
  void SetTypePictPicture(IPictureDisp* picture);
  // The text in the form its cell type calls for: a combo box gives the item's position, a float
  // uses a point as decimal sign.
  CString GetValue() const { return GetTextProperty(kiv::spread::kValue); }
  // Ignored when Row or Col is -1 or lies outside the grid; empty text removes the entry.
  void SetValue(const char* v) { SetTextProperty(kiv::spread::kValue, v); }
  long GetVirtualMaxRows() const { return GetLongProperty(kiv::spread::kVirtualMaxRows); }
  // A negative number means the total is not yet known, and a query that reports the bottom then
  // sets it.
  void SetVirtualMaxRows(long v) { SetLongProperty(kiv::spread::kVirtualMaxRows, v); }
  BOOL GetVirtualMode() const { return GetLongProperty(kiv::spread::kVirtualMode) != 0; }
  // Switching either way forgets which rows were loaded, so a virtual grid asks for them again.
  void SetVirtualMode(BOOL v) { SetLongProperty(kiv::spread::kVirtualMode, v ? 1 : 0); }
  OLE_COLOR GetBackColor() const { return static_cast<OLE_COLOR>(GetLongProperty(kiv::spread::kBackColor)); }
  void SetBackColor(OLE_COLOR v) { SetLongProperty(kiv::spread::kBackColor, static_cast<long>(v)); }
  OLE_COLOR GetForeColor() const { return static_cast<OLE_COLOR>(GetLongProperty(kiv::spread::kForeColor)); }
  void SetForeColor(OLE_COLOR v) { SetLongProperty(kiv::spread::kForeColor, static_cast<long>(v)); }
  BOOL GetLock() const { return GetLongProperty(kiv::spread::kLock) != 0; }
  // Stops typing and button or check box clicks by the user; SetValue still writes.
  void SetLock(BOOL v) { SetLongProperty(kiv::spread::kLock, v ? 1 : 0); }
  CString GetTypeButtonText() const { return GetTextProperty(kiv::spread::kTypeButtonText); }
  void SetTypeButtonText(const char* v) { SetTextProperty(kiv::spread::kTypeButtonText, v); }
  OLE_COLOR GetTypeButtonColor() const { return static_cast<OLE_COLOR>(GetLongProperty(kiv::spread::kTypeButtonColor)); }
  void SetTypeButtonColor(OLE_COLOR v) { SetLongProperty(kiv::spread::kTypeButtonColor, static_cast<long>(v)); }
  OLE_COLOR GetTypeButtonDarkColor() const {
    return static_cast<OLE_COLOR>(GetLongProperty(kiv::spread::kTypeButtonDarkColor));
  }
  void SetTypeButtonDarkColor(OLE_COLOR v) { SetLongProperty(kiv::spread::kTypeButtonDarkColor, static_cast<long>(v)); }
  OLE_COLOR GetTypeButtonLightColor() const {
    return static_cast<OLE_COLOR>(GetLongProperty(kiv::spread::kTypeButtonLightColor));
  }
  void SetTypeButtonLightColor(OLE_COLOR v) { SetLongProperty(kiv::spread::kTypeButtonLightColor, static_cast<long>(v)); }
  long GetColWidth() const { return GetLongProperty(kiv::spread::kColWidth); }
  // An attribute like the others, so set Row to -1 first to give it to a whole column.
  void SetColWidth(long v) { SetLongProperty(kiv::spread::kColWidth, v); }
  long GetTopRow() const { return GetLongProperty(kiv::spread::kTopRow); }
  // Brought into range so that the last page stays full where there are enough rows.
  void SetTopRow(long v) { SetLongProperty(kiv::spread::kTopRow, v); }

  // The grid behind the window, null without one.
  kiv::spread::Model* Model() const;
};
