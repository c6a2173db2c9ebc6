/*
 * Forwards the modules' requests to the installed host and keeps the module result, version record
 * and system record itself. Strings that the host returns by value are parked in file-level
 * variables, so the pointers handed out outlive the call. Qlb_AppConnectSaveClose leaves its
 * connect string there too, where closedConnectString and a later Qlb_AppConnectRestore find it.
 */
#include "AppServices.h"

#include <string>

#include "Utf8.h"

namespace {

long moduleResult = 0;
QLB_APP_VER version{"Kiv", 0, 1};
QLB_SYS_INFO systemInfo{2, ',', '.', {}};
QLB_APP_MODINFO moduleInfo{};
std::string dataPath, userIniPath, savedConnect;

}  // namespace

namespace kiv {

const std::string& closedConnectString() { return savedConnect; }

void setAppVersion(const char* productName, int productCode, int variant) {
  copyBounded(version.productName, sizeof version.productName, productName ? productName : "");
  version.productCode = productCode;
  version.variant = variant;
}

void setSystemInfo(int moneyDecimals, char decimalSeparator, char thousandsSeparator) {
  systemInfo.moneyDecimals = moneyDecimals;
  systemInfo.decimalSeparator = decimalSeparator;
  systemInfo.thousandsSeparator = thousandsSeparator;
}

}  // namespace kiv

bool Qlb_AppModLoad(long moduleId, intptr_t launchParam, intptr_t second, bool flag) {
  // Must come before the start: the module may set its result while it runs, and the caller reads
  // it after the return.
  moduleResult = 0;
  kiv::HostServices* host = kiv::hostServices();
  return host && host->loadModule(static_cast<int32_t>(moduleId), launchParam, second, flag);
}

long Qlb_AppModResult() { return moduleResult; }
void Qlb_AppModSetResult(long result) { moduleResult = result; }

void Qlb_AppModAllowLoad() {
  if (kiv::HostServices* host = kiv::hostServices()) host->allowLoad();
}

// All calls fill the same record, so a caller that needs two modules at once has to copy the
// first.
const QLB_APP_MODINFO* Qlb_AppModInfo(long moduleId) {
  kiv::HostServices* host = kiv::hostServices();
  if (!host) return nullptr;
  std::string name = host->moduleName(static_cast<int32_t>(moduleId));
  if (name.empty()) return nullptr;
  moduleInfo.id = static_cast<int32_t>(moduleId);
  kiv::copyBounded(moduleInfo.name, sizeof moduleInfo.name, name);
  return &moduleInfo;
}

const char* Qlb_AppDataPath() {
  kiv::HostServices* host = kiv::hostServices();
  // The assignment ends the life of pointers from earlier calls, those from Qlb_AppDDPath
  // included.
  dataPath = host ? host->dataPath() : std::string();
  return dataPath.c_str();
}

const char* Qlb_AppDDPath() { return Qlb_AppDataPath(); }

const char* Qlb_IniUserPath() {
  kiv::HostServices* host = kiv::hostServices();
  userIniPath = host ? host->userIniPath() : std::string();
  return userIniPath.c_str();
}

const QLB_APP_VER* Qlb_AppVerInfo() { return &version; }

const QLB_SYS_INFO* Qlb_SysInfo(int kind) { return kind == -2 ? &systemInfo : nullptr; }

const char* Qlb_AppConnectSaveClose() {
  kiv::HostServices* host = kiv::hostServices();
  savedConnect = host ? host->connectSaveClose() : std::string();
  return savedConnect.c_str();
}

bool Qlb_AppConnect(const char* connectText, bool, bool) {
  kiv::HostServices* host = kiv::hostServices();
  return host && connectText && host->connect(connectText);
}

bool Qlb_AppConnectRestore(const char* saved) {
  kiv::HostServices* host = kiv::hostServices();
  // If nothing was saved, null itself goes on to the host. The saved string is not cleared
  // afterwards, so a second call with null passes the same one again.
  if (!saved && !savedConnect.empty()) saved = savedConnect.c_str();
  return host && host->connectRestore(saved);
}
