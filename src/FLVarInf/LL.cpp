/*
 * Runs one job of the report engine, either for the designer or for a print. Open claims
 * Formpick's active state, opens the job and sets its options. A design run then calls
 * StartDesigner; a print run goes through PrintStart and PrintPrepare, reports with PrintProgress
 * and ends with PrintEnd or PrintAbort. Close ends what is still running and gives the active
 * state back. The job handle and printStarted tell the methods how far a run has come, and failing
 * engine codes are mostly turned into messages by HandleError.
 */
#include "LL.h"

#include <cstring>

#include <algorithm>
#include <string>

#include "FLSel.h"
#include "Messages.h"
#include "QlbWindowHelpers.h"
#include "QuelbRtl.h"
#include "ReportEngine.h"
#include "StaticHiLo.h"
#include "Utf8.h"

// These settings are shared by all LL objects. The constructors set decimalChar anew from the
// system information, so the comma holds only until the first object is built.
int LL::language = 0;
int LL::dlgStyle = 10;
char LL::decimalChar = ',';
bool LL::bitmapButtons = false;

namespace {

bool dummyRegistered = false;

constexpr unsigned kGroupHeaderMessage = 23;
constexpr unsigned kGroupFooterMessage = 24;

// The engine hands back the pointer that Open stored as callback parameter, which leads from this
// plain function to the object. Only the two group messages are passed on; others are answered
// with 0.
intptr_t notification(unsigned message, intptr_t parameter, intptr_t user) {
  auto* self = reinterpret_cast<LL*>(user);
  if (!self || (message != kGroupHeaderMessage && message != kGroupFooterMessage)) return 0;
  return self->GroupingCallback(message == kGroupHeaderMessage, reinterpret_cast<scLlGroup*>(parameter));
}

struct ErrorText {
  int codes[3];
  const char* text;
};

// Unused places in codes are 0. They can't match by accident, because HandleError returns before
// the search for codes of 0 and above.
constexpr ErrorText errorTexts[] = {
    {{-1}, "Ungültiges Job Handle."},
    {{-2}, "Der Designer oder das Preview-Fenster dürfen nur einmal je Job aufgerufen werden."},
    {{-3}, "Ungültiger Objekt- oder Projekttyp."},
    {{-4}, "Druckfunktion aufgerufen ohne einen Druckjob geöffnet zu haben."},
    {{-5}, "LlPrintSetBoxText() aufgerufen für einen Druckjob der ohne Box geöffnet wurde."},
    {{-6}, "Ein Druckjob wurde bereits geöffnet."},
    {{-10}, "Das angeforderte Objekt existiert nicht."},
    {{-11, -15}, "Der Drucker konnte nicht gefunden werden."},
    {{-12}, "Beim Drucken ist ein unbekannter Fehler aufgetreten."},
    {{-13}, "Nur ein Job je Anwendung kann geöffnet werden."},
    {{-16}, "Eine Preview Funktion aufgerufen ohne den Preview Modus gesetzt zu haben."},
    {{-17}, "Preview Dateien nicht gefunden."},
    {{-18}, "Ungültiger Parameter, möglicherweise NULL-Zeiger."},
    {{-19}, "Fehlerhafter Ausdruck."},
    {{-20, -33}, "Ungültiger Modus für einen der Ausdrücke."},
    {{-21, -28}, "Kein Listenobjekt gefunden."},
    {{-22}, "Die Projektdatei konnte nicht gefunden werden."},
    {{-23}, "Einer der Ausdrücke ist fehlerhaft."},
    {{-24}, "Fehler beim Lesen der Projektdatei."},
    {{-25, -27}, "Ungültiger Objektname."},
    {{-26, -29}, "Es konnten keine Objekte im Projekt gefunden werden."},
    {{-30}, "Es konnte kein Textobjekt gefunden werden."},
    {{-31, -35, -36}, "Variable (Feld) konnte nicht gefunden werden."},
    {{-32}, "Feldfunktionen dürfen in diesem Projekt nicht aufgerufen werden."},
    {{-34}, "Nur ein Listenobjekt ist möglich."},
    {{-37}, "Sortierung ist nicht definiert."},
    {{-100}, "Falsche DLL-Version."},
    {{-101}, "Die DLL konnte nicht gefunden werden oder ist nicht auf dem aktuellen Stand."},
    {{-102}, "Speicherprobleme."},
};

}  // namespace

LL::LL() {
  decimalChar = Qlb_SysInfo(-2)->decimalSeparator;
  title = Qlb_AppVerInfo()->productName;
}

LL::LL(const LL& other) {
  decimalChar = Qlb_SysInfo(-2)->decimalSeparator;
  copyFrom(other);
}

