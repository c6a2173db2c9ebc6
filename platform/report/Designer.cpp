// The designer of the report engine: window 64202 shows a project file's
// path and everything the job defined for it, and lets the person edit the
// file as text in their editor and check it. It draws nothing.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Desktop.h"
#include "Job.h"
#include "MessageQueue.h"
#include "ProjectFile.h"
#include "ResourceChain.h"
#include "Transcript.h"
#include "WinApi.h"

namespace {

constexpr int kDesignerWindow = 64202;
constexpr int kPath = 100;
constexpr int kEdit = 101;
constexpr int kCheck = 102;
constexpr int kDefinitions = 1000;
// Six columns at most, so that each keeps a readable share of the table's width.
constexpr size_t kStartColumns = 6;

using namespace kiv::dlg;

kiv::ResourceModule resources("kiv_report_designer", [] {
  return std::vector<kiv::DialogTemplate>{
      {kDesignerWindow, "Designer", {0, 0, 320, 220}, {
           text("", {8, 6, 304, 10}, kPath),
           listBox(kDefinitions, {8, 20, 304, 170}, LBS_NOTIFY | WS_VSCROLL),
           defPushButton(kEdit, "&Bearbeiten", {8, 198, 70, 14}),
           pushButton(kCheck, "&Prüfen", {86, 198, 70, 14}),
           pushButton(IDCANCEL, "S&chließen", {242, 198, 70, 14}),
       }},
  };
});

// Lives on the stack of LlDefineLayoutA while the window holds a pointer to it, so the window must
// be gone before that call returns. The job is borrowed.
struct Designer {
  kiv::report::Job* job;
  std::string title;
  std::string path;
};

// The type is a set of flags, tested in this order; a type with none of the three counts as text.
const char* typeName(long type) {
  if (type & LL_NUMERIC) return "Zahl";
  if (type & LL_DATE) return "Datum";
  if (type & LL_BOOLEAN) return "Ja/Nein";
  return "Text";
}

// A text literal of the project language holds no double quote.
std::string literal(const std::string& text) {
  // The characters are dropped, not escaped: Liste "Nord" becomes "Liste Nord" with only the outer
  // quotes. Line breaks go too, since an entry of the layout stands on one line.
  std::string out;
  for (char c : text)
    if (c != '"' && c != '\n' && c != '\r') out += c;
  return "\"" + out + "\"";
}

// A page head with the company's name and the run's title, and a table of
// the first fields under their names: a layout that passes the check.
std::string startingLayout(const kiv::report::JobDefinitions& defs, const std::string& title) {
  std::string out = "; Vom Designer angelegt: eine Vorlage zum Weiterbearbeiten.\n[Projekt]\nFormat=A4 hoch\n";
  out += "[Object]\n Identifier=Seitenkopf\n Type=Text\n Rect=(15000,10000,195000,25000)\n";
  // Named only when the job defined it, because the layout is checked against the job's
  // definitions.
  if (defs.variable("Firma.Name1")) out += " Line=Align=0,Text=\"Firma.Name1\"\n";
  out += " Line=Align=0,Text=\"" + literal(title) + "\"\n";
  size_t columns = std::min(defs.fields.size(), kStartColumns);
  // Without fields there is no table, and the division below would be by zero.
  if (columns == 0) return out;
  // 180000 is the width of the table's rectangle, 195000 - 15000. Four fields get 45000 each; of
  // nine fields the first six get 30000 each.
  long width = 180000 / static_cast<long>(columns);
  std::string data, head;
  for (size_t i = 0; i < columns; ++i) {
    const kiv::report::Definition& field = defs.fields[i];
    std::string align = (field.type & LL_NUMERIC) ? "2" : "0";
    std::string common = "   Align=" + align + ",Width=" + std::to_string(width);
    // The data line holds the bare field name, which stands for the field's value. The head line
    // wraps the same name in literal(), so it prints as the column's title.
    data += common + ",Text=\"" + field.name + "\"\n";
    head += common + ",Text=\"" + literal(field.name) + "\"\n";
  }
  out += "[Object]\n Identifier=Liste\n Type=Table\n Rect=(15000,30000,195000,282000)\n [Columns]\n";
  out += "  {Daten\n" + data + "  }\n  {Kopf\n" + head + "  }\n";
  return out;
}

// The first error of the file against the job's definitions; empty when none.
std::string firstError(const Designer& d) {
  // The file is read from disk on each call, so changes saved in the editor count. If reading
  // fails, the check is skipped and the reading error is described.
  kiv::report::ProjectFile project;
  kiv::report::ProjectError error;
  if (kiv::report::readProjectFile(d.path, project, error) && kiv::report::checkProject(d.job->definitions, project, error))
    return {};
  return kiv::report::describe(error, d.path);
}

void fill(HWND dialog, const Designer& d) {
  SetDlgItemText(dialog, kPath, ("Projekt: " + d.path).c_str());
  HWND list = GetDlgItem(dialog, kDefinitions);
  // SendMessage returns only after the list box has handled the line, so the temporary string
  // lives long enough. The list has no sort style and keeps the order of the calls.
  auto add = [&](const std::string& line) { SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str())); };
  const kiv::report::JobDefinitions& defs = d.job->definitions;
  for (const auto& v : defs.variables) add("Variable " + v.name + ": " + typeName(v.type));
  for (const auto& f : defs.fields) add("Feld " + f.name + ": " + typeName(f.type));
  // Each sort order is followed by its own groupings, whose lines repeat its name to show where
  // they belong.
  for (const auto& s : defs.sortOrders) {
    add("Sortierung " + s.name + ": " + s.title);
    for (const auto& g : s.groupings) add("Gruppierung " + s.name + " " + g.name + ": " + g.title);
  }
}

