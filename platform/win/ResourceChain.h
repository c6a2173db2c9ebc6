#pragma once
// The resource chain: every attached library's resources, searched by id,
// the most recently added entry first. A library declares one static
// ResourceModule; constructing it (at attach) adds the library to the chain
// and destroying it (at detach) takes every entry of the library out again.
//
//   static kiv::ResourceModule resources("Postrun", [] {
//     return std::vector<kiv::DialogTemplate>{ ... };
//   });
#include <string>
#include <vector>

#include "DialogTemplate.h"

namespace kiv {

class ResourceModule {
 public:
  using Builder = std::vector<DialogTemplate> (*)();

  // Never throws: a failure while building the templates is reported on
  // standard error and in the transcript, and the library attaches without them.
  ResourceModule(const char* name, Builder build) noexcept;
  ~ResourceModule();
  ResourceModule(const ResourceModule&) = delete;
  ResourceModule& operator=(const ResourceModule&) = delete;

  const std::string& name() const { return name_; }
  const DialogTemplate* findDialog(int id) const;

  // One more entry of this library at the head of the chain (the class
  // library's dynamic-library entry that a module adds for a call).
  void addChainEntry() noexcept;
  void removeChainEntry() noexcept;

 private:
  std::string name_;
  std::vector<DialogTemplate> dialogs_;
};

// The template of that id along the chain; null when no attached library has one.
const DialogTemplate* findDialogTemplate(int id);

// The name of the library whose template would be used; empty when none.
std::string dialogTemplateOwner(int id);

// Picture resources (bitmaps and icons) are PNG files of the program, named
// after the resource in lower case (FRUN_BMBTTNU: frun_bmbttnu.png), in the
// folder the host sets. The file of a picture, empty when there is none; a
// name of anything but letters, digits and '_' names none.
void setPictureFolder(std::string folder);
std::string findPicture(std::string_view name);

}  // namespace kiv
