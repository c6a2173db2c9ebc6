// The runtime's file dialogs and the current folder, through the desktop.
#include <unistd.h>

#include <climits>
#include <string>

#include "AppServices.h"
#include "QlbIni.h"
#include "Desktop.h"
#include "Lfn.h"
#include "QlbWindowHelpers.h"
#include "Utf8.h"

namespace {

// Ends in '/' even on failure, so callers can append a name directly.
std::string currentFolder() {
  char buffer[PATH_MAX];
  if (!::getcwd(buffer, sizeof buffer)) return "/";
  std::string folder = buffer;
  if (folder.back() != '/') folder += '/';
  return folder;
}

// Prepares the request for the desktop and writes the choice back into file, which is both the
// proposal and the result and needs room for 260 bytes. An empty choice returns false and leaves
// file untouched.
bool fileDialog(bool save, char* file, const char* folder, const char* title, const char* filter) {
  if (!file) return false;
  std::string proposal = file;
  for (char& c : proposal)
    if (c == '\\') c = '/';
  kiv::FileRequest request;
  request.save = save;
  size_t slash = proposal.rfind('/');
  // Keeps the slash with the folder: "in\list.txt" is proposed as folder "in/" and file
  // "list.txt".
  std::string own = slash == std::string::npos ? std::string() : proposal.substr(0, slash + 1);
  request.file = proposal.substr(own.size());
  // A folder given by the caller outranks the one in the proposal, and the current folder comes
  // last.
  if (folder && *folder) request.folder = folder;
  else if (!own.empty()) request.folder = own;
  else request.folder = currentFolder();
  // One of the branches above has filled the folder, so reading its first and last character is
  // valid.
  if (request.folder[0] != '/') request.folder = currentFolder() + request.folder;
  if (request.folder.back() != '/') request.folder += '/';
  request.title = title ? title : "";
  request.filter = filter ? filter : "";
  std::string chosen = kiv::desktop().chooseFile(request);
  if (chosen.empty()) return false;
  kiv::copyBounded(file, 260, chosen);
  // Opening moves the process to the chosen file's folder, where the next dialog without a folder
  // starts; saving does not.
  if (!save) Qlb_LfnDirSet(chosen.substr(0, chosen.rfind('/') + 1).c_str());
  return true;
}

}  // namespace

bool Qlb_LfnDirSet(const char* folder) { return folder && *folder && ::chdir(folder) == 0; }

bool Qlb_LfnDlgOpen(char* file, const char* folder, HWND, const char* title, const char* filter) {
  return fileDialog(false, file, folder, title, filter);
}

bool Qlb_LfnDlgSave(char* file, const char* folder, HWND, const char* title, const char* filter) {
  return fileDialog(true, file, folder, title, filter);
}

int Qlb_KeyState() { return kiv::desktop().modifierKeys(); }

// Returns the length of the whole path even when the buffer took less, so a result of size or more
// means the text was cut.
DWORD GetTempPathA(DWORD size, char* buffer) {
  std::string data = Qlb_AppDataPath();
  if (data.empty()) return 0;
  std::string work = data + "work/";
  kiv::copyBounded(buffer, size, work);
  return static_cast<DWORD>(work.size());
}

UINT GetWindowsDirectoryA(char* buffer, UINT size) {
  std::string folder = Qlb_AppDataPath();
  if (folder.empty()) return 0;
  char named[PATH_MAX] = {};
  // A setting that starts with '/' replaces the company folder; a relative one is appended to it.
  if (Qlb_IniAppValue("Windows", "", named, sizeof named, nullptr) && *named)
    folder = named[0] == '/' ? std::string(named) : folder + named;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // A length equal to size is refused too, as the end mark needs a byte; unlike GetTempPathA, a
  // short buffer gives 0 and stays unwritten.
  if (!buffer || folder.size() >= size) return 0;
  kiv::copyBounded(buffer, size, folder);
  return static_cast<UINT>(folder.size());
}
