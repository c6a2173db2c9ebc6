#pragma once
// What the runtime tests stand on besides the shared support: a host that
// takes every connect and start and keeps what it was asked.
#include <cstdint>
#include <string>

#include "kivtest/kivtest.h"

namespace rtltest {

class CompanyHost : public kivtest::FakeHost {
 public:
  explicit CompanyHost(std::string dataPath, std::string programDir = "")
      : FakeHost(std::move(dataPath), std::move(programDir)) {
    connectText = "DRIVER=SQLite3;Database=kiv.db;";
  }

  bool connect(const char* text) override {
    connectText = text;
    return true;
  }
  bool connectRestore(const char* saved) override {
    restoredFrom = saved ? saved : "(company)";
    return true;
  }
  bool loadModule(int32_t id, intptr_t param, intptr_t second, bool flag) override {
    FakeHost::loadModule(id, param, second, flag);
    if (onStart) onStart(id, param, second);
    return id != 0;
  }
  void allowLoad() override { ++allowed; }
  std::string moduleName(int32_t id) override { return id == 41 ? "Benutzerverwaltung" : ""; }

  std::string restoredFrom;
  void (*onStart)(int32_t, intptr_t, intptr_t) = nullptr;
  int allowed = 0;
};

}  // namespace rtltest
