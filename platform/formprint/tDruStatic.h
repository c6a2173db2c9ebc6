#pragma once
// The lines of a static-text section of a form file: "Zeile1", "Zeile2", ...
// each "x,line,text". A module may replace a line's text before drawing it.
#include <string>
#include <vector>

#include "FormLayout.h"

class tDruForm;
class tDruPrint;

class tDruStatic {
 public:
  tDruStatic(tDruForm* form, const char* section);
  virtual ~tDruStatic();

  // Reads the section; false when the form file has none.
  bool Setup();
  int GetAnzahl() const { return static_cast<int>(m_Zeilen.size()); }
  // Makes line index (from 0) current; false past the last.
  bool GetZeile(int index);
  const char* GetText() const;
  void SetData(const char* text);
  bool DrawZeile(tDruPrint* job);
  bool Draw(tDruPrint* job);

 private:
  struct Zeile {
    kiv::form::Position pos;
    std::string text;
  };
  tDruForm* m_pForm;
  std::string m_strSection;
  kiv::form::FieldLayout m_Layout;  // font and alignment of the whole section
  std::vector<Zeile> m_Zeilen;
  int m_nAktuell = -1;
};
