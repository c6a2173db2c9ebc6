#pragma once
// A print of a job: its project, the document on the printer or in the
// preview file, the page being filled and where the table stands on it.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "DeviceContext.h"
#include "ProjectFile.h"

namespace kiv::report {

struct PrintRun {
  ~PrintRun();
  ProjectFile project;
  std::string title;       // the document's name: the project file's name
  bool preview = false;    // flag 0x200: into the preview file
  std::string previewFile;
  std::unique_ptr<gdi::DeviceContext> dc;
  gdi::Font* font = nullptr;  // the project's default font
  bool documentOpen = false;
  bool pageOpen = false;
  bool dataLineOnPage = false;
  bool cancelled = false;
  int pages = 0;
  int tableY = 0;       // 1/10 mm: where the next table line goes
  int tableBottom = 0;  // 1/10 mm: above the room of the foot lines
  std::set<std::string> disabled;
  std::map<std::string, int> charsPrinted;  // of the last LlPrintFields, by field
  int lastCharsPrinted = -1;
  // The window the print's box belongs to takes no input while the print runs.
  HWND owner = nullptr;
  bool ownerWasEnabled = false;
};

}  // namespace kiv::report
