/*
 * Reads line texts and item data out of list and combo boxes by window message. Both text readers
 * share one helper and differ only in the pair of messages they pass. Item data goes through
 * SendMessage directly, because the int result of the header's Send would cut a 64-bit value.
 */
#include "CListBox.h"

namespace {

// Reads a line of either list class: its length first, then the text.
CString lineText(const CWnd& list, UINT lengthMessage, UINT textMessage, int index) {
  LRESULT length = list.SendMessage(lengthMessage, static_cast<WPARAM>(index));
  // A negative length is the window's error answer, and the caller gets an empty string for it.
  if (length < 0) return CString();
  // One byte more for the terminator: "Abc" has length 3, is read into 4 bytes and cut back to 3.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  list.SendMessage(textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return CString(std::move(text));
}

}  // namespace

void CListBox::GetText(int index, CString& text) const { text = lineText(*this, LB_GETTEXTLEN, LB_GETTEXT, index); }

DWORD_PTR CListBox::GetItemData(int index) const {
  return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
  return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

void CComboBox::GetLBText(int index, CString& text) const { text = lineText(*this, CB_GETLBTEXTLEN, CB_GETLBTEXT, index); }

DWORD_PTR CComboBox::GetItemData(int index) const {
  return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
  return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}
