#pragma once
// The one open job of the process and what it has defined. The definitions
// are also the view tests take of a job (kiv::report::definitions).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ReportEngine.h"

namespace kiv::report {
struct PrintRun;
}

namespace kiv::report {

struct Definition {
  std::string name;
  std::string contents;
  long type = LL_TEXT;
};

struct Grouping {
  std::string name;
  std::string title;
};

struct SortOrder {
  std::string name;
  std::string title;
  std::vector<Grouping> groupings;
  const Grouping* grouping(std::string_view name) const;
};

struct JobDefinitions {
  std::vector<Definition> variables;  // in the order first defined
  std::vector<Definition> fields;
  std::vector<SortOrder> sortOrders;

  // Names compare without regard to case.
  const Definition* variable(std::string_view name) const;
  const Definition* field(std::string_view name) const;
  const SortOrder* sortOrder(std::string_view name) const;
};

struct Job {
  int handle = 0;
  int language = 0;
  char decimalChar = ',';
  std::map<int, std::string> projectExt, printerExt, sketchExt;  // by project type
  std::map<int, intptr_t> options;
  std::vector<int> prohibitedActions;
  LL_NOTIFICATION callback = nullptr;
  JobDefinitions definitions;
  std::string expressionError;  // of the last parse that failed
  std::string printerName, printerPort;  // chosen for the print; empty: the company's default printer
  std::string previewPath;
  std::string previewFile;  // the last preview written
  std::shared_ptr<PrintRun> print;  // while a print runs
  bool designed = false;  // the designer was opened
};

// The open job of that handle; null for any other handle.
Job* openJob(int handle);
// The job that is open now, whatever its handle; null when none is.
Job* currentJob();

// What the job has defined; null when the handle is not the open job.
const JobDefinitions* definitions(int job);
// The dialog-box mode last set (LlSetDlgboxMode).
unsigned dialogBoxMode();

bool sameName(std::string_view a, std::string_view b);

// The printer file of a project: keepPrinter writes the job's printer into
// it, takeKeptPrinter makes the printer it names the job's (when it is still
// there). Without a printer extension there is no printer file.
void keepPrinter(const Job& job, unsigned projectType, const std::string& project);
void takeKeptPrinter(Job& job, unsigned projectType, const std::string& project);

}  // namespace kiv::report
