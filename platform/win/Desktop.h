#pragma once
// The one seam between the window model and a person. The headless desktop
// follows a script; another front end implements the same interface. Nothing
// in src/ knows which desktop runs.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "win_types.h"

namespace kiv {

struct MessageBoxRequest {
  std::string set;      // message set name, empty for the common store or an inline text
  long number = 0;      // message number, 0 for an inline text
  std::string text;     // the text as shown, placeholders filled
  std::string title;
  char style = 0;       // '?', '!', '#', 'i' or 0
  int kind = 0;         // 0 OK, 1 OK/cancel, 2 abort/retry/ignore, 3 yes/no/cancel, 4 yes/no, 5 retry/cancel
};

// A file dialog of the runtime: the folder it opens in and the proposed name
// (which may be a pattern such as "*.l13").
struct FileRequest {
  bool save = false;
  std::string folder;  // ending in '/'
  std::string file;
  std::string title;
  std::string filter;
};

// Modifier keys held, as the runtime's key state gives them.
enum : int { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };

struct PrinterRequest {
  std::vector<std::string> printers;  // as the user sees them, "device auf port"
  int current = 0;                    // the printer of the job so far
  int defaultPrinter = 0;             // the company's default printer
};

// The desktop could not give the program what it waited for (a script step
// that does not match, a script that ended, no desktop at all). It is thrown
// through the module's code, so nothing below a modal loop or a message box
// goes on as if the user had answered; the host catches it and ends the run.
class DesktopError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The screen the windows are placed on, in pixels: the whole screen, the
// work area that windows may fill (without the task bar and caption), and
// the dialog base units (pixels per 4 horizontal and per 8 vertical dialog
// units). A script fixes them (docs/scripting.md) so that placements can be
// checked.
struct ScreenMetrics {
  int width = 1024;
  int height = 768;
  int workWidth = 1024;
  int workHeight = 768 - 19 - 28;
  int baseUnitX = 8;
  int baseUnitY = 16;
};

class Desktop {
 public:
  virtual ~Desktop() = default;
  const ScreenMetrics& screen() const { return screen_; }
  // Shows the box and returns the button chosen, as IDOK ... IDNO.
  virtual int messageBox(const MessageBoxRequest& request) = 0;
  // The printer selection: the index of the printer chosen, or -1 when the
  // user cancelled. A desktop that cannot ask takes the default printer.
  virtual int choosePrinter(const PrinterRequest& request) { return request.defaultPrinter; }
  // A file dialog: the path chosen, or an empty text when the person
  // cancelled. A desktop that cannot ask refuses (DesktopError).
  virtual std::string chooseFile(const FileRequest& request);
  // The person edits the text file at `path` in their editor; returns when
  // they are done, true when the file's text changed. A desktop that cannot
  // ask refuses (DesktopError).
  virtual bool editFile(const std::string& path);
  // The application's help for a help context; every desktop records it
  // (`help context= command=`), a person's desktop may also show it.
  virtual void showHelp(long context, int command);
  // The modifier keys held now (kShiftKey, kCtrlKey, kAltKey).
  virtual int modifierKeys() { return 0; }
  // Shows a finished document (the PDF of a print preview) under the title
  // and returns when the person has closed it; false when it cannot be shown.
  // A desktop without a screen keeps a copy in the document folder
  // (`Vorschau_<title>-N.pdf`, the first N not taken) and records
  // `preview path= pages=`.
  virtual bool showDocument(const std::string& path, const std::string& title);
  // Where showDocument keeps its copies: the company's output folder, ending in '/'.
  void setDocumentFolder(std::string folder) { documentFolder_ = std::move(folder); }

  // A modal loop of `active` (null when no window is shown) has nothing left
  // to do: deliver input to it, or throw DesktopError when there is none to give.
  virtual void waitForInput(HWND active);

  // The program is busy but lets input through (a delay, a progress update);
  // input may be delivered here, none has to be.
  virtual void poll(HWND active) {}

 protected:
  ScreenMetrics screen_;
  // The transcript line every desktop writes for a box it answered.
  static void recordMessageBox(const MessageBoxRequest& request, int answer);
  static void recordFileDialog(const FileRequest& request, const std::string& answer);
  static void recordFileEdited(const std::string& path, bool changed);

 private:
  std::string documentFolder_;
};

// The desktop of this process; the host installs one before it starts a module.
Desktop& desktop();
void setDesktop(Desktop* desktop);

// The button codes of a box kind ("ok", "okc", "ari", "ync", "yn", "rc"), the
// buttons in their order, and the names of the answers ("ok", "yes", ...).
std::string_view messageBoxButtons(int kind);
int firstButton(int kind);
bool kindHasButton(int kind, int answer);
std::string_view answerName(int answer);
int answerFromName(std::string_view name);  // 0 for an unknown name

}  // namespace kiv
