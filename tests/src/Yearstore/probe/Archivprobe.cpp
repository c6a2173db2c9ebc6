// Stand-ins of the evaluations that the archive viewer starts, for its tests:
// each writes into the transcript which database the host's connection
// reaches and what it finds there.
#include <cstdint>
#include <filesystem>
#include <string>

#include "AppGetConnect.h"
#include "AppServices.h"
#include "CDatabase.h"
#include "JoinInfo.h"
#include "QlbDBCountSet.h"
#include "QlbDBInfo.h"
#include "Transcript.h"
#include "win_types.h"

namespace {

std::string zahl(CDatabase* db, const char* sql) {
  QlbDBCountSet set(db, sql);
  return std::to_string(set.GetNumRecords());
}

std::string schreiben(CDatabase* db) {
  try {
    db->ExecuteSQL("UPDATE Konstanten SET Versandart = Versandart");
    return "written";
  } catch (const CDBException& e) {
    return e.m_strError.str().find("readonly") != std::string::npos ? "readonly" : e.m_strError.str();
  }
}

void sonde(const char* id, intptr_t launch) {
  CDatabase* db = Qlb_AppGetConnect();
  char name[300] = "none";
  if (db) QlbDB_SQLGetInfo(name, sizeof name, 16, nullptr);
  kiv::Transcript::instance().record(
      "probe", {{"id", id},
                {"launch", std::to_string(launch)},
                {"database", name},
                {"jahr", db ? zahl(db, "SELECT MAX(BeginnJahr) FROM Konstanten WHERE Nr = 0") : "none"},
                {"journal", db ? zahl(db, "SELECT COUNT(*) FROM Journal") : "none"},
                {"write", db ? schreiben(db) : "none"}});
}

}  // namespace

extern "C" KIV_EXPORT int Probe_Kontoauszuege(intptr_t launch) {
  sonde("10301", launch);
  return 0;
}

// Also takes the archive FIBU2024 away while it runs, so that a later print
// of that year finds its folder gone.
extern "C" KIV_EXPORT int Probe_Bilanz(intptr_t launch) {
  sonde("10302", launch);
  std::error_code error;
  std::filesystem::remove_all(std::string(Qlb_AppDataPath()) + "FIBU2024", error);
  return 0;
}

extern "C" KIV_EXPORT int Probe_Profitcalc(intptr_t launch) {
  sonde("10303", launch);
  return 0;
}

// The print worker of the forms engine: the list it is handed, on the
// database it sees; it reports the list as printed.
extern "C" KIV_EXPORT int Probe_Listendruck(intptr_t launch) {
  const JoinInfo* entry = reinterpret_cast<const JoinInfo*>(launch);
  kiv::Transcript::instance().record("probe", {{"worker", "1011"}, {"file", entry ? entry->file : "none"}});
  sonde("1011", 0);
  Qlb_AppModSetResult(1);
  return 0;
}

// The archive viewer between two looks at the host's connection.
extern "C" KIV_EXPORT int Probe_Viewer(intptr_t) {
  sonde("vorher", 0);
  Qlb_AppModLoad(10206, 0, 0, false);
  sonde("nachher", 0);
  return 0;
}
