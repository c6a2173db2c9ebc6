/*
 * Keeps the attached libraries' resource modules in one ordered list and answers dialog lookups by
 * walking it from the front. A module's constructor builds its templates and then enters the list;
 * the destructor takes it out. Failures on the way in are reported, not thrown. Picture lookup
 * stands apart: it turns a name into a file path in the folder set beforehand.
 */
#include "ResourceChain.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "TextCase.h"
#include "Transcript.h"

namespace kiv {

namespace {

// Built on first use, so a static ResourceModule in another file can register before this file's
// own statics are set up.
std::vector<const ResourceModule*>& chain() {
  // Never destroyed: libraries still attached at exit detach after this file's statics are gone.
  static auto* entries = new std::vector<const ResourceModule*>;
  return *entries;
}

// Callers are noexcept, so an exception from the transcript is swallowed; the text has gone to
// standard error by then.
void report(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  try {
    Transcript::instance().record("internal-error", {{"source", "ResourceChain"}, {"line", "0"}, {"text", text}});
  } catch (...) {
  }
}

}  // namespace

ResourceModule::ResourceModule(const char* name, Builder build) noexcept {
  try {
    name_ = name ? name : "";
    if (build) dialogs_ = build();
    // A duplicate id is reported but kept; findDialog then returns the earlier of the two.
    for (size_t i = 0; i < dialogs_.size(); ++i)
      for (size_t j = i + 1; j < dialogs_.size(); ++j)
        if (dialogs_[i].id == dialogs_[j].id)
          report("library " + name_ + " defines dialog " + std::to_string(dialogs_[i].id) + " twice");
  } catch (const std::exception& e) {
    dialogs_.clear();
    report("resources of library " + name_ + " could not be built: " + e.what());
  } catch (...) {
    dialogs_.clear();
    report("resources of library " + name_ + " could not be built");
  }
  addChainEntry();
}

ResourceModule::~ResourceModule() {
  auto& entries = chain();
  entries.erase(std::remove(entries.begin(), entries.end(), this), entries.end());
}

const DialogTemplate* ResourceModule::findDialog(int id) const {
  for (const DialogTemplate& d : dialogs_)
    if (d.id == id) return &d;
  return nullptr;
}

void ResourceModule::addChainEntry() noexcept {
  try {
    auto& entries = chain();
    entries.insert(entries.begin(), this);
  } catch (...) {
    report("resource chain full: library " + name_ + " not added");
  }
}

// Takes out one entry, the newest, while the destructor removes them all.
void ResourceModule::removeChainEntry() noexcept {
  auto& entries = chain();
  auto it = std::find(entries.begin(), entries.end(), this);
  if (it != entries.end()) entries.erase(it);
}

const DialogTemplate* findDialogTemplate(int id) {
  for (const ResourceModule* m : chain())
    if (const DialogTemplate* d = m->findDialog(id)) return d;
  return nullptr;
}

std::string dialogTemplateOwner(int id) {
  for (const ResourceModule* m : chain())
    if (m->findDialog(id)) return m->name();
  return {};
}

namespace {
std::string pictureFolder;
}

void setPictureFolder(std::string folder) { pictureFolder = std::move(folder); }

std::string findPicture(std::string_view name) {
  if (pictureFolder.empty() || name.empty()) return {};
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return {};
  // No separator is added, so the folder must end in one: "pics/" and "OK_1" give "pics/ok_1.png".
  std::string path = pictureFolder + lowerCase(name) + ".png";
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

}  // namespace kiv
