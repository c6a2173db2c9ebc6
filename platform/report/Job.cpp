/*
 * Holds the process's single open job and the calls that create it, fill it and close it.
 * LlJobOpen hands out a handle. The calls that take a handle turn it back into the job through
 * openJob and answer LL_ERR_BAD_JOBHANDLE, or null, when it no longer fits. Variables, fields,
 * sort orders and groupings collect in the job's definitions, which the print side later reads to
 * check projects and evaluate expressions. Names are matched through sameName both when defining
 * and when looking up, so the two cannot disagree. Groupings hang on a sort order, which has to be
 * defined before them.
 */
#include "Job.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "Lfn.h"
#include "TextCase.h"
#include "Utf8.h"

namespace kiv::report {

namespace {

// Sole owner of the job. Pointers from openJob, currentJob and definitions dangle once LlJobClose
// resets it.
std::unique_ptr<Job> open;
// Counts on across jobs, so after job 1 is closed the next one is 2 and the old handle 1 finds
// nothing.
int lastHandle = 0;
unsigned boxMode = 0;

// Returns a pointer into the vector itself, valid until that list is next changed; null when no
// name matches.
template <class T>
const T* findNamed(const std::vector<T>& list, std::string_view name) {
  for (const T& item : list)
    if (sameName(item.name, name)) return &item;
  return nullptr;
}

// A name defined again takes the new contents and type, in its old place.
int define(int job, std::vector<Definition> JobDefinitions::*list, const char* name, const char* contents, long type) {
  Job* j = openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  if (!name || !*name) return LL_ERR_PARAMETER;
  // Type 0 stands for "not given" and becomes LL_TEXT; null contents are stored as empty text.
  Definition d{name, contents ? contents : "", type ? type : LL_TEXT};
  std::vector<Definition>& defs = j->definitions.*list;
  auto at = std::find_if(defs.begin(), defs.end(), [&](const Definition& e) { return sameName(e.name, name); });
  // Overwriting in place keeps the order of first definition: defining Name, Ort and then NAME
  // leaves two entries, the first now spelled NAME.
  if (at != defs.end()) *at = std::move(d);
  else defs.push_back(std::move(d));
  return 0;
}

}  // namespace

bool sameName(std::string_view a, std::string_view b) {
  return kiv::equalNoCaseAscii(a, b);
}

const Grouping* SortOrder::grouping(std::string_view n) const { return findNamed(groupings, n); }
const Definition* JobDefinitions::variable(std::string_view n) const { return findNamed(variables, n); }
const Definition* JobDefinitions::field(std::string_view n) const { return findNamed(fields, n); }
const SortOrder* JobDefinitions::sortOrder(std::string_view n) const { return findNamed(sortOrders, n); }

// Both tests matter: without the null check a call before LlJobOpen would dereference nothing,
// without the handle check a closed job's handle would reach its successor.
Job* openJob(int handle) { return open && open->handle == handle ? open.get() : nullptr; }
Job* currentJob() { return open.get(); }

const JobDefinitions* definitions(int job) {
  Job* j = openJob(job);
  return j ? &j->definitions : nullptr;
}

unsigned dialogBoxMode() { return boxMode; }

}  // namespace kiv::report

using kiv::report::Job;
using kiv::report::openJob;

int LlJobOpen(int language) {
  if (kiv::report::open) return LL_ERR_ONLY_ONE_JOB;
  kiv::report::open = std::make_unique<Job>();
  // Counting before use makes the first handle 1, so 0 is not the handle of the first job.
  kiv::report::open->handle = ++kiv::report::lastHandle;
  kiv::report::open->language = language;
  return kiv::report::open->handle;
}

int LlJobClose(int job) {
  if (!openJob(job)) return LL_ERR_BAD_JOBHANDLE;
  // Destroys the definitions and options too, and gives up the job's share in a print that is
  // still running.
  kiv::report::open.reset();
  return 0;
}

// The mode belongs to the process, not to a job: it can be set before LlJobOpen and outlasts
// LlJobClose.
int LlSetDlgboxMode(unsigned mode) {
  kiv::report::boxMode = mode;
  return 0;
}

int LlSetFileExtensionsA(int job, int projectType, const char* projectExt, const char* printerExt,
                         const char* sketchExt) {
  Job* j = openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  // The project extension is required because LlSelectFileDlgA builds its filter from it; the
  // other two may be null and are then kept as empty.
  if (!projectExt || !*projectExt) return LL_ERR_PARAMETER;
  j->projectExt[projectType] = projectExt;
  j->printerExt[projectType] = printerExt ? printerExt : "";
  j->sketchExt[projectType] = sketchExt ? sketchExt : "";
  return 0;
}

int LlSetDecimalCharA(int job, char decimalChar) {
  Job* j = openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  // Anything but a point counts as a comma, so ';' or a zero character also gives ','.
  j->decimalChar = decimalChar == '.' ? '.' : ',';
  return 0;
}

