/*
 * Finds the picture files of a button and hands their paths to its window object. AutoLoad
 * attaches to the control, derives four names from its text and passes them to LoadBitmaps.
 * SizeToContent then reads the size from the up picture's PNG header.
 */
#include "CBitmapButton.h"

#include <cstdint>
#include <fstream>

#include "ResourceChain.h"
#include "Window.h"

namespace {

// The pixel size from the header of a PNG file; false for anything else.
bool pngSize(const std::string& path, int& width, int& height) {
  unsigned char head[24];
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  static constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (size_t i = 0; i < sizeof signature; ++i)
    if (head[i] != signature[i]) return false;
  // PNG stores numbers with the high byte first: 00 00 01 2C is 1 * 256 + 44 = 300. Width is at
  // offset 16, height at 20.
  auto big = [&](int at) {
    return static_cast<int>((uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) |
                            head[at + 3]);
  };
  width = big(16);
  height = big(20);
  return width > 0 && height > 0;
}

}  // namespace

BOOL CBitmapButton::LoadBitmaps(LPCTSTR up, LPCTSTR down, LPCTSTR focus, LPCTSTR disabled) {
  BOOL all = TRUE;
  LPCTSTR names[] = {up, down, focus, disabled};
  for (int i = 0; i < 4; ++i) {
    pictures_[i] = names[i] ? kiv::findPicture(names[i]) : std::string();
    // The up picture is required even when its name is null; the others count only when named.
    // AutoLoad names all four.
    if ((i == 0 || names[i]) && pictures_[i].empty()) all = FALSE;
  }
  if (WindowObject* w = kiv::window(m_hWnd)) w->pictures.assign(std::begin(pictures_), std::end(pictures_));
  return all;
}

BOOL CBitmapButton::AutoLoad(UINT id, CWnd* parent) {
  if (!SubclassDlgItem(id, parent)) return FALSE;
  const std::string name = kiv::windowText(m_hWnd);
  const std::string up = name + "U", down = name + "D", focus = name + "F", disabled = name + "X";
  if (!LoadBitmaps(up.c_str(), down.c_str(), focus.c_str(), disabled.c_str())) return FALSE;
  SizeToContent();
  return TRUE;
}

void CBitmapButton::SizeToContent() {
  WindowObject* w = kiv::window(m_hWnd);
  int width = 0, height = 0;
  if (!w || !pngSize(pictures_[0], width, height)) return;
  MoveWindow(w->rect.left, w->rect.top, width, height);
}