LL& LL::operator=(const LL& other) {
  if (this != &other) copyFrom(other);
  return *this;
}

void LL::copyFrom(const LL& other) {
  job = other.job;
  parentWindow = other.parentWindow;
  jobType = other.jobType;
  engineType = other.engineType;
  printMode = other.printMode;
  printStarted = other.printStarted;
  device = other.device;
  title = other.title;
  copies = other.copies;
  total = other.total;
  std::memcpy(printerName, other.printerName, sizeof printerName);
  std::memcpy(printerPort, other.printerPort, sizeof printerPort);
  std::memcpy(projectFile, other.projectFile, sizeof projectFile);
  std::memcpy(outputFile, other.outputFile, sizeof outputFile);
  std::memcpy(previewFolder, other.previewFolder, sizeof previewFolder);
  progressText = other.progressText;
  hiddenParent = other.hiddenParent;
}

LL::~LL() { Close(); }

// The active state is claimed before the job is opened, so a refused claim leaves nothing to undo,
// while a failed job open must release it again.
bool LL::Open(QlbStat& stat, HWND parent, JOBTYPE type, QLB_FLP_DEVICE outputDevice, const char* projectExt,
              const char* printerExt, const char* sketchExt, bool designer) {
  stat.SetText("Initialisiere Berichtsausgabe...");
  parentWindow = parent;
  jobType = type;
  device = outputDevice;
  // The engine handles a form as a list project. jobType keeps the difference, which the progress
  // and option texts need later.
  engineType = type == JOBTYPE_FORM ? JOBTYPE_LIST : type;
  printMode = !designer;
  printStarted = false;
  if (!FLSelSetActive(true, nullptr)) return false;
  int handle = LlJobOpen(language);
  if (handle < 0) {
    HandleError(handle);
    FLSelSetActive(false, nullptr);
    return false;
  }
  job = handle;
  LlSetDlgboxMode(static_cast<unsigned>(dlgStyle) | (bitmapButtons ? 0u : 0x2000u));
  LlSetFileExtensionsA(job, engineType, projectExt, printerExt, sketchExt);
  LlSetDecimalCharA(job, decimalChar);
  LlSetOption(job, 0, 1);
  LlSetOption(job, 20, 1);
  if (designer) {
    if (type == JOBTYPE_LIST) LlSetOption(job, 1, 1);
    LlSetOption(job, 9, 1);
    LlSetOption(job, 12, 1);
    LlDesignerProhibitAction(job, 525);
    LlSetOption(job, 8, 0);
  } else {
    LlSetNotificationCallback(job, notification);
    // The engine keeps this address for its callbacks, so the object must not move or go away
    // while the job is open.
    LlSetOption(job, LL_OPTION_CALLBACKPARAMETER, reinterpret_cast<intptr_t>(this));
    LlSetOption(job, 6, 0x0800001F);
  }
  return true;
}

// The order counts: the print is ended while its job still exists, and the callback is removed
// before the job closes. Setting job to -1 makes a second call, such as the destructor's, do
// nothing.
void LL::Close() {
  if (job < 0) return;
  PrintEnd();
  LlSetNotificationCallback(job, nullptr);
  LlJobClose(job);
  job = -1;
  FLSelSetActive(false, nullptr);
}

bool LL::FileDlg(char (*file)[260]) {
  return !HandleError(LlSelectFileDlgA(parentWindow, language, static_cast<unsigned>(engineType) | LL_FILE_ALSONEW,
                                       *file, 260));
}

void LL::StartDesigner(const char* runTitle, const char* file) {
  // The designer needs an owner; a run without a window of its own gets a hidden one.
  bool ownParent = !parentWindow;
  if (ownParent) hiddenParent = parentWindow = FLSelCreateDummyWindow(runTitle, &dummyRegistered, "FLGDummyWin", nullptr);
  // Destroys the hidden window on every way out of the function and clears both handles, so the
  // next run doesn't take a destroyed window for its owner. A window supplied by the caller is
  // left alone.
  struct DropParent {
    LL& job;
    bool own;
    ~DropParent() {
      if (!own) return;
      if (job.hiddenParent) ::DestroyWindow(job.hiddenParent);
      job.hiddenParent = job.parentWindow = nullptr;
    }
  } dropParent{*this, ownParent};
  kiv::copyBounded(projectFile, sizeof projectFile, file ? file : "");
  HandleError(LlDefineLayoutA(job, parentWindow, runTitle, static_cast<unsigned>(engineType), projectFile));
}

// Gives the same answer for headers and footers, without looking at the group.
long LL::GroupingCallback(bool, scLlGroup*) { return 2; }

