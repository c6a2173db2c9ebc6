#pragma once
// One entry of a join file: a form of Fjoins.ini or a list of Ljoins.ini,
// with its tables, SQL, sort expressions and layout-file extensions. The
// object travels from the selection through the host to the print and
// designer workers, and is the first base of their report variables.
#include <cstdint>

#include "CString.h"
#include "FLSelTypes.h"
#include "QlbDlg.h"
#include "QlbIni.h"
#include "QlbStat.h"
#include "TableInfo.h"

// The print choices remembered for the process.
struct USER_PREFS {
  QLB_FLP_DEVICE device;
  int32_t copies;
  QLBDLG_DLGINFO printDialog;
  int32_t numberFrom;
  int32_t numberTo;
  int16_t year;
  bool noRestriction;
  bool originals;
  bool euro;
};

class KIV_EXPORT JoinInfo : public QlbIni {
 public:
  // Enumerators, so that no constant becomes a symbol of the library.
  enum : int { kSortCount = 20, kProcTableSize = 31 };  // sort expressions; member functions of this interface

  explicit JoinInfo(const char* file = "");
  JoinInfo(JoinInfo& other);
  JoinInfo& operator=(const JoinInfo& other);
  ~JoinInfo() override;

  // The project type, but 2 for a form: the report engine prints forms as lists.
  int ProjectType() const { return projectType == JOBTYPE_FORM ? JOBTYPE_LIST : projectType; }
  bool IsJobLabel() const { return projectType == JOBTYPE_LABEL; }
  bool IsJobList() const { return projectType == JOBTYPE_LIST; }
  bool IsJobForm() const { return projectType == JOBTYPE_FORM; }

  bool GetConfig();
  bool ReadJoinInfo(bool quick);
  bool ReadSortStr(CString& out, int i);
  bool GetInfo(int joinId, QLB_FLP_BELEGART kind);
  bool GetJoinInfoAndExtensions(QlbStat& stat, int joinId, QLB_FLP_BELEGART kind);
  bool GetVarNameBegin(bool resetTables);
  bool GetVarName(char (*name)[21], int table, bool withTable);
  static const char* GetFilterExpression(const char* sql);
  bool GetFromExpression(CString& sql);
  bool CheckCalcInfo(bool warningOnly);
  bool CalcInfoDefined() const { return calcInfo[0] != '\0'; }

  // The size checks of a deliverable built against another layout of this class.
  void _init_();

  static USER_PREFS prefs;

  TableInfo tables;
  int32_t structSize;
  int32_t procTableSize;
  int32_t projectType = 0;
  char file[260] = {};
  bool print = false;
  QLB_FLP_DEVICE device = QLB_FLP_DEVICE_NONE;
  char sectionBuffer[100] = {};
  char separators[32] = {};
  int32_t joinId = 0;
  int32_t requestedGroup = 0;
  int32_t group = 0;
  QLB_FLP_BELEGART kind = 0;
  int32_t numberFrom = 0, numberTo = 0;
  int32_t year = 0;
  bool originals = false;
  bool enabled = false;
  char numberColumn[21] = {}, yearColumn[21] = {}, relationColumn[21] = {};
  char relation[10] = {};
  char printedColumn[21] = {}, secondColumn[21] = {};
  char seventhColumn[21] = {};
  char sortColumn[21] = {};
  char currencyCodeColumn[21] = {}, currencyParityColumn[21] = {};
  char calcInfo[100] = {};
  int32_t searchId = 0;
  bool switched = false;
  CString title, plural;
  CString select;
  CString filter;
  char letters[4] = {};
  char layoutExt[10] = {}, printerExt[10] = {}, sketchExt[10] = {};
  CString sort[kSortCount];
  int32_t currentTable = -1;
  char reserved1[100] = {}, reserved2[100] = {};

 private:
  bool readFromShared(const char* key, char* buffer, unsigned size);
  void applyProductFilter();
};
