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
  std::string projectPath;
  unsigned projectType = 0;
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
  HWND box = nullptr;  // the progress box (64201), open while the print runs
};

// The progress box: opened with the print's title, updated with a text and
// a percentage while input goes through. After its cancel button the
// document is dropped (nothing printed, no file left) and every further
// call of the print gives LL_ERR_USER_ABORTED.
void openBox(PrintRun& run, HWND parent, const char* title);
void updateBox(PrintRun& run, const char* text, int percent);
// True when the print was cancelled; its document is dropped then.
bool dropIfCancelled(PrintRun& run);

}  // namespace kiv::report
