#pragma once
// What the runtime tests stand on: a scratch folder, a desktop that answers
// boxes from a list and keeps what it was shown, and a host with a company
// folder.
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Desktop.h"
#include "HostServices.h"

namespace rtltest {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kivrtl-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern + "/" : std::string();
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  const std::string& path() const { return path_; }
  std::string write(const std::string& name, const std::string& content) const {
    std::filesystem::create_directories(std::filesystem::path(path_ + name).parent_path());
    std::ofstream(path_ + name, std::ios::binary) << content;
    return path_ + name;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string path_;
};

class AnsweringDesktop : public kiv::Desktop {
 public:
  AnsweringDesktop() { kiv::setDesktop(this); }
  ~AnsweringDesktop() override { kiv::setDesktop(nullptr); }
  int messageBox(const kiv::MessageBoxRequest& request) override {
    shown.push_back(request);
    if (answers.empty()) return IDOK;
    int a = answers.front();
    answers.pop_front();
    return a;
  }
  std::deque<int> answers;
  std::vector<kiv::MessageBoxRequest> shown;
};

class CompanyHost : public kiv::HostServices {
 public:
  explicit CompanyHost(std::string dataPath, std::string programDir = "")
      : data_(std::move(dataPath)), program_(std::move(programDir)) {
    kiv::setHostServices(this);
  }
  ~CompanyHost() override { kiv::setHostServices(nullptr); }

  CDatabase* connection() override { return nullptr; }
  std::string connectSaveClose() override { return connectText; }
  bool connect(const char* text) override { connectText = text; return true; }
  bool connectRestore(const char* saved) override {
    restoredFrom = saved ? saved : "(company)";
    return true;
  }
  bool loadModule(int32_t id, intptr_t param, intptr_t second, bool) override {
    started.push_back(id);
    if (onStart) onStart(id, param, second);
    return id != 0;
  }
  void allowLoad() override { ++allowed; }
  std::string moduleName(int32_t id) override { return id == 41 ? "Benutzerverwaltung" : ""; }
  std::string dataPath() override { return data_; }
  std::string programDir() override { return program_; }
  std::string userIniPath() override { return data_ + "user.ini"; }
  std::string appIniPath() override { return data_ + "app.ini"; }

  std::string connectText = "DRIVER=SQLite3;Database=kiv.db;";
  std::string restoredFrom;
  std::vector<int32_t> started;
  void (*onStart)(int32_t, intptr_t, intptr_t) = nullptr;
  int allowed = 0;

 private:
  std::string data_, program_;
};

}  // namespace rtltest
