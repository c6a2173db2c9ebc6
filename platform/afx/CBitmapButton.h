#pragma once
// A push button that shows pictures instead of its text: one for up, down
// (pressed), focused and disabled, from the bitmap resources of the program.
// The control is an owner-drawn button (BS_OWNERDRAW) in its template; it
// keeps its text, which names the pictures for AutoLoad.
#include <string>

#include "CButton.h"

class CBitmapButton : public CButton {
 public:
  // Takes over control `id` of the dialog; its text with U, D, F and X
  // appended names the four bitmaps. The button is then as large as the
  // up picture. False when a picture is missing (the button shows its text
  // where a picture is missing).
  BOOL AutoLoad(UINT id, CWnd* parent);
  // Only the up picture is needed; false when one that is named is missing.
  BOOL LoadBitmaps(LPCTSTR up, LPCTSTR down = nullptr, LPCTSTR focus = nullptr, LPCTSTR disabled = nullptr);
  // Sizes the button to its up picture.
  void SizeToContent();

 private:
  std::string pictures_[4];
};
