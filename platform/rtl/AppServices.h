#pragma once
// What a module asks of the host: module starts and their result, the
// company's data folder, the connection, the version record and the system
// information. Calls go to kiv::hostServices(); without a host they answer
// as a host without a company would (no start, empty paths, no connection).
#include <cstdint>
#include <string>

#include "HostServices.h"

struct QLB_APP_VER {
  char productName[64];
  int productCode;
  int variant;  // 0: the variant without the purchase side
};

// The system record of Qlb_SysInfo(-2); callers copy it whole (200 bytes).
struct QLB_SYS_INFO {
  int32_t moneyDecimals;
  char decimalSeparator;
  char thousandsSeparator;
  char reserved[194];
};
static_assert(sizeof(QLB_SYS_INFO) == 200);

struct QLB_APP_MODINFO {
  int32_t id;
  char name[80];
};

// Starts the module's entry with the two values and returns after it has
// returned; true when it was started. The module result is 0 at each start.
bool Qlb_AppModLoad(long moduleId, intptr_t launchParam, intptr_t second, bool flag);
long Qlb_AppModResult();
void Qlb_AppModSetResult(long result);
void Qlb_AppModAllowLoad();
// The module's record from the module table; null for an unknown id.
const QLB_APP_MODINFO* Qlb_AppModInfo(long moduleId);

const char* Qlb_AppDataPath();  // the company folder, ending in '/'; "" without one
// The folder of the database's dictionary files: the company folder, as the
// databases here keep their dictionary inside.
const char* Qlb_AppDDPath();
const char* Qlb_IniUserPath();  // the user's settings file

const QLB_APP_VER* Qlb_AppVerInfo();  // never null
// Kind -2: the system record; other kinds are unknown and give null.
const QLB_SYS_INFO* Qlb_SysInfo(int kind);

// The connect string of the closed connection, kept until the next call.
const char* Qlb_AppConnectSaveClose();
bool Qlb_AppConnect(const char* connectText, bool keep, bool prompt);
// Null reopens the connection the last Qlb_AppConnectSaveClose closed (the
// company's own when none was closed).
bool Qlb_AppConnectRestore(const char* saved);

namespace kiv {

// The connect string the last Qlb_AppConnectSaveClose closed: the company
// database for a control that works while the host's connection is closed.
const std::string& closedConnectString();

// Set by the host before it starts a module.
void setAppVersion(const char* productName, int productCode, int variant);
void setSystemInfo(int moneyDecimals, char decimalSeparator, char thousandsSeparator);

}  // namespace kiv
