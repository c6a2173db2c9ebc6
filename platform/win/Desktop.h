#pragma once
// The one seam between the window model and a person. The headless desktop
// follows a script; another front end implements the same interface. Nothing
// in src/ knows which desktop runs.
#include <string>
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

struct PrinterRequest {
  std::vector<std::string> printers;  // as the user sees them, "device auf port"
  int current = 0;                    // the printer of the job so far
  int defaultPrinter = 0;             // the company's default printer
};

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Shows the box and returns the button chosen, as IDOK ... IDNO.
  virtual int messageBox(const MessageBoxRequest& request) = 0;
  // The printer selection: the index of the printer chosen, or -1 when the
  // user cancelled. A desktop that cannot ask takes the default printer.
  virtual int choosePrinter(const PrinterRequest& request) { return request.defaultPrinter; }
};

// The desktop of this process; the host installs one before it starts a module.
Desktop& desktop();
void setDesktop(Desktop* desktop);

}  // namespace kiv