// Ends a print still running before it starts the next. Preview and file output both use the
// engine's preview, since the file is produced from there.
bool LL::PrintStart(const char* file) {
  unsigned flags = device == QLB_FLP_DEVICE_PREVIEW || device == QLB_FLP_DEVICE_FILE ? LL_BOXTYPE_PREVIEW
                                                                                      : LL_BOXTYPE_PRINTER;
  PrintEnd();
  kiv::copyBounded(projectFile, sizeof projectFile, file ? file : "");
  if (HandleError(LlPrintWithBoxStartA(job, static_cast<unsigned>(engineType), projectFile, flags, 1, parentWindow,
                                       title)))
    return false;
  // Set only after a successful start, so that PrintEnd and PrintAbort never act on a print that
  // did not begin.
  printStarted = true;
  return true;
}

// Has to follow PrintStart, which sets projectFile; the file name proposed below is taken from it.
// False means that the user gave no output file, and then the total and the progress text are left
// as they were.
bool LL::PrintPrepare(int count, long number) {
  LlPrintGetPrinterInfoA(job, printerName, sizeof printerName, printerPort, sizeof printerPort);
  if (device == QLB_FLP_DEVICE_PREVIEW) {
    copies = 1;
    GetTempPathA(sizeof previewFolder, previewFolder);
    LlPreviewSetTempPathA(job, previewFolder);
  } else if (device == QLB_FLP_DEVICE_FILE) {
    static char outputDir[40];
    // The folder name is read from the settings once and kept for later prints, unless it came
    // back empty.
    if (!outputDir[0]) Qlb_IniAppValue("OutputDir", "Output", outputDir, sizeof outputDir, nullptr);
    char folder[260];
    // The first file output goes to the configured folder below the data path, which is created if
    // needed. Later ones start in the folder of the previous output file.
    if (!outputFile[0]) {
      Qlb_LfnNameMake(folder, Qlb_AppDataPath(), outputDir, nullptr);
      Qlb_LfnDirCreate(folder);
    } else {
      Qlb_LfnNameSplit(outputFile, folder, nullptr, nullptr);
    }
    char name[260];
    Qlb_LfnNameSplit(projectFile, nullptr, name, nullptr);
    // Our file output is a PDF, which a viewer opens by its extension.
    char proposal[260];
    // A project "Rechnung.F01" and the folder "Output" lead to the proposal "Rechnung.pdf" in that
    // folder.
    Qlb_LfnNameMake(proposal, folder, name, "pdf");
    if (!Qlb_LfnDlgSave(proposal, nullptr, parentWindow, "Ausgabedatei", "PDF-Dateien (*.pdf)|*.pdf|")) return false;
    copies = 1;
    kiv::copyBounded(outputFile, sizeof outputFile, proposal);
    kiv::copyBounded(previewFolder, sizeof previewFolder, proposal);
    LlPreviewSetTempPathA(job, proposal);
  }
  // Kept as the divisor for PrintProgress.
  total = count;
  bool preview = device == QLB_FLP_DEVICE_PREVIEW;
  if (jobType == JOBTYPE_FORM)
    progressText = Qlb_ModMsgSprintf(preview ? kMsgFormPreview : kMsgFormPrint, static_cast<int32_t>(number),
                                     printerName, printerPort);
  else
    progressText = Qlb_ModMsgSprintf(preview ? kMsgListPreview : kMsgListPrint, printerName, printerPort);
  return true;
}

// Shows the engine's options with a caption that fits the job type; an unknown type is reported,
// but the dialog still opens with an empty caption. False means that the dialog was cancelled or
// failed, and copies is then unchanged.
bool LL::PrintOptionsDialog(const char* text, long a, long b) {
  std::string caption;
  if (jobType == JOBTYPE_FORM && text) caption = Qlb_ModMsgSprintf(kMsgFormOptionsText, text, static_cast<int32_t>(a), static_cast<int32_t>(b));
  else if (jobType == JOBTYPE_FORM) caption = Qlb_ModMsgSprintf(kMsgFormOptions, static_cast<int32_t>(a), static_cast<int32_t>(b));
  else if (jobType == JOBTYPE_LIST) caption = Qlb_ModMsgSprintf(kMsgListOptions, Qlb_LfnNameOut(projectFile, 40));
  else if (jobType == JOBTYPE_LABEL) caption = Qlb_ModMsgSprintf(kMsgLabelOptions, Qlb_LfnNameOut(projectFile, 40));
  else Qlb__MsgErr("FLVarInf\\LL", 311, "#Interner Fehler: unbekannte Projektart.", nullptr, 0);
  PrintSetFirstPage();
  // Must come after PrintSetFirstPage, which sets this same option to 1. The call after the dialog
  // puts the 1 back for the print itself.
  LlPrintSetOption(job, 1, -32768);
  // The stored number of copies is offered for printer output only.
  LlPrintSetOption(job, 0, device == QLB_FLP_DEVICE_PRINTER ? copies : -32768);
  if (HandleError(LlPrintOptionsDialogA(job, parentWindow, caption.c_str()))) return false;
  // Takes over the number the user chose, so it is offered again the next time.
  copies = static_cast<int>(LlPrintGetOption(job, 0));
  PrintSetFirstPage();
  return true;
}

