#pragma once
// A print job of the form printer: one page per DoPrint, printed as a
// document of its own named after the job, through the print library. The
// module's callback draws the page; it gets the job as its argument.
//
// Form units are 1/100 mm from the page's top-left corner, y growing
// downwards; the offset of the job's form file ("[_FORM]" Offset) shifts
// everything drawn.
#include <cstdint>
#include <string>

#include "CObject.h"
#include "QlbPrint.h"

class tDruPrint : public CObject {
  DECLARE_DYNAMIC(tDruPrint)
 public:
  using DataProc = bool (*)(intptr_t job);

  tDruPrint(const char* job, const char* formFile, DataProc proc, intptr_t data);
  ~tDruPrint() override;

  // Takes the company's default printer; false when it cannot print.
  virtual bool Setup();
  // The printer selection; true when the user chose a printer.
  virtual bool SetupDef();
  // Maps form units onto the page, shifted by the offset.
  virtual bool SetMetrics();
  // The offset of the job's form file in 1/100 mm; 0, 0 when it has none.
  virtual void GetOffset(int& x, int& y);
  // Prints one page; the callback's result, false as well when the page
  // could not be written (the user has been told).
  virtual bool DoPrint(int flags);

  intptr_t GetData() const { return m_lData; }
  const char* GetFormFile() const { return m_strFormFile.c_str(); }
  void SetJob(const char* job) { m_strJob = job ? job : ""; }
  void SetFormFile(const char* formFile) { m_strFormFile = formFile ? formFile : ""; }
  // The printer's name; empty without a printer.
  void GetPName(char* buffer, int size);

  // The field whose texts are drawn now, as the transcript names it.
  void SetFieldName(const std::string& name) { m_strField = name; }

  QLB_DC m_hDC = nullptr;  // while a page is printed
  bool m_bDruckBmp = false;
  // Kept for the modules that set them; the pages do not depend on them.
  long m_lEinstellung1 = 0;
  long m_lEinstellung2 = 0;

 private:
  std::string m_strJob;
  std::string m_strFormFile;
  DataProc m_pProc = nullptr;
  intptr_t m_lData = 0;
  QLB_PRINT m_pJob = nullptr;
  std::string m_strField;
};
