#pragma once
// The fields of a form. A field is placed by a section of the form file
// (tDruFeld), by one of several positions of its section (tDruCaseFeld), or
// by coordinates (tDruExtFeld). Kind 2 is a text field whose data is the
// text; a field of another kind draws nothing itself, its derived class does.
#include <cstdint>
#include <string>

#include "FormLayout.h"

class tDruForm;
class tDruPrint;

class tDruAbs {
 public:
  enum : int { kText = 2 };

  tDruAbs(tDruForm* form, intptr_t data, int kind);
  virtual bool Setup();
  virtual void SetData(const char* text);
  // A field that is not to be printed draws nothing unless always is set.
  virtual bool Draw(tDruPrint* job, bool always = false);
  virtual ~tDruAbs();

  // The field was set up and is to be printed.
  bool GetDruck() const { return m_bDruck; }
  // Selects the field's font and alignment on the job's page.
  bool ResetPos(tDruPrint* job);

 protected:
  // The name the transcript gives the field.
  virtual std::string Name() const = 0;
  const char* Text() const;

  tDruForm* m_pForm;
  intptr_t m_lData;
  int m_nKind;
  std::string m_strText;  // set by SetData
  bool m_bText = false;
  bool m_bDruck = false;
  kiv::form::FieldLayout m_Layout;
  int m_nX = 0;  // form units, after set-up
  int m_nY = 0;
};

class tDruFeld : public tDruAbs {
 public:
  tDruFeld(tDruForm* form, const char* section, intptr_t data, int kind);
  // Reads the field's section; false when the form has no such section.
  bool SetupEx();
  bool Setup() override { return SetupEx(); }

 protected:
  std::string Name() const override;
  std::string m_strSection;
};

class tDruCaseFeld : public tDruFeld {
 public:
  tDruCaseFeld(tDruForm* form, const char* section, intptr_t data, int kind, int index);
  // The position with the field's index (key "Pos" and the index).
  bool SetupEx();
  bool Setup() override { return SetupEx(); }

 private:
  int m_nIndex;
};

class tDruExtFeld : public tDruAbs {
 public:
  tDruExtFeld(tDruForm* form, intptr_t text, int kind, int x, int line);

 protected:
  std::string Name() const override;

 private:
  int m_nLine;
};