// Does nothing without a started print, so PrintStart and Close can call it unconditionally.
void LL::PrintEnd() {
  if (!printStarted) return;
  LlPrintEnd(job, 0);
  printStarted = false;
}

void LL::PrintAbort() {
  if (!printStarted) return;
  LlPrintAbort(job);
  // Clearing the flag keeps the PrintEnd in Close from ending a print that was already aborted.
  printStarted = false;
}

void LL::PrintProgress(int n) {
  // Record 3 of 8 gives 37 percent, as the division drops the fraction. The value is capped at
  // 100, and a total of 0 counts as done, which also avoids dividing by zero.
  int percent = total > 0 ? std::min(n * 100 / total, 100) : 100;
  LlPrintSetBoxTextA(job, progressText, percent);
}

void LL::PrintSetFirstPage() {
  LlPrintSetOption(job, 5, 1);
  LlPrintSetOption(job, 1, 1);
}

// A negative engine code counts as not used and shows no message; the same goes for fields below.
bool LL::PrintIsVariableUsed(const char* name) { return LlPrintIsVariableUsed(job, name) > 0; }
bool LL::PrintIsFieldUsed(const char* name) { return LlPrintIsFieldUsed(job, name) > 0; }

bool LL::PrinterSetup() {
  return !HandleError(LlPrinterSetupA(job, parentWindow, static_cast<unsigned>(engineType), projectFile));
}

int LL::PrintGetConvFactor() { return LlPrintGetOption(job, 4) == 0 ? 100 : 245; }

void LL::PrintEnableObject(const char* name, bool enable, bool apply) {
  // The engine call gets the name with a colon in front. With apply false the object keeps its
  // present state, whatever enable says.
  if (apply) LlPrintEnableObjectA(job, (std::string(":") + name).c_str(), enable);
}

// Gives 1 for a match and 0 for none. An engine error is reported and gives 2, so a caller must
// not treat the result as a plain yes or no.
int LL::PrintWillMatchFilter() {
  int r = LlPrintWillMatchFilter(job);
  if (r < 0) {
    HandleError(r);
    return 2;
  }
  return r == 1 ? 1 : 0;
}

bool LL::DefineVarField(bool asField, const char* name, const char* contents, long type) {
  return asField ? DefineField(name, contents, type) : DefineVariable(name, contents, type);
}

bool LL::DefineVariable(const char* name, const char* contents, long type) {
  // Type 0 means that no type is given and selects the engine call without one. DefineField
  // follows the same rule.
  int rc = type ? LlDefineVariableExtA(job, name, contents, type, nullptr) : LlDefineVariableA(job, name, contents);
  return !HandleWarning(rc);
}

bool LL::DefineField(const char* name, const char* contents, long type) {
  int rc = type ? LlDefineFieldExtA(job, name, contents, type, nullptr) : LlDefineFieldA(job, name, contents);
  return !HandleWarning(rc);
}

// Several SQL types share one engine type. An unsupported one is reported and gives -1, which
// callers must check before they define anything with it.
long LL::GetType(QLB_SQL_TYPE type) {
  switch (type) {
    case 4:
    case 5:
    case 8: return LL_NUMERIC;
    case 9:
    case 11: return LL_DATE;
    case 12:
    case -1: return LL_TEXT;
    case -7: return LL_BOOLEAN;
  }
  char text[80];
  std::snprintf(text, sizeof text, "!Internal Error: Field Type %d is not supported.", type);
  Qlb__MsgErr("FLVarInf\\LL", 437, text, nullptr, 0);
  return -1;
}

// True tells the caller to stop. Codes of 0 and above are no errors; -99 stops without a message,
// and -998 is ignored. Other codes are shown with their text: -11 and -15 both say that the
// printer was not found.
bool LL::HandleError(int code) {
  if (code >= 0) return false;
  if (code == -99) return true;
  if (code == -998) return false;
  const char* description = "Zu diesem Fehler existiert keine Beschreibung.";
  for (const ErrorText& e : errorTexts)
    for (int c : e.codes)
      if (c == code) description = e.text;
  Qlb_ModMsg("!Berichtsausgabe Fehler %d: %s", code, description);
  return true;
}

// Positive codes count as success here too, so a definition fails only on a code that HandleError
// treats as an error.
bool LL::HandleWarning(int code) { return code != 0 && HandleError(code); }
