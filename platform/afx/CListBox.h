/*
 * Turns method calls into LB_ and CB_ messages to the window, which holds the lines, the selection
 * and the item data; the wrappers keep no copy. Calls that carry an index and perhaps a text go
 * through each class's Send, which narrows the answer to int. Calls with a different argument
 * layout or a pointer-sized value use SendMessage themselves. Errors come back as the window's
 * negative answers, unchecked.
 */
#pragma once
// List boxes and the check list box, and the combo box: wrappers over the
// messages of the two list classes.
#include "CString.h"
#include "CWnd.h"

class CListBox : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("ListBox", "", style, rect, parent, id);
  }
  int AddString(LPCTSTR text) { return Send(LB_ADDSTRING, 0, text); }
  int InsertString(int index, LPCTSTR text) { return Send(LB_INSERTSTRING, index, text); }
  int DeleteString(UINT index) { return Send(LB_DELETESTRING, static_cast<int>(index)); }
  void ResetContent() { SendMessage(LB_RESETCONTENT); }
  int GetCount() const { return Send(LB_GETCOUNT); }
  int GetCurSel() const { return Send(LB_GETCURSEL); }
  int SetCurSel(int index) { return Send(LB_SETCURSEL, index); }
  // The window writes the text and its terminator without knowing the buffer's size, so the caller
  // provides at least GetTextLen(index) + 1 characters. The CString overload does this sizing
  // itself.
  int GetText(int index, LPTSTR buffer) const { return Send(LB_GETTEXT, index, buffer); }
  void GetText(int index, CString& text) const;
  int GetTextLen(int index) const { return Send(LB_GETTEXTLEN, index); }
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  // Only the address is stored as item data; the wrapper neither copies nor frees what it points
  // to.
  void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
  int SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
  int FindString(int startAfter, LPCTSTR text) const { return Send(LB_FINDSTRING, startAfter, text); }
  int FindStringExact(int startAfter, LPCTSTR text) const { return Send(LB_FINDSTRINGEXACT, startAfter, text); }
  int SelectString(int startAfter, LPCTSTR text) { return Send(LB_SELECTSTRING, startAfter, text); }
  int GetSel(int index) const { return Send(LB_GETSEL, index); }
  // This message has its arguments the other way round, the flag in wParam and the line in lParam,
  // so Send does not fit.
  int SetSel(int index, BOOL select = TRUE) {
    return static_cast<int>(SendMessage(LB_SETSEL, static_cast<WPARAM>(select), index));
  }
  int GetSelCount() const { return Send(LB_GETSELCOUNT); }
  // The buffer must have room for maxItems ints; the result is the number of entries filled in, or
  // negative on error.
  int GetSelItems(int maxItems, int* items) const {
    return static_cast<int>(SendMessage(LB_GETSELITEMS, static_cast<WPARAM>(maxItems), reinterpret_cast<LPARAM>(items)));
  }
  int GetTopIndex() const { return Send(LB_GETTOPINDEX); }
  int SetTopIndex(int index) { return Send(LB_SETTOPINDEX, index); }

 protected:
  // The index is widened with its sign, so -1 arrives with all bits set, which the window reads as
  // -1 again: no selection for SetCurSel, a search from the top for FindString. The text travels
  // as a bare address; for LB_GETTEXT it is the caller's writable buffer, const only in this
  // signature.
  int Send(UINT message, int wParam = 0, LPCTSTR text = nullptr) const {
    return static_cast<int>(SendMessage(message, static_cast<WPARAM>(static_cast<intptr_t>(wParam)),
                                        reinterpret_cast<LPARAM>(text)));
  }
};

// A list box with a check mark on each line.
class CCheckListBox : public CListBox {
 public:
  void SetCheckStyle(UINT) {}
  int GetCheck(int index) const { return Send(LB_KIV_GETCHECK, index); }
  // The check state is a number in lParam, where Send would expect a text pointer.
  void SetCheck(int index, int check) {
    SendMessage(LB_KIV_SETCHECK, static_cast<WPARAM>(index), check);
  }
};

// Parallel to CListBox but not derived from it, because the combo box has its own message numbers
// for the same operations.
class CComboBox : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("ComboBox", "", style, rect, parent, id);
  }
  int AddString(LPCTSTR text) { return Send(CB_ADDSTRING, 0, text); }
  int InsertString(int index, LPCTSTR text) { return Send(CB_INSERTSTRING, index, text); }
  int DeleteString(UINT index) { return Send(CB_DELETESTRING, static_cast<int>(index)); }
  void ResetContent() { SendMessage(CB_RESETCONTENT); }
  int GetCount() const { return Send(CB_GETCOUNT); }
  int GetCurSel() const { return Send(CB_GETCURSEL); }
  int SetCurSel(int index) { return Send(CB_SETCURSEL, index); }
  // As with the list box, the buffer needs GetLBTextLen(index) + 1 characters.
  int GetLBText(int index, LPTSTR buffer) const { return Send(CB_GETLBTEXT, index, buffer); }
  void GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const { return Send(CB_GETLBTEXTLEN, index); }
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
  int SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
  int FindString(int startAfter, LPCTSTR text) const { return Send(CB_FINDSTRING, startAfter, text); }
  int FindStringExact(int startAfter, LPCTSTR text) const { return Send(CB_FINDSTRINGEXACT, startAfter, text); }
  int SelectString(int startAfter, LPCTSTR text) { return Send(CB_SELECTSTRING, startAfter, text); }
  BOOL LimitText(int maxChars) { return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(maxChars))); }
  void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, static_cast<WPARAM>(show)); }
  BOOL GetDroppedState() const { return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE)); }
  int SetDroppedWidth(UINT width) { return Send(CB_SETDROPPEDWIDTH, static_cast<int>(width)); }
  int GetDroppedWidth() const { return Send(CB_GETDROPPEDWIDTH); }
  // Both positions share one lParam, start in the low 16 bits and end in the high 16: (2, 5) is
  // sent as 0x00050002. An end of -1 becomes 0xFFFF.
  BOOL SetEditSel(int start, int end) { return static_cast<BOOL>(SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(start, end))); }

 protected:
  // Same conversion as CListBox::Send: a negative index keeps its sign, and the text pointer may
  // also be a buffer to fill.
  int Send(UINT message, int wParam = 0, LPCTSTR text = nullptr) const {
    return static_cast<int>(SendMessage(message, static_cast<WPARAM>(static_cast<intptr_t>(wParam)),
                                        reinterpret_cast<LPARAM>(text)));
  }
};
