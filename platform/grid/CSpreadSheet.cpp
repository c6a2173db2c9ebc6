/*
 * Forwards the wrapper's property calls to the grid model behind the window. The model is looked
 * up anew for each call, so the wrapper holds no grid state and works as soon as the window has a
 * grid.
 */
#include "CSpreadSheet.h"

#include "SpreadWindow.h"

using namespace kiv::spread;

namespace {

// What can change the rows a virtual grid shows.
bool movesView(DISPID id) {
  return id == kAction || id == kVirtualMaxRows || id == kVirtualMode || id == kMaxRows || id == kTopRow;
}

}  // namespace

kiv::spread::Model* CSpreadSheet::Model() const { return gridModel(m_hWnd); }

long CSpreadSheet::GetLongProperty(DISPID id) const {
  auto* grid = Model();
  return grid ? grid->getLong(id) : 0;
}

void CSpreadSheet::SetLongProperty(DISPID id, long value) {
  auto* grid = Model();
  if (!grid) return;
  grid->setLong(id, value);
  // setLong changes the view but queries no rows itself, so a refresh is requested for these ids.
  if (movesView(id)) postRefresh(m_hWnd);
}

CString CSpreadSheet::GetTextProperty(DISPID id) const {
  auto* grid = Model();
  return grid ? CString(grid->getText(id)) : CString();
}

void CSpreadSheet::SetTextProperty(DISPID id, const char* value) {
  // Null becomes empty text, because a string_view cannot be built from a null pointer.
  if (auto* grid = Model()) grid->setText(id, value ? value : "");
}

IPictureDisp* CSpreadSheet::GetTypePictPicture() const {
  auto* grid = Model();
  return grid ? grid->getPicture(kTypePictPicture) : nullptr;
}

void CSpreadSheet::SetTypePictPicture(IPictureDisp* picture) {
  if (auto* grid = Model()) grid->setPicture(kTypePictPicture, picture);
}
