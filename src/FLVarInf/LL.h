#pragma once
// One job of the report engine: opened for a designer run or a print run,
// with the engine's options, the definitions of variables and fields, and
// the engine's error codes turned into message boxes.
#include <cstdint>

#include "CString.h"
#include "FLSelTypes.h"
#include "QlbDBInfo.h"
#include "QlbStat.h"
#include "win_types.h"

struct scLlGroup;

class KIV_EXPORT LL {
 public:
  LL();
  LL(const LL& other);
  LL& operator=(const LL& other);
  virtual ~LL();

  bool Open(QlbStat& stat, HWND parent, JOBTYPE type, QLB_FLP_DEVICE device, const char* projectExt,
            const char* printerExt, const char* sketchExt, bool designer);
  void Close();
  bool IsOpen() const { return job >= 0; }
  bool FileDlg(char (*file)[260]);
  // The engine's designer on the project file; returns when the person has closed it.
  void StartDesigner(const char* title, const char* projectFile);

  // A print with progress box on the job's device.
  bool PrintStart(const char* projectFile);
  bool PrintPrepare(int total, long number);
  bool PrintOptionsDialog(const char* text, long a, long b);
  void PrintEnd();
  void PrintAbort();
  void PrintProgress(int n);
  void PrintSetFirstPage();
  bool PrintIsVariableUsed(const char* name);
  bool PrintIsFieldUsed(const char* name);
  bool PrinterSetup();
  int PrintGetConvFactor();
  void PrintEnableObject(const char* name, bool enable, bool apply);
  int PrintWillMatchFilter();

  // The engine asks for a group header (first) or footer; 2: go on.
  virtual long GroupingCallback(bool first, scLlGroup* group);

  bool DefineVarField(bool asField, const char* name, const char* contents, long type);
  bool DefineVariable(const char* name, const char* contents, long type);
  bool DefineField(const char* name, const char* contents, long type);

  // The engine type of a column's SQL type; -1 (reported) for another type.
  static long GetType(QLB_SQL_TYPE type);
  // True when the code is an error (shown, but for -99 and -998).
  static bool HandleError(int code);
  static bool HandleWarning(int code);

  static int language;
  static int dlgStyle;
  static char decimalChar;
  static bool bitmapButtons;

  int job = -1;
  HWND parentWindow = nullptr;
  JOBTYPE jobType = 0;
  int engineType = 0;
  bool printMode = false;
  bool printStarted = false;
  QLB_FLP_DEVICE device = 0;
  CString title;
  int copies = 1;
  int total = 0;
  char printerName[100] = {};
  char printerPort[40] = {};
  char projectFile[260] = {};
  char outputFile[260] = {};
  char previewFolder[260] = {};
  CString progressText;
  HWND hiddenParent = nullptr;

 private:
  void copyFrom(const LL& other);
};
