/*
 * Reads a form file and draws it on the page of a print job. Setup must succeed before DrawForm,
 * which then runs the drawing steps in a fixed order and goes on after a failed one. Texts from
 * fields and from static sections take the same path: a layout is read, Prepare selects font and
 * alignment on the job's device context, DrawText writes. The ini section selected last is shared
 * state, so reads depend on the SetSection call before them.
 */
#include "tDruForm.h"

#include <fstream>

#include "FormMessages.h"
#include "QlbPrint.h"
#include "tDruFeld.h"
#include "tDruPrint.h"

using kiv::form::Align;
using kiv::form::FieldLayout;

tDruForm::tDruForm(const char* formFile, tDruPrint* job)
    : QlbIni(kiv::form::fileName(formFile).c_str(), "[_FORM]", kProgramSettings),
      m_strName(formFile ? formFile : ""),
      m_pJob(job),
      m_strDefFont(kiv::form::kDefaultFont) {}

// Reads the job to put the saved font back on its page, so the job has to outlive the form.
tDruForm::~tDruForm() {
  if (m_hPrevious && m_pJob && m_pJob->m_hDC) Qlb_FontDCReset(m_pJob->m_hDC, m_hPrevious);
}

namespace {

// Whether the form file can be read; told to the user when not.
bool readable(const char* path, const std::string& shown) {
  std::ifstream in(path);
  if (in.good()) return true;
  kiv::form::message(kiv::form::MSG_FORMULAR_UNLESBAR, shown.c_str());
  return false;
}

}  // namespace

bool tDruForm::Setup() {
  // Stays false through each early return below, so DrawForm refuses a form whose set-up failed,
  // even if an earlier one succeeded.
  m_bSetup = false;
  if (!SetFile(GetFile())) {
    kiv::form::message(kiv::form::MSG_FORMULAR_FEHLT, m_strName.c_str());
    return false;
  }
  if (!readable(GetFile(), m_strName)) return false;
  SetSection("[_FORM]");
  long raster = ReadInt("Raster", kiv::form::kDefaultRaster);
  m_nRaster = raster > 0 ? static_cast<int>(raster) : kiv::form::kDefaultRaster;
  m_strDefFont = ReadStr("Schrift", kiv::form::kDefaultFont);
  if (!kiv::form::parseFont(m_strDefFont)) m_strDefFont = kiv::form::kDefaultFont;
  std::string felder = ReadStr("Felder", "");
  m_pFelder.reset();
  if (!felder.empty()) {
    auto other = std::make_unique<QlbIni>(kiv::form::fileName(felder.c_str()).c_str(), nullptr, kProgramSettings);
    if (!other->SetFile(other->GetFile())) {
      kiv::form::message(kiv::form::MSG_FORMULAR_FEHLT, felder.c_str());
      return false;
    }
    if (!readable(other->GetFile(), felder)) return false;
    m_pFelder = std::move(other);
  }
  SetDefFont();
  m_bSetup = true;
  return true;
}

void tDruForm::SetDefFont() { SetFont(m_strDefFont.c_str()); }

bool tDruForm::SetFont(const char* font) {
  auto parsed = kiv::form::parseFont(font ? font : "");
  if (!parsed) return false;
  m_Font = *parsed;
  return true;
}

namespace {

bool selectFont(QLB_DC dc, const kiv::form::FontText& f, HFONT* previous) {
  return Qlb_FontDCSet(dc, f.face.c_str(), f.size, 0, f.bold, f.italic, f.underline, previous) != nullptr;
}

}  // namespace

bool tDruForm::SetFontToWin() {
  if (!m_pJob || !m_pJob->m_hDC) return false;
  return selectFont(m_pJob->m_hDC, m_Font, &m_hPrevious);
}

QlbIni* tDruForm::FieldFile(const char* section) {
  // The form's own section wins over one of the same name in the second file. The returned file
  // has the section selected, which the callers' ReadStr calls rely on.
  if (SetSection(section)) return this;
  if (m_pFelder && m_pFelder->SetSection(section)) return m_pFelder.get();
  return nullptr;
}

bool tDruForm::ReadField(const char* section, FieldLayout& layout) {
  QlbIni* file = FieldFile(section);
  if (!file) return false;
  auto pos = kiv::form::parsePosition(file->ReadStr("Pos", ""));
  if (!pos) return false;
  layout.pos = *pos;
  layout.align = kiv::form::parseAlign(file->ReadStr("Ausrichtung", ""));
  layout.font = kiv::form::parseFont(file->ReadStr("Schrift", ""));
  return true;
}

