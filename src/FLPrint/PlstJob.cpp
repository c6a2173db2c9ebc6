/*
 * Prints the records of a list and draws the group headers and footers itself. Prepare reads
 * grouping and sort order from the engine before the record set is opened, and BeforeCopies lets
 * the user set the options and counts the rows. PrintCopy then prints a record, compares it with
 * the one after it to see whether the group ends, and fetches the next record that passes the
 * engine's filter. The group name, the pending header flag and the group counter are shared by
 * these steps.
 */
#include "PlstJob.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <string>

#include "QuelbRtl.h"
#include "ReportEngine.h"
#include "StaticHiLo.h"

namespace {

void dateOf(const VAR_INFO& v, int& year, int& month, int& day) {
  year = month = day = 0;
  if (!v.data) return;
  DATE_STRUCT d;
  std::memcpy(&d, v.data, sizeof d);
  year = d.year;
  month = d.month;
  day = d.day;
}

// One byte is read without sign, so 200 stays 200; two and four bytes keep theirs. Null and other
// sizes give 0.
long integer(const char* data, int size) {
  if (!data) return 0;
  if (size == 1) return static_cast<unsigned char>(data[0]);
  if (size == 2) {
    int16_t x;
    std::memcpy(&x, data, 2);
    return x;
  }
  int32_t x = 0;
  if (size == 4) std::memcpy(&x, data, 4);
  return x;
}

}  // namespace

PlstJob::PlstJob(JoinInfo& entry, HWND parent) : PrintJob(entry, parent) { Run(); }

bool PlstJob::Prepare() {
  stat.SetText("Ermittle Gruppierung...");
  if (!ReadGrouping()) return false;
  stat.SetText("Ermittle Sortierung...");
  char order[736] = {};
  LlPrintGetSortOrderA(job, order, sizeof order);
  // Run opens the record set after Prepare, so the order set here takes effect with that opening.
  if (order[0] && dataSet) dataSet->m_strSort = order;
  return true;
}

bool PlstJob::BeforeCopies() {
  copies = prefs.copies;
  stat.End();
  if (!PrintOptionsDialog(plural, numberFrom, numberTo)) return false;
  stat.Begin(0, "");
  // The dialog's choice goes back to the preferences and to the shared device, from which Run
  // takes the device of a later job.
  prefs.copies = copies;
  JoinInfo::device = LL::device;
  prefs.device = JoinInfo::device;
  long count = 0;
  // Zero rows count as success in CountRecords, so the count has to be tested here to end the job.
  return CountRecords(0, nullptr, &count) && count > 0;
}

bool PlstJob::ReadGrouping() {
  int factor = PrintGetConvFactor();
  if (HandleError(LlPrintGetGroupingA(job, groupingName, sizeof groupingName))) return false;
  if (!ReadProjectObject(projectFile, "Gruppenkopf", &header, factor) ||
      !ReadProjectObject(projectFile, "Gruppenfuß", &footer, factor))
    return false;
  // StartGroups needs to know whether header and footer were found, so both are read first.
  StartGroups();
  return true;
}

void PlstJob::StartGroups() {
  PrintEnableObject("Gruppenkopf", false, header.found);
  PrintEnableObject("Gruppenfuß", false, footer.found);
  groupHeaderPending = std::strncmp(groupingName, "Keine_", 6) != 0;
}

bool PlstJob::PrintCopy(int copy) {
  // Each further copy is a print of its own: the engine would draw the group
  // objects itself again, and the first group needs its header again.
  if (copy > 1) StartGroups();
  int page = 0, counter = 0;
  // pending means that a long text still has a rest to print, repeat that the same record goes
  // onto a new page, request that the next record shall start a page.
  bool pending = false, repeat = false, request = false;
  if (!FetchFirst()) return false;
  int matched = 0;
  if (!SkipFiltered(page, counter, matched) || matched == 2) return false;
  if (IsEnd()) {
    NothingPrinted();
    return false;
  }
  if (!NewPage(page)) return false;
  while (!IsEnd()) {
    // After a page change or for the rest of a text the fields are already defined. Defining them
    // again would move the text cursor on a second time.
    if (!repeat && !pending) {
      if (!DefineFields()) return false;
      PrintProgress(counter);
    }
    if (groupHeaderPending && header.found) {
      int r = LlPrintBeginGroup(job, reinterpret_cast<intptr_t>(this), nullptr);
      // A header that cannot be printed is tried once more at the top of a new page. If that fails
      // too, it stays due for the next pass.
      if (r != 0) {
        if (!NewPage(page)) return false;
        r = LlPrintBeginGroup(job, reinterpret_cast<intptr_t>(this), nullptr);
      }
      if (r == 0) {
        groupHeaderPending = false;
        if (!UpdateSums(true, 0)) return false;
        counters[kGroup].count = 0;
      }
    }
    const Fields printed = PrintFields(page);
    if (printed == Fields::Failed) return false;
    repeat = printed == Fields::Again;
    if (repeat) continue;
    // -1 says that nothing of the text is left. Otherwise DefineFields moves the cursor past the
    // printed part, and the loop prints the rest without fetching.
    if (LlPrintGetFieldCharsPrintedA(job, nullptr, "") != -1) {
      pending = true;
      if (!DefineFields()) return false;
      continue;
    }
    pending = false;
    // Sums and counters move on after the whole record is out, so a text over three pages counts
    // once. The group test must come before the fetch, while the current record and the next can
    // still be compared.
    if (!UpdateSums(false, 3) || !DefineSums()) return false;
    for (COUNT_INFO& c : counters) ++c.count;
    if (!DefineCounters() || !EndGroupIfChanged(page, request, nullptr) || !FetchNextMatching(page, counter, request))
      return false;
    // A page asked for after the last record would stay empty.
    if (request && !IsEnd()) {
      if (!NewPage(page)) return false;
      request = false;
    }
  }
  return true;
}

