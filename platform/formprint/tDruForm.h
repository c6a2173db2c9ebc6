#pragma once
// A form on one page: its form file, read through the ini class, and the
// drawing of its parts. DrawForm draws the blank form ("[_BILD]", when the
// picture flag is set), the static texts ("[_TEXT]"), then DrawDyn,
// DrawExtra and DrawData, which a module's form replaces to draw its values.
#include <memory>
#include <string>

#include "FormLayout.h"
#include "QlbIni.h"
#include "gdi_types.h"

class tDruPrint;

class tDruForm : public QlbIni {
 public:
  tDruForm(const char* formFile, tDruPrint* job);
  ~tDruForm() override;

  // Draws a text field of the form: the text in the field of the section.
  virtual bool SetFeld(const char* section, const char* text);
  // Selects the current font into the job's page.
  virtual bool SetFontToWin();
  // The form's default font ("[_FORM]" Schrift) becomes the current font.
  virtual void SetDefFont();
  // "face,size,style" (style N, F bold, K italic, U underline) becomes the
  // current font; false when the text is no font.
  virtual bool SetFont(const char* font);
  virtual bool DrawDyn();
  virtual bool DrawExtra();
  // The blank form: "[_BILD]".
  virtual bool DrawBmp();
  // The static texts and rules: "[_TEXT]".
  virtual bool DrawStatic();
  virtual bool DrawData();
  // True when each part was drawn.
  virtual bool DrawForm();

  // Reads the form file; a missing or unreadable one is told to the user.
  bool Setup();
  void SetDruckBmp(bool print) { m_bDruckBmp = print; }

  tDruPrint* GetJob() const { return m_pJob; }
  const std::string& GetFormName() const { return m_strName; }
  int GetRaster() const { return m_nRaster; }
  // The layout of a field section, here or in the file "[_FORM]" Felder
  // names; false when neither has the section.
  bool ReadField(const char* section, kiv::form::FieldLayout& layout);
  // The field section's keys, wherever ReadField found it; null when missing.
  QlbIni* FieldFile(const char* section);
  // Selects the field's font, or the current font when it has none, and its
  // alignment, and names the field for the transcript.
  bool Prepare(const std::string& name, const kiv::form::FieldLayout& layout);
  // One text at form units x, y with the prepared font and alignment.
  bool DrawText(int x, int y, const char* text);

 protected:
  // The rectangles, rules and texts of a section of this form file.
  bool DrawSection(const char* section);

 private:
  std::string m_strName;  // the form file as given, without extension
  tDruPrint* m_pJob;
  bool m_bDruckBmp = false;
  bool m_bSetup = false;
  int m_nRaster = kiv::form::kDefaultRaster;
  std::string m_strDefFont;
  kiv::form::FontText m_Font;  // current font
  std::unique_ptr<QlbIni> m_pFelder;
  HFONT m_hPrevious = nullptr;  // what the page held before the form's first font
};
