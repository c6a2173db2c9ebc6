// The reminder's checks run one kind at a time (launch parameter 1 to 8, the
// order of the checks), silently or with the detail list, writing what they
// answer and the lines of the list into the transcript as "probe" lines.
#include <cstdint>
#include <string>

#include "Checks.h"
#include "QlbModMsg.h"
#include "Transcript.h"
#include "win_types.h"

namespace {

bool Pruefe(ReminderSets& s, intptr_t art, CSpreadSheet* grid, QlbListPop* list) {
  auto nur = [art](int i, auto* set) { return art == i ? set : nullptr; };
  return CheckAll(grid, nur(1, &s.stapel), nur(2, &s.rechnung), nur(3, &s.lager), nur(4, &s.budget),
                  nur(5, &s.kunden), nur(6, &s.lieferanten), nur(7, &s.interessenten), nur(8, &s.steuerberater),
                  nullptr, list);
}

void Sonde(std::initializer_list<kiv::TranscriptField> fields) { kiv::Transcript::instance().record("probe", fields); }

}  // namespace

extern "C" KIV_EXPORT int Probe_Faellig(intptr_t art) {
  ReminderSets s;
  Sonde({{"due", std::to_string(Pruefe(s, art, nullptr, nullptr))}});
  return 0;
}

extern "C" KIV_EXPORT int Probe_Details(intptr_t art) {
  if (!Qlb_ModMsgInit("REMINDER")) return 1;
  {
    ReminderSets s;
    CSpreadSheet grid;
    QlbListPop list;
    const bool faellig = Pruefe(s, art, &grid, &list);
    Sonde({{"due", std::to_string(faellig)}, {"lines", std::to_string(list.GetCount())}});
    for (const std::string& line : list.Lines()) Sonde({{"line", line}});
  }
  Qlb_ModMsgTerm();
  return 0;
}