// Goes forward to the first record the engine's filter accepts (1) and stops on 2. Reaching the
// end is a success, so the caller asks IsEnd afterwards.
bool PlstJob::SkipFiltered(int& page, int& counter, int& result) {
  while (DefineFields()) {
    result = PrintWillMatchFilter();
    if (result == 2) return false;
    if (IsEnd() || result == 1) return true;
    if (!FetchNext(page)) return false;
    if (!IsEnd()) ++counter;
    if (IsEnd()) return true;
  }
  return false;
}

bool PlstJob::FetchNextMatching(int& page, int& counter, bool& request) {
  bool changed = false;
  for (;;) {
    if (IsEnd()) return true;
    if (!FetchNext(page)) return false;
    ++counter;
    if (!DefineFields()) return false;
    int r = PrintWillMatchFilter();
    if (r == 2) return false;
    if (r == 1) return true;
    // The group may also change among records the filter drops. Once it has been closed, changed
    // keeps further changes from closing it again.
    if (!changed && !EndGroupIfChanged(page, request, &changed)) return false;
  }
}

// The grouping name starts with the column's index, and the number after the underscore says how
// many leading characters count. With 3, "Baum" and "Bauer" stay together as "Bau"; with 2, the
// integers 1234 and 1299 stay together as "12". Dates go by the unit in the name.
bool PlstJob::GroupChanged(bool& request) {
  if (!groupingName[0] || strncasecmp(groupingName, "Keine_", 6) == 0) return false;
  request = false;
  int index = std::atoi(groupingName);
  if (index < 0 || index >= definedCount) return false;
  const VAR_INFO& v = vars[index];
  const char* under = std::strchr(groupingName, '_');
  int n = under ? std::atoi(under + 1) : 0;
  // The look-ahead record lies in the fetch half of the row buffers, one row size after the value half.
  const char* next = dataSet->LookAhead(v);
  bool changed = false;
  switch (v.type) {
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
      changed = strncasecmp(v.data ? v.data : "", next ? next : "", static_cast<size_t>(n)) != 0;
      break;
    case SQL_INTEGER:
    case SQL_SMALLINT: {
      char a[20], b[20];
      std::snprintf(a, sizeof a, "%ld", integer(v.data, v.size));
      std::snprintf(b, sizeof b, "%ld", integer(next, v.size));
      changed = std::strncmp(a, b, static_cast<size_t>(n)) != 0;
      break;
    }
    case SQL_DATE:
    case SQL_TIMESTAMP: {
      VAR_INFO after = v;
      after.data = const_cast<char*>(next);
      int y1, m1, d1, y2, m2, d2;
      dateOf(v, y1, m1, d1);
      dateOf(after, y2, m2, d2);
      // A day is one date, a month one month of one year.
      if (std::strstr(groupingName, "_Tag")) changed = y1 != y2 || m1 != m2 || d1 != d2;
      else if (std::strstr(groupingName, "_Monat")) changed = y1 != y2 || m1 != m2;
      else if (std::strstr(groupingName, "_Jahr")) changed = y1 != y2;
      break;
    }
    default:
      break;
  }
  // A name without an O asks for a new page after the change.
  if (changed && !std::strchr(groupingName, 'O')) request = true;
  return changed;
}

bool PlstJob::EndGroupIfChanged(int& page, bool& request, bool* changed) {
  if (!footer.found) return true;
  bool c = GroupChanged(request);
  if (changed) *changed = c;
  if (!c) return true;
  // A footer that does not go onto this page gets a second try on a new one. Only after it is
  // printed does the next header fall due and do the group's sums and counter go back to zero.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (LlPrintEndGroup(job, reinterpret_cast<intptr_t>(this), nullptr) == 0) {
      groupHeaderPending = true;
      if (!UpdateSums(true, 0)) return false;
      counters[kGroup].count = 0;
      return true;
    }
    if (attempt == 0 && !NewPage(page)) return false;
  }
  Qlb__InternalError(true, 3, "FLPrint\\Print", 1415);
  return false;
}