// Closing checks the file; after an error the person decides.
void close(HWND dialog, const Designer& d) {
  std::string error = firstError(d);
  if (!error.empty() &&
      MessageBox(dialog, (error + "\n\nDen Designer trotzdem schließen?").c_str(), d.title.c_str(),
                 MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
    return;
  // The end of the window is also what lets the modal loop in LlDefineLayoutA finish.
  DestroyWindow(dialog);
}

INT_PTR designerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_INITDIALOG has stored the pointer. Messages that arrive earlier must not use d.
  auto* d = reinterpret_cast<Designer*>(GetWindowLongPtr(dialog, GWLP_USERDATA));
  switch (message) {
    case WM_INITDIALOG:
      d = reinterpret_cast<Designer*>(lParam);
      SetWindowLongPtr(dialog, GWLP_USERDATA, lParam);
      SetWindowText(dialog, d->title.c_str());
      fill(dialog, *d);
      return TRUE;
    case WM_CLOSE:
      close(dialog, *d);
      return TRUE;
    case WM_COMMAND:
      // The low word is the control's id; the high word, a notification code, is ignored.
      switch (wParam & 0xFFFF) {
        case kEdit:
          kiv::desktop().editFile(d->path);
          return TRUE;
        case kCheck: {
          std::string error = firstError(*d);
          MessageBox(dialog, error.empty() ? "Die Projektdatei ist in Ordnung." : error.c_str(), d->title.c_str(),
                     MB_OK | (error.empty() ? MB_ICONINFORMATION : MB_ICONEXCLAMATION));
          return TRUE;
        }
        // Escape arrives here as well, so the button, the key and the window's close box all run
        // the same check.
        case IDCANCEL:
          close(dialog, *d);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace

int LlDefineLayoutA(int job, HWND parent, const char* title, unsigned projectType, const char* projectFile) {
  kiv::report::Job* j = kiv::report::openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  if (projectType != LL_PROJECT_LIST && projectType != LL_PROJECT_LABEL) return LL_ERR_BAD_OBJECTTYPE;
  if (!projectFile || !*projectFile) return LL_ERR_PARAMETER;
  // The window's loop handles messages, so the program can call in again while the designer is
  // open; the flag turns a second call for the same job away.
  if (j->designed) return LL_ERR_TASK_ACTIVE;
  j->designed = true;
  namespace fs = std::filesystem;
  std::error_code ec;
  // An absolute path still names the same file if the current folder changes while the window is
  // open.
  Designer d{j, title ? title : "", fs::absolute(projectFile, ec).string()};
  if (ec) return LL_ERR_NO_PROJECT;
  // Only a missing file gets the starting layout; an existing one is left as it is. If its folder
  // cannot be made, writing fails below and reports that.
  if (!fs::exists(d.path, ec)) {
    fs::create_directories(fs::path(d.path).parent_path(), ec);
    std::ofstream out(d.path, std::ios::binary);
    out << startingLayout(j->definitions, d.title);
    // Closing before the test writes out the buffer, so a full disk is noticed too.
    out.close();
    if (!out) return LL_ERR_NO_PROJECT;
    kiv::Transcript::instance().record("file-written", {{"path", d.path}});
  }
  // The designer is a window of its own beside the program's windows, which
  // stay usable meanwhile; the call returns when it is closed.
  HWND window = CreateDialogParam(nullptr, kDesignerWindow, parent, designerProc, reinterpret_cast<LPARAM>(&d));
  if (!window) return LL_ERR_PARAMETER;
  // Should the loop end with the window still there, this destroys it. gone is declared after d
  // and so goes first, while the window's pointer to d is still valid.
  struct Gone {
    HWND window;
    ~Gone() {
      if (IsWindow(window)) DestroyWindow(window);
    }
  } gone{window};
  ShowWindow(window, SW_SHOW);
  kiv::runModalLoop([&] { return !IsWindow(window); });
  // The result says that the designer was shown and closed, not that the file passed its check.
  return 0;
}