// Only the callback's user value changes what this engine does; the other
// options are kept so that a job reads back what it set.
int LlSetOption(int job, int option, intptr_t value) {
  Job* j = openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  // Print options live in the same map, shifted by 1000: option 1000 here is option 0 of
  // LlPrintSetOption.
  j->options[option] = value;
  return 0;
}

intptr_t LlGetOption(int job, int option) {
  Job* j = openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  // Looks up with find, not with [], so that asking for an unset option answers 0 without adding
  // an entry.
  auto at = j->options.find(option);
  return at == j->options.end() ? 0 : at->second;
}

int LlDesignerProhibitAction(int job, int action) {
  Job* j = openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  j->prohibitedActions.push_back(action);
  return 0;
}

LL_NOTIFICATION LlSetNotificationCallback(int job, LL_NOTIFICATION callback) {
  Job* j = openJob(job);
  if (!j) return nullptr;
  // Handing back the previous callback lets the caller restore it later. Null means either that
  // there was none or that the handle was wrong.
  LL_NOTIFICATION before = j->callback;
  j->callback = callback;
  return before;
}

int LlSelectFileDlgA(HWND parent, int language, unsigned projectType, char* file, unsigned size) {
  // There is no handle among the parameters, so this works on whatever job is open.
  Job* j = kiv::report::currentJob();
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  if (!file || size == 0) return LL_ERR_PARAMETER;
  // The flag bit is masked out because the map is keyed by the bare project type.
  auto ext = j->projectExt.find(static_cast<int>(projectType & ~LL_FILE_ALSONEW));
  if (ext == j->projectExt.end()) return LL_ERR_BAD_OBJECTTYPE;
  // Label and pattern are separated by bars: the extension "abc" gives "Projektdateien
  // (*.abc)|*.abc|".
  std::string filter = "Projektdateien (*." + ext->second + ")|*." + ext->second + "|";
  char chosen[260];
  // The dialog works on a copy that starts with the caller's name, so the caller's buffer stays as
  // it was when the user cancels.
  kiv::copyBounded(chosen, sizeof chosen, file);
  if (!Qlb_LfnDlgOpen(chosen, nullptr, nullptr, "Projektdatei wählen", filter.c_str())) return LL_ERR_USER_ABORTED;
  kiv::copyBounded(file, size, chosen);
  return 0;
}

int LlDefineVariableStart(int job) {
  Job* j = openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  // Clears the variables alone; fields and sort orders stay until their own start call.
  j->definitions.variables.clear();
  return 0;
}

int LlDefineFieldStart(int job) {
  Job* j = openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  j->definitions.fields.clear();
  return 0;
}

int LlDefineSortOrderStart(int job) {
  Job* j = openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  j->definitions.sortOrders.clear();
  return 0;
}

int LlDefineVariableA(int job, const char* name, const char* contents) {
  // Passing type 0 also resets the type: a variable defined earlier with another type becomes text
  // again.
  return kiv::report::define(job, &kiv::report::JobDefinitions::variables, name, contents, 0);
}
int LlDefineVariableExtA(int job, const char* name, const char* contents, long type, void*) {
  return kiv::report::define(job, &kiv::report::JobDefinitions::variables, name, contents, type);
}
int LlDefineFieldA(int job, const char* name, const char* contents) {
  return kiv::report::define(job, &kiv::report::JobDefinitions::fields, name, contents, 0);
}
int LlDefineFieldExtA(int job, const char* name, const char* contents, long type, void*) {
  return kiv::report::define(job, &kiv::report::JobDefinitions::fields, name, contents, type);
}

int LlDefineSortOrderA(int job, const char* name, const char* title) {
  Job* j = openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  if (!name || !*name) return LL_ERR_PARAMETER;
  auto& orders = j->definitions.sortOrders;
  auto at = std::find_if(orders.begin(), orders.end(),
                         [&](const kiv::report::SortOrder& s) { return kiv::report::sameName(s.name, name); });
  // A sort order defined again gets a new title but keeps its groupings and its first spelling. A
  // missing title falls back to the name.
  if (at == orders.end()) orders.push_back({name, title ? title : name, {}});
  else at->title = title ? title : name;
  return 0;
}

int LlDefineGroupingA(int job, const char* sortOrder, const char* name, const char* title) {
  Job* j = openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  if (!sortOrder || !name || !*name) return LL_ERR_PARAMETER;
  for (kiv::report::SortOrder& s : j->definitions.sortOrders) {
    if (!kiv::report::sameName(s.name, sortOrder)) continue;
    kiv::report::Grouping g{name, title ? title : name};
    // The search stays within this sort order, so two sort orders may each have a grouping of the
    // same name.
    auto at = std::find_if(s.groupings.begin(), s.groupings.end(),
                           [&](const kiv::report::Grouping& e) { return kiv::report::sameName(e.name, name); });
    if (at == s.groupings.end()) s.groupings.push_back(std::move(g));
    else *at = std::move(g);
    return 0;
  }
  // Reached when no sort order of that name exists yet; the grouping is not stored.
  return LL_ERR_UNKNOWN_SORTORDER;
}
