// The reminder's checks run one kind at a time (launch parameter 1 to 8, the
// order of the checks), silently or with the detail list, or all of them on
// a grid, writing what they answer, the lines of the list and the rows of
// the grid into the transcript as "probe" lines. Beside them, what the
// reminder window needs around it: a start of two windows, and a stand-in
// for the host's module of due payables.
#include <dlfcn.h>

#include <cstdint>
#include <string>

#include "AppGetConnect.h"
#include "AppServices.h"
#include "CDatabase.h"
#include "Checks.h"
#include "QlbModMsg.h"
#include "QlbSprd.h"
#include "WinApi.h"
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

// The grid of a tab with as many rows filled before as the launch parameter
// says, after one check run of every kind: its rows into the transcript.
extern "C" KIV_EXPORT int Probe_Raster(intptr_t vorher) {
  if (!Qlb_ModMsgInit("REMINDER")) return 1;
  HWND fenster = CreateWindowEx(0, "Static", "", WS_POPUP, 0, 0, 600, 300, nullptr, nullptr, nullptr, nullptr);
  HWND raster = CreateWindowEx(0, CSpreadSheet::kClassName, "maxcols=4; maxrows=0", WS_CHILD | WS_VISIBLE, 0, 0, 600,
                               300, fenster, reinterpret_cast<HMENU>(1000), nullptr, nullptr);
  {
    CSpreadSheet grid;
    grid.Attach(raster);
    grid.SetMaxRows(static_cast<long>(vorher));
    for (long zeile = 1; zeile <= vorher; ++zeile) {
      Qlb_SprdSetString(grid, zeile, 1, "alt");
      Qlb_SprdSetLong(grid, zeile, 4, 1);
    }
    ReminderSets s;
    const bool faellig = CheckAll(&grid, &s.stapel, &s.rechnung, &s.lager, &s.budget, &s.kunden, &s.lieferanten,
                                  &s.interessenten, &s.steuerberater, nullptr, nullptr);
    Sonde({{"due", std::to_string(faellig)}, {"rows", std::to_string(grid.GetMaxRows())}});
    for (long zeile = 1; zeile <= grid.GetMaxRows(); ++zeile)
      Sonde({{"row", std::to_string(zeile)},
             {"text", std::string(Qlb_SprdGetString(grid, zeile, 1, 0))},
             {"module", std::to_string(Qlb_SprdGetLong(grid, zeile, 4))}});
    grid.Detach();
  }
  DestroyWindow(fenster);
  Qlb_ModMsgTerm();
  return 0;
}

// Two reminder windows, opened as the host's menu would; whether the
// reminder's entry hands out one template however often it is called.
extern "C" KIV_EXPORT int Probe_ZweiFenster() {
  Qlb_AppModLoad(11002, 0, 0, false);
  Qlb_AppModLoad(11002, 0, 0, false);
  void* bibliothek = dlopen("libReminder.so", RTLD_NOW | RTLD_NOLOAD);
  auto* invoke = bibliothek ? reinterpret_cast<intptr_t (*)(intptr_t)>(dlsym(bibliothek, "Quelb_Kiv6_Invoke")) : nullptr;
  if (invoke) Sonde({{"same-template", std::to_string(invoke(0) == invoke(0))}});
  if (bibliothek) dlclose(bibliothek);
  return 0;
}

// In the place of the host's due payables: the user settles every purchase
// invoice there.
extern "C" KIV_EXPORT int Probe_Bezahlen(intptr_t parameter) {
  Sonde({{"payables", std::to_string(parameter)}});
  if (CDatabase* db = Qlb_AppGetConnect()) db->ExecuteSQL("UPDATE BeRechnung1 SET OPBetrag = 0, Mahnkennz = 9");
  return 0;
}
