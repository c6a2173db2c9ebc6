#pragma once
// The columns of a join entry's tables as the report engine's variables and
// fields, with sample contents for the designer, and the objects every
// project may use: sums, page numbers, record counters, sort orders,
// groupings and the company's data. Print jobs also get the data recordset.
#include <vector>

#include "JoinInfo.h"
#include "LL.h"
#include "SumInfo.h"
#include "VarSet.h"

class KIV_EXPORT VarInfo : public JoinInfo, public virtual LL {
 public:
  enum : int { kMaxDefined = 255, kMaxRead = 765, kColumnSums = 15 };

  VarInfo(JoinInfo& entry, bool print);
  ~VarInfo() override;

  bool DefineAllVarsAndFields(QlbStat& stat);
  bool DefineCurAndLastPage(int page, bool last);
  bool DefineCompanyVars();
  long GetContentsAndType(const char* name, QLB_SQL_TYPE type, char (*contents)[50], bool asField);
  VAR_INFO* VarInfoFromName(const char* name, int table);

  static bool ChkSize(VAR_INFO* info, unsigned size, QLB_SQL_TYPE type);
  double GetVal(VAR_INFO* info, double& out);
  bool GetVal(VAR_INFO* info, bool& out);
  short GetVal(VAR_INFO* info, short& out);
  long GetVal(VAR_INFO* info, long& out);
  static void GetIntVal(VAR_INFO* info, void* out, unsigned size);

  bool AllocSumInfos();
  void FreeSumInfos();
  SUM_INFO* FirstVarSumInfo() { return sums; }
  SUM_INFO* FirstColSumInfo() { return sums ? sums + varSumCount : nullptr; }
  void SetNumColSums();

  VarSet* dataSet = nullptr;
  int definedCount = 0;
  int varSumCount = 0;
  int colSumCount = 0;
  VAR_INFO vars[kMaxDefined + 1] = {};
  SUM_INFO* sums = nullptr;

 private:
  struct Pattern {
    int prefix;  // characters before the '*'; -1: the whole name
    char text[21];
  };
  bool GetDBFieldInfos(std::vector<VAR_INFO>& read);
  bool excluded(const VAR_INFO& column) const;
  void defineGroupings(const char* name, int index, const VAR_INFO& column);
  bool moveLongTexts();

  std::vector<Pattern> patterns_[8];
};
