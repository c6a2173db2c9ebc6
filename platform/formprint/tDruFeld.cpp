/*
 * Places form fields and draws those of the text kind. Set-up fills the layout, converts the line
 * to form units and marks the field printable; Draw then has the form select font and alignment
 * and put the text there. The form must be set up first, because its raster enters the position.
 */
#include "tDruFeld.h"

#include "tDruForm.h"
#include "tDruPrint.h"

tDruAbs::tDruAbs(tDruForm* form, intptr_t data, int kind) : m_pForm(form), m_lData(data), m_nKind(kind) {}

tDruAbs::~tDruAbs() = default;

bool tDruAbs::Setup() {
  m_nX = m_Layout.pos.x;
  m_nY = m_Layout.pos.line * (m_pForm ? m_pForm->GetRaster() : 0);
  m_bDruck = m_pForm != nullptr;
  return m_bDruck;
}

// Copies the text, unlike the constructor's data pointer, which for a text field has to stay valid
// until drawing. From here on the copy wins, even when empty.
void tDruAbs::SetData(const char* text) {
  m_strText = text ? text : "";
  m_bText = true;
}

const char* tDruAbs::Text() const {
  if (m_bText) return m_strText.c_str();
  const char* data = reinterpret_cast<const char*>(m_lData);
  return data ? data : "";
}

bool tDruAbs::ResetPos(tDruPrint* job) {
  return job && m_pForm && m_pForm->GetJob() == job && m_pForm->Prepare(Name(), m_Layout);
}

bool tDruAbs::Draw(tDruPrint* job, bool always) {
  if (!GetDruck() && !always) return false;
  if (m_nKind != kText) return true;
  return ResetPos(job) && m_pForm->DrawText(m_nX, m_nY, Text());
}

tDruFeld::tDruFeld(tDruForm* form, const char* section, intptr_t data, int kind)
    : tDruAbs(form, data, kind), m_strSection(section ? section : "") {}

std::string tDruFeld::Name() const { return kiv::form::sectionLabel(m_strSection); }

bool tDruFeld::SetupEx() {
  // Cleared first, so that a repeated set-up that fails does not leave the field printable from
  // before.
  m_bDruck = false;
  if (!m_pForm || !m_pForm->ReadField(m_strSection.c_str(), m_Layout)) return false;
  return tDruAbs::Setup();
}

tDruCaseFeld::tDruCaseFeld(tDruForm* form, const char* section, intptr_t data, int kind, int index)
    : tDruFeld(form, section, data, kind), m_nIndex(index) {}

bool tDruCaseFeld::SetupEx() {
  m_bDruck = false;
  QlbIni* file = m_pForm ? m_pForm->FieldFile(m_strSection.c_str()) : nullptr;
  if (!file || m_nIndex < 0) return false;
  auto pos = kiv::form::parsePosition(file->ReadStr("Pos", "", m_nIndex));
  if (!pos) return false;
  m_Layout.pos = *pos;
  m_Layout.align = kiv::form::parseAlign(file->ReadStr("Ausrichtung", ""));
  m_Layout.font = kiv::form::parseFont(file->ReadStr("Schrift", ""));
  return tDruAbs::Setup();
}

tDruExtFeld::tDruExtFeld(tDruForm* form, intptr_t text, int kind, int x, int line)
    : tDruAbs(form, text, kind), m_nLine(line) {
  m_Layout.pos = {x, line};
  // Within the constructor this runs tDruAbs::Setup, not an override in a derived class.
  Setup();
}

std::string tDruExtFeld::Name() const { return "@" + std::to_string(m_Layout.pos.x) + "," + std::to_string(m_nLine); }
