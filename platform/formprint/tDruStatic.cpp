/*
 * Reads a section's numbered text lines from a form and draws them in the section's single font
 * and alignment. Setup fills the list, GetZeile picks the current line, and GetText, SetData and
 * DrawZeile work on that line. Draw walks through the whole list and leaves the last line current.
 */
#include "tDruStatic.h"

#include "tDruForm.h"
#include "tDruPrint.h"

tDruStatic::tDruStatic(tDruForm* form, const char* section) : m_pForm(form), m_strSection(section ? section : "") {}

tDruStatic::~tDruStatic() = default;

bool tDruStatic::Setup() {
  m_Zeilen.clear();
  m_nAktuell = -1;
  if (!m_pForm || !m_pForm->SetSection(m_strSection.c_str())) return false;
  m_Layout.font = kiv::form::parseFont(m_pForm->ReadStr("Schrift", ""));
  m_Layout.align = kiv::form::parseAlign(m_pForm->ReadStr("Ausrichtung", ""));
  // Numbering starts at 1 and stops at the first gap: with Zeile1, Zeile2 and Zeile4, two lines
  // are read.
  for (int i = 1; m_pForm->HasKey("Zeile", i); ++i) {
    std::string_view text;
    std::string entry = m_pForm->ReadStr("Zeile", "", i);
    auto pos = kiv::form::parsePosition(entry, &text);
    if (!pos) return false;
    m_Zeilen.push_back({*pos, std::string(text)});
  }
  return true;
}

bool tDruStatic::GetZeile(int index) {
  if (index < 0 || index >= GetAnzahl()) return false;
  m_nAktuell = index;
  return true;
}

const char* tDruStatic::GetText() const { return m_nAktuell < 0 ? "" : m_Zeilen[m_nAktuell].text.c_str(); }

void tDruStatic::SetData(const char* text) {
  if (m_nAktuell >= 0) m_Zeilen[m_nAktuell].text = text ? text : "";
}

bool tDruStatic::DrawZeile(tDruPrint* job) {
  if (m_nAktuell < 0 || !m_pForm || m_pForm->GetJob() != job) return false;
  const Zeile& z = m_Zeilen[m_nAktuell];
  return m_pForm->Prepare(kiv::form::sectionLabel(m_strSection), m_Layout) &&
         m_pForm->DrawText(z.pos.x, z.pos.line * m_pForm->GetRaster(), z.text.c_str());
}

bool tDruStatic::Draw(tDruPrint* job) {
  bool ok = true;
  // ok stands last, so a failed line does not keep the following ones from being drawn.
  for (int i = 0; i < GetAnzahl(); ++i) ok = GetZeile(i) && DrawZeile(job) && ok;
  return ok;
}
