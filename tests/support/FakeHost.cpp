/*
 * Stands in for the host and the desktop so that module code can run inside the test program. Each
 * object registers itself on construction and its destructor sets the registration to null, so it
 * has to live as long as the code that uses it. Started modules and message boxes are recorded for
 * the test to inspect.
 */
#include "kivtest/FakeHost.h"

#include "Transcript.h"
#include "kivtest/Company.h"
#include "kivtest/Process.h"

namespace kivtest {

FakeHost::FakeHost() : program(programFolder()) { kiv::setHostServices(this); }

FakeHost::FakeHost(Company& company) : FakeHost() {
  // Points to the company's own connection, which Company::disconnect() closes, and
  // ModuleRun::run() calls that.
  database = &company.connection();
  connectText = company.connectString();
  data = company.folder() + "/";
}

FakeHost::FakeHost(std::string dataFolder, std::string programFolder) : FakeHost() {
  data = std::move(dataFolder);
  program = std::move(programFolder);
}

FakeHost::~FakeHost() { kiv::setHostServices(nullptr); }

bool FakeHost::loadModule(int32_t moduleId, intptr_t, intptr_t, bool) {
  // The module is noted but not started, and the caller is told false.
  started.push_back(moduleId);
  return false;
}

AnsweringDesktop::AnsweringDesktop() { kiv::setDesktop(this); }

AnsweringDesktop::~AnsweringDesktop() { kiv::setDesktop(nullptr); }

int AnsweringDesktop::messageBox(const kiv::MessageBoxRequest& request) {
  shown.push_back(request);
  // With no answer queued a box is answered with OK; otherwise the answers are used in the order
  // they were queued.
  if (answers.empty()) return IDOK;
  int answer = answers.front();
  answers.pop_front();
  return answer;
}

std::vector<std::string> AnsweringDesktop::texts() const {
  std::vector<std::string> result;
  for (const kiv::MessageBoxRequest& box : shown) result.push_back(box.text);
  return result;
}

std::vector<std::string> AnsweringDesktop::takeTexts() {
  std::vector<std::string> result = texts();
  shown.clear();
  return result;
}

std::vector<std::string> transcriptLines(const std::string& kind, size_t from) {
  const std::vector<std::string>& lines = kiv::Transcript::instance().lines();
  std::vector<std::string> result;
  // Starting at from skips what earlier tests wrote into the shared transcript.
  for (size_t i = from; i < lines.size(); ++i)
    if (lines[i].starts_with(kind)) result.push_back(lines[i]);
  return result;
}

}  // namespace kivtest
