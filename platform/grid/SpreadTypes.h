#pragma once
// Names and numbers of the spreadsheet grid control: the dispatch ids of its
// properties, its cell types, actions and events. The modules set properties
// by name through CSpreadSheet or by dispatch id; both end in one table.
#include <cstdint>
#include <string>

using OLE_COLOR = uint32_t;
using DISPID = long;

// A picture a picture cell shows. The caller owns it; the grid keeps the pointer.
class IPictureDisp {
 public:
  explicit IPictureDisp(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

namespace kiv::spread {

// Dispatch ids as the control's type library numbers them.
enum Dispid : long {
  kAction = 1,
  kActiveCol = 2,
  kActiveRow = 3,
  kCellType = 18,
  kCol = 22,
  kEditMode = 47,
  kGrayAreaBackColor = 55,
  kIsBlockSelected = 62,
  kMaxCols = 67,
  kMaxRows = 68,
  kRow = 102,
  kSelBlockCol = 112,
  kSelBlockCol2 = 113,
  kSelBlockRow = 114,
  kSelBlockRow2 = 115,
  kSelModeSelected = 120,
  kStartingColNumber = 127,
  kTypeComboBoxCount = 144,
  kTypeComboBoxCurSel = 145,
  kTypeComboBoxIndex = 147,
  kTypeComboBoxString = 149,
  kTypeFloatDecimalPlaces = 162,
  kTypePictPicture = 178,
  kValue = 195,
  kVirtualMaxRows = 198,
  kVirtualMode = 199,
  kBackColor = -501,
  kForeColor = -513,
  // Properties the modules only set by name; numbered by us, above the
  // control's own range so they can never be taken for one of its ids.
  kLock = 0x4001,
  kTypeComboBoxList = 0x4002,  // the items, separated by tabs
  kTypeButtonText = 0x4003,
  kTypeButtonColor = 0x4004,
  kTypeButtonDarkColor = 0x4005,
  kTypeButtonLightColor = 0x4006,
  kColWidth = 0x4007,
  kTopRow = 0x4008,
  kVisibleRows = 0x4009,
};

enum CellType : long {
  kDate = 0,
  kEdit = 1,
  kFloat = 2,
  kInteger = 3,
  kStaticText = 5,
  kButton = 7,
  kComboBox = 8,
  kPicture = 9,
  kCheckBox = 10,
};

enum Action : long {
  kActionActiveCell = 0,
  kActionGotoCell = 1,
  kActionSelectBlock = 2,
  kActionClearText = 12,
  kActionDeselectBlock = 14,
};

// Event ids as the control fires them to its parent's event sink map
// (EventSink.h), with these arguments:
//   ButtonClicked (long col, long row, short buttonDown)
//   Change, Click, DblClick (long col, long row)
//   EditMode (long col, long row, short mode, BOOL changeMade)
//   QueryData (long row, long rowsNeeded, long* rowsLoaded, short direction, BOOL* atTop, BOOL* atBottom)
//   RightClick (short clickType, long col, long row, long mouseX, long mouseY)
//   KeyDown (short* keyCode, short shift)
enum EventId : int {
  kEventButtonClicked = 3,
  kEventChange = 4,
  kEventClick = 5,
  kEventDblClick = 11,
  kEventEditMode = 15,
  kEventQueryData = 21,
  kEventRightClick = 22,
  kEventKeyDown = -602,
};

// Directions of a QueryData request.
enum Direction : short { kForward = 1, kBackward = 2, kTop = 3, kBottom = 4 };

// Key codes the grid handles itself (Windows virtual keys).
enum Key : short {
  kKeyReturn = 13,
  kKeyPageUp = 33,
  kKeyPageDown = 34,
  kKeyEnd = 35,
  kKeyHome = 36,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyDelete = 46,
};
enum Shift : short { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };

// One event inside the grid, with the arguments of all kinds; each kind uses its own fields.
// QueryData answers through rowsLoaded, atTop and atBottom, KeyDown may set
// keyCode to 0 to keep the grid from handling the key.
struct Event {
  int id = 0;
  long col = 0;
  long row = 0;
  short mode = 0;          // EditMode: 1 entering, 0 leaving
  bool changeMade = false; // EditMode
  short buttonDown = 0;    // ButtonClicked
  short clickType = 1;     // RightClick: 1 single
  long mouseX = 0;
  long mouseY = 0;
  long rowsNeeded = 0;     // QueryData
  long rowsLoaded = 0;
  short direction = 0;
  bool atTop = false;
  bool atBottom = false;
  short keyCode = 0;       // KeyDown
  short shift = 0;
};

}  // namespace kiv::spread

