// The layout-file chooser, the direct print interface and the device helpers.
#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "CListBox.h"
#include "FLSel.h"
#include "Messages.h"
#include "PSel.h"
#include "QuelbRtl.h"
#include "SelectionState.h"
#include "StaticHiLo.h"
#include "Utf8.h"
#include "Wildcard.h"

namespace {

// The trailing separator stays with the folder ("a/b.F01" gives "a/"), so cutting folder.size()
// characters off the path leaves the bare name. A name without a separator gives an empty folder.
std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The one file of the folder that matches the name or pattern; empty when
// none or several do.
std::string onlyMatch(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return {};
  std::string found;
  int count = 0;
  while (dirent* e = ::readdir(dir)) {
    struct stat st;
    std::string path = folder + e->d_name;
    // stat follows links, so a link to a regular file counts as a match, while folders and entries
    // that cannot be read are passed over.
    if (!kiv::wildcardMatch(name, e->d_name) || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    found = e->d_name;
    ++count;
  }
  ::closedir(dir);
  return count == 1 ? found : std::string();
}

// The path in file is both the starting point and the result; when the function returns false it
// is left unchanged.
bool chooseCore(char (*file)[260], long folderMessage, long titleMessage, long filterMessage, const char* ext,
                bool force) {
  if (!ext || !*ext) return false;
  std::string path = *file;
  std::string folder = folderOf(path);
  std::string name = path.substr(folder.size());
  // A name with another extension is no use as a starting point and becomes a pattern:
  // "Angebot.txt" with ext "F01" is searched as "*.F01". A name that already fits is looked for as
  // it stands.
  if (!kiv::equalNoCase(Qlb_LfnNameExtS(name.c_str()), ext)) name = std::string("*.") + ext;
  char title[80];
  Qlb_ModMsgGetBuf(titleMessage, title, sizeof title);
  std::string filter = Qlb_ModMsgSprintf(filterMessage, ext, ext);
  std::string standard = std::string(Qlb_AppDataPath()) + Qlb_ModMsgGet(folderMessage);
  if (folder.empty()) folder = standard;
  std::string chosen;
  // Without force, a single match is taken with no dialog. No match or several fall through to the
  // dialog below, as does every forced call.
  if (!force) {
    std::string only = onlyMatch(folder, name);
    if (!only.empty()) {
      chosen = folder + only;
      Qlb_LfnDirSet(folder.c_str());
    }
  }
  if (chosen.empty()) {
    char buffer[260];
    // The buffer takes the name or pattern into the dialog and is read back as the chosen path.
    kiv::copyBounded(buffer, sizeof buffer, name);
    if (!Qlb_LfnDlgOpen(buffer, folder.c_str(), nullptr, title, filter.c_str())) return false;
    chosen = buffer;
  }
  // A file of the standard folder is kept by its name, so the company folder may move.
  std::string chosenFolder = folderOf(chosen);
  // The chosen folder ends in a separator, but the standard folder comes from a message text that
  // may lack one, so both spellings are compared, without regard to case.
  bool inStandard = kiv::equalNoCase(chosenFolder, standard) ||
                    kiv::equalNoCase(chosenFolder, standard + (standard.back() == '/' ? "" : "/"));
  kiv::copyBounded(*file, sizeof *file, inStandard ? chosen.substr(chosenFolder.size()) : chosen);
  return true;
}

// The two entries of the direct print, kept for the life of the library.
JoinInfo listEntry("");

// Built at the first form print, whereas listEntry is built when the library loads. Both keep
// their values from one call to the next, so a caller must reset whatever its print should not
// inherit.
JoinInfo& formEntry() {
  static JoinInfo entry("");
  return entry;
}

// The callers set joinId or kind first, because GetInfo looks the entry up by them. The file,
// project type, group and device are put in place before GetInfo, and FLSelStart comes last, with
// the filled entry.
bool directPrint(CWnd* parent, int key, JoinInfo& entry, int projectType, const char* file, QLB_FLP_DEVICE device,
                 int32_t group) {
  FLSelSetDirectParent(parent ? parent->GetSafeHwnd() : nullptr);
  entry.SetFile(FLSelEntryOf(key).joinFile, -1);
  entry.projectType = projectType;
  entry.print = true;
  entry.requestedGroup = group;
  entry.device = device;
  // A given device also becomes the shared preference of all entries; 0 leaves that preference
  // alone.
  if (device) JoinInfo::prefs.device = device;
  // The limit of 259 bytes leaves room for the terminator. A null or empty file leaves entry.file
  // as it stands.
  if (file && *file) kiv::copyBounded(entry.file, 260, std::string(kiv::utf8Head(file, 259)));
  entry.GetInfo(entry.joinId, entry.kind);
  return FLSelStart(key, &entry, false);
}

}  // namespace

// Forms filter by layoutExt and ignore joinId; lists do the reverse and derive the extension from
// joinId, so a list with joinId 0 returns false without a message. Other project types are
// reported as an internal error.
bool FLSelChooseFile(int projectType, char (*file)[260], int32_t joinId, const char* layoutExt, bool force) {
  if (projectType == JOBTYPE_FORM)
    return chooseCore(file, kMsgFormFolder, kMsgFormChooseTitle, kMsgFormChooseFilter, layoutExt, force);
  if (projectType == JOBTYPE_LIST) {
    char ext[10];
    if (!PSelListExt(&ext, joinId)) return false;
    return chooseCore(file, kMsgListFolder, kMsgListChooseTitle, kMsgListChooseFilter, ext, force);
  }
  FLSelInternalError("FLSel\\PrintSel", 123, "#Interner Fehler: unbekannte Projektart.");
  return false;
}

bool Qlb_FLPrintList(CWnd* parent, const char* file, QLB_FLP_DEVICE device) {
  // The list is identified by the file's extension alone: "Umsatz.L12" gives -12. A null file
  // gives 0.
  listEntry.joinId = PSelJoinIdOfExt(Qlb_LfnNameExtS(file ? file : ""));
  return directPrint(parent, 11, listEntry, JOBTYPE_LIST, file, device, FLSEL_NO_GROUP);
}

bool Qlb_FLPrintList(CWnd* parent, long group, QLB_FLP_DEVICE device) {
  // A list chosen by an earlier call by file would be asked for instead of the group's lists.
  listEntry.joinId = 0;
  listEntry.file[0] = '\0';
  return directPrint(parent, 11, listEntry, JOBTYPE_LIST, nullptr, device, static_cast<int32_t>(group));
}

bool Qlb_FLPrintForm(CWnd* parent, QLB_FLP_BELEGART kind, long from, long year, long to, const char* file,
                     QLB_FLP_DEVICE device) {
  JoinInfo& entry = formEntry();
  entry.kind = kind;
  entry.numberFrom = static_cast<int32_t>(from);
  entry.numberTo = static_cast<int32_t>(to);
  entry.year = static_cast<int32_t>(year);
  return directPrint(parent, 12, entry, JOBTYPE_FORM, file, device, FLSEL_NO_GROUP);
}

int Qlb_FLPrintListGetJoinID(const char* file) { return PSelJoinIdOfExt(Qlb_LfnNameExtS(file ? file : "")); }

bool Qlb_FLPrintListSelFile(char (*file)[260], int joinId) {
  // With joinId 0, the name passed in must carry the extension that tells which lists to offer.
  // The dialog is shown even if just one file matches.
  if (joinId == 0) joinId = Qlb_FLPrintListGetJoinID(*file);
  if (joinId == 0) {
    FLSelInternalError("FLSel\\PrintSel", 67, "Internal Error: <filename> must contain a valid extension, when <joinID==0>",
                       *file);
    return false;
  }
  return FLSelChooseFile(JOBTYPE_LIST, file, joinId, nullptr, true);
}

bool Qlb_FLPrintFormSelFile(char (*file)[260], QLB_FLP_BELEGART kind) {
  // PSelKindOfCode searches the kind table, which is empty until the letters are loaded, so the
  // load has to come first.
  if (!PSelTables().form[0]) PSelLoadLetters();
  if (kind == 0) kind = PSelKindOfCode(Qlb_LfnNameExtS(*file));
  if (kind == 0) {
    FLSelInternalError("FLSel\\PrintSel", 83, "Internal Error: <filename> must contain a valid extension, when <belegart==0>",
                       *file);
    return false;
  }
  // The dialog filters on the form's layout extension, as the selection does.
  char layout[10] = {}, printer[10], sketch[10];
  if (!PSelMakeExtensions(JOBTYPE_FORM, 0, kind, layout, printer, sketch)) return false;
  return FLSelChooseFile(JOBTYPE_FORM, file, 0, layout, true);
}

// With show, a running session is also reported to the user and brought to the front; without it,
// this is a silent query.
bool Qlb_FLPrintIsActive(bool show) {
  if (!FLSelIsActive()) return false;
  if (show) {
    Qlb_ModMsg(
        "#Eine Druck- oder Designer-Sitzung ist noch aktiv.\n\nBitte schließen Sie die Sitzung und versuchen Sie es "
        "erneut.");
    FLSelToForeGround(nullptr);
  }
  return true;
}

// Devices 1, 2 and 4 map to the box rows 0, 1 and 2. Another value returns -1 and leaves index
// unchanged, so a caller can preset its default there.
IND_DEVICE FLSelDeviceToInd(QLB_FLP_DEVICE device, IND_DEVICE& index) {
  IND_DEVICE i = device == 1 ? 0 : device == 2 ? 1 : device == 4 ? 2 : -1;
  if (i >= 0) index = i;
  return i;
}

QLB_FLP_DEVICE FLSelDeviceFromInd(QLB_FLP_DEVICE& device, IND_DEVICE index) {
  QLB_FLP_DEVICE d = index == 0 ? 1 : index == 1 ? 2 : index == 2 ? 4 : 0;
  if (d) device = d;
  return d;
}

void FLSelDeviceCBSetSel(CComboBox& box, QLB_FLP_DEVICE device) {
  // An unknown device leaves this 0 in place and so selects the first row.
  IND_DEVICE index = 0;
  FLSelDeviceToInd(device, index);
  box.SetCurSel(index);
}

// With no row selected the index is negative, and device keeps its earlier value.
void FLSelDeviceCBGetSel(CComboBox& box, QLB_FLP_DEVICE& device) { FLSelDeviceFromInd(device, box.GetCurSel()); }
