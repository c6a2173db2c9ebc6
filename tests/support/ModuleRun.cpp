/*
 * Builds a kivhost command line and a step script, runs them on a company folder and returns
 * status, transcript and errors together. Scripts are put together from named fragments: the steps
 * go to kivhost, the names into the failure message. The setters return the object for chaining,
 * and nothing starts before run(), which can be called again with the same settings.
 */
#include "kivtest/ModuleRun.h"

#include <sstream>
#include <stdexcept>

#include "kivtest/Company.h"
#include "kivtest/Process.h"
#include "kivtest/TempDir.h"

namespace kivtest {

Fragment fragment(const std::string& name, const std::string& stepLines) {
  Fragment result{name, {}};
  std::istringstream in(stepLines);
  // Empty lines are dropped, so a raw string literal may begin with a line break.
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) result.steps.push_back(line);
  return result;
}

Script::Script(std::initializer_list<Fragment> fragments) : fragments_(fragments) {}

Script& Script::then(const Fragment& fragment) {
  fragments_.push_back(fragment);
  return *this;
}

Script& Script::then(const std::vector<Fragment>& fragments) {
  fragments_.insert(fragments_.end(), fragments.begin(), fragments.end());
  return *this;
}

std::string Script::text() const {
  // The header line comes first, then one step per line in the order of the fragments.
  std::string text = "kiv-script 1\n";
  for (const Fragment& fragment : fragments_)
    for (const std::string& step : fragment.steps) text += step + "\n";
  return text;
}

std::string Script::outline() const {
  std::string text;
  // Fragments named "dialog", "start" and "close" give "dialog / start / close".
  for (const Fragment& fragment : fragments_) text += (text.empty() ? "" : " / ") + fragment.name;
  return text;
}

std::ostream& operator<<(std::ostream& out, const RunResult& result) {
  out << "exit status " << result.status;
  if (!result.script.empty()) out << " (script: " << result.script << ")";
  return out << "\n--- standard error:\n" << result.err << "--- transcript:\n" << result.out;
}

ModuleRun::ModuleRun(Company& company, int32_t moduleId)
    : company_(&company), words_{"run", company.folder(), std::to_string(moduleId)} {}

ModuleRun ModuleRun::entry(Company& company, const std::string& library, const std::string& symbol,
                           const std::vector<std::string>& values) {
  // Built as a module run first and then given the words of a "call"; script, date and environment
  // work the same for both.
  ModuleRun run(company);
  run.words_ = {"call", company.folder(), library, symbol};
  run.words_.insert(run.words_.end(), values.begin(), values.end());
  return run;
}

ModuleRun& ModuleRun::values(const std::string& launch, const std::string& second) {
  if (words_.front() != "run") throw std::logic_error("values() is for a module run; an entry takes them in entry()");
  // Cuts back to "run", folder and module id, so a second call replaces the earlier values.
  words_.resize(3);
  words_.push_back(launch);
  words_.push_back(second);
  return *this;
}

ModuleRun& ModuleRun::script(const Script& script) {
  script_ = script;
  hasScript_ = true;
  return *this;
}

ModuleRun& ModuleRun::today(const std::string& isoDate) {
  today_ = isoDate;
  return *this;
}

ModuleRun& ModuleRun::environment(const std::string& name, const std::string& value) {
  environment_[name] = value;
  return *this;
}

ModuleRun& ModuleRun::transcriptFile(const std::string& path) {
  transcript_ = path;
  return *this;
}

RunResult ModuleRun::run() const {
  // Holds the script file and must outlive the kivhost process, so it lives until the end of the
  // method.
  TempDir temp;
  std::vector<std::string> words{words_};
  // Options before "--", so that a value of the entry may begin with "--".
  words.insert(words.begin() + 1, {"--today", today_});
  // Each option goes in directly behind the command word, ahead of those inserted before: run
  // --script file --today date folder id.
  if (hasScript_) words.insert(words.begin() + 1, {"--script", temp.write("lauf.kivs", script_.text())});
  if (!transcript_.empty()) words.insert(words.begin() + 1, {"--transcript", transcript_});
  // The test's own connection is closed so that it holds no lock while kivhost works on the
  // database.
  company_->disconnect();
  ProcessResult process = runKivhost(words, environment_);
  return {process.status, process.lines(), process.out, process.err, hasScript_ ? script_.outline() : ""};
}

}  // namespace kivtest