bool tDruForm::Prepare(const std::string& name, const FieldLayout& layout) {
  if (!m_pJob || !m_pJob->m_hDC) return false;
  QLB_DC dc = m_pJob->m_hDC;
  if (!selectFont(dc, layout.font ? *layout.font : m_Font, &m_hPrevious)) return false;
  UINT align = TA_BASELINE | TA_NOUPDATECP;
  if (layout.align == Align::Right) align |= TA_RIGHT;
  if (layout.align == Align::Centre) align |= TA_CENTER;
  SetTextAlign(dc, align);
  m_pJob->SetFieldName(name);
  return true;
}

bool tDruForm::DrawText(int x, int y, const char* text) {
  if (!m_pJob) return false;
  // An empty field leaves the page as it is.
  return !text || !*text || Qlb_FontTextOut(m_pJob->m_hDC, x, y, text, -1);
}

bool tDruForm::SetFeld(const char* section, const char* text) {
  // The field lives only for this call, so keeping the bare pointer to text is enough.
  tDruFeld feld(this, section, reinterpret_cast<intptr_t>(text), tDruAbs::kText);
  return feld.SetupEx() && feld.Draw(m_pJob);
}

bool tDruForm::DrawSection(const char* section) {
  // A missing section counts as drawn, so a form may do without it.
  if (!SetSection(section)) return true;
  QLB_DC dc = m_pJob ? m_pJob->m_hDC : nullptr;
  if (!dc) return false;
  std::string name = kiv::form::sectionLabel(section);
  bool ok = true;
  // Shapes come before the texts because Rectangle fills its inside with the current brush and
  // could cover text already there.
  for (const char* key : {"Rechteck", "Linie"}) {
    // Numbering starts at 1 and the first gap ends it: with Linie 1, 2 and 4 the fourth is not
    // drawn.
    for (int i = 1; HasKey(key, i); ++i) {
      auto rule = kiv::form::parseRule(ReadStr(key, "", i));
      if (!rule) {
        ok = false;
        continue;
      }
      HPEN pen = CreatePen(PS_SOLID, rule->width, RGB(0, 0, 0));
      HGDIOBJ before = SelectObject(dc, pen);
      int x1 = rule->from.x, y1 = rule->from.line * m_nRaster;
      int x2 = rule->to.x, y2 = rule->to.line * m_nRaster;
      if (key[0] == 'R') {
        Rectangle(dc, x1, y1, x2, y2);
      } else {
        MoveToEx(dc, x1, y1, nullptr);
        LineTo(dc, x2, y2);
      }
      // A pen still selected in the device context must not be deleted, hence the old one goes
      // back first.
      SelectObject(dc, before);
      DeleteObject(pen);
    }
  }
  FieldLayout sectionLayout;
  sectionLayout.font = kiv::form::parseFont(ReadStr("Schrift", ""));
  for (int i = 1; HasKey("Text", i); ++i) {
    std::string_view text;
    std::string entry = ReadStr("Text", "", i);
    auto pos = kiv::form::parsePosition(entry, &text);
    if (!pos) {
      ok = false;
      continue;
    }
    FieldLayout layout = sectionLayout;
    // The entry's own font comes first, then the section's, then the form's current font in
    // Prepare.
    if (auto font = kiv::form::parseFont(ReadStr("Schrift", "", i))) layout.font = font;
    layout.align = kiv::form::parseAlign(ReadStr("Ausrichtung", "", i));
    // ok stands last so that an earlier failure does not keep this text from being drawn.
    ok = Prepare(name, layout) && DrawText(pos->x, pos->line * m_nRaster, std::string(text).c_str()) && ok;
  }
  return ok;
}

bool tDruForm::DrawDyn() { return true; }
bool tDruForm::DrawExtra() { return true; }
bool tDruForm::DrawData() { return true; }
bool tDruForm::DrawBmp() { return DrawSection("[_BILD]"); }
bool tDruForm::DrawStatic() { return DrawSection("[_TEXT]"); }

bool tDruForm::DrawForm() {
  if (!m_bSetup) return false;
  bool ok = !m_bDruckBmp || DrawBmp();
  ok = DrawStatic() && ok;
  ok = DrawDyn() && ok;
  ok = DrawExtra() && ok;
  ok = DrawData() && ok;
  return ok;
}
