// The application modules a user may have the right to: those of the host's
// module table, in id order, at most 80.
#include <algorithm>
#include <vector>

#include "HostServices.h"
#include "QuelbUsr.h"

namespace {

struct Eintrag {
  long id;
  std::string name;
};

// Read again at each call: the table belongs to the host, which may change.
std::vector<Eintrag>& module() {
  static std::vector<Eintrag> list;
  list.clear();
  if (kiv::HostServices* host = kiv::hostServices())
    for (int32_t id : host->moduleIds()) {
      if (list.size() == QLB_USR_APP_MAX) break;
      list.push_back({id, host->moduleName(id)});
    }
  return list;
}

QLB_USR_APP_MODINFO info;

}  // namespace

const QLB_USR_APP_MODINFO* Qlb_UsrAppModInfoFromIndex(int index) {
  const std::vector<Eintrag>& list = module();
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  static std::string name;
  name = list[index].name;
  info = {list[index].id, name.c_str()};
  return &info;
}

long Qlb_UsrAppIdGetAt(int index) {
  const std::vector<Eintrag>& list = module();
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].id : 0;
}

void Qlb_UsrFixAppIds(QLB_USR_DB_STRUCT* data) {
  if (!data) return;
  QLB_USR_DB_STRUCT fixed = *data;
  fixed.nAnzahl = 0;
  for (const Eintrag& modul : module()) {
    QLB_USR_APP_ENTRY entry{static_cast<int32_t>(modul.id), 0};
    for (int i = 0; i < data->nAnzahl && i < QLB_USR_APP_MAX; ++i)
      if (data->Apps[i].lAppId == modul.id) entry.bErlaubt = data->Apps[i].bErlaubt;
    fixed.Apps[fixed.nAnzahl++] = entry;
  }
  std::fill(std::begin(fixed.Apps) + fixed.nAnzahl, std::end(fixed.Apps), QLB_USR_APP_ENTRY{0, 0});
  *data = fixed;
}
