#pragma once
// Fieldvars in the test process: a company with a join file of its own, the
// report-engine job of one entry, and its definitions.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Job.h"
#include "ProjectFile.h"
#include "QlbStat.h"
#include "VarInfo.h"
#include "kivtest/Company.h"
#include "kivtest/FakeHost.h"
#include "kivtest/TempDir.h"

namespace fieldvars {

class Fixture : public ::testing::Test {
 protected:
  explicit Fixture(kivtest::Company::Kind kind = kivtest::Company::empty) : company(kind), host(company) {
    host.data = company.folder() + "/";
  }
  void joinFile(const std::string& text, const char* name = "Ljoins.ini") {
    kivtest::writeFile(company.folder() + "/" + name, text);
  }
  // The entry's job, opened and defined; null (with what the boxes said) when a step failed.
  std::unique_ptr<VarInfo> define(int joinId, bool print, JOBTYPE type = JOBTYPE_LIST,
                                  const char* file = "Ljoins.ini", QLB_FLP_BELEGART kind = 0) {
    JoinInfo entry(file);
    entry.projectType = type;
    if (!entry.GetInfo(joinId, kind)) return nullptr;
    auto info = std::make_unique<VarInfo>(entry, print);
    QlbStat stat;
    if (!info->Open(stat, nullptr, type, QLB_FLP_DEVICE_PRINTER, info->layoutExt, info->printerExt,
                    info->sketchExt, !print))
      return nullptr;
    if (!info->DefineAllVarsAndFields(stat)) return nullptr;
    return info;
  }
  const kiv::report::JobDefinitions& defs(const VarInfo& info) { return *kiv::report::definitions(info.job); }

  kivtest::Company company;
  kivtest::FakeHost host;
  kivtest::AnsweringDesktop desktop;
};

}  // namespace fieldvars
