/*
 * Provides the default behaviour of a desktop and holds the pointer to the one in use. Until
 * setDesktop installs another, message boxes are answered with cancel, and waiting for input or
 * for a file choice throws DesktopError. Previews, help calls and the answers to dialogs go to the
 * transcript through functions here, which gives their lines one form. The tables translate box
 * kinds and answers into the names used there.
 */
#include "Desktop.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Transcript.h"
#include "Window.h"

namespace kiv {

namespace {

// Without a desktop installed nobody can answer: every box is refused with cancel
// and said on standard error, so a forgotten installation shows at once.
class NoDesktop final : public Desktop {
 public:
  int messageBox(const MessageBoxRequest& request) override {
    std::fprintf(stderr, "message box without a desktop: %s\n", request.text.c_str());
    recordMessageBox(request, IDCANCEL);
    return IDCANCEL;
  }
};

NoDesktop noDesktop;
Desktop* current = &noDesktop;

struct Kind {
  std::string_view code;
  int buttons[3];
};
// The position is the box kind, 0 to 5, so the order must not change. Zeros fill the unused button
// places.
constexpr Kind kinds[] = {
    {"ok", {IDOK, 0, 0}},          {"okc", {IDOK, IDCANCEL, 0}}, {"ari", {IDABORT, IDRETRY, IDIGNORE}},
    {"ync", {IDYES, IDNO, IDCANCEL}}, {"yn", {IDYES, IDNO, 0}},    {"rc", {IDRETRY, IDCANCEL, 0}},
};

// A kind outside 0 to 5 is treated as 0, a box with OK only.
const Kind& kindOf(int kind) { return kinds[kind >= 0 && kind <= 5 ? kind : 0]; }

// Indexed by the Windows button ids, from IDOK = 1 to IDNO = 7; place 0 belongs to no button.
constexpr std::string_view answerNames[] = {"", "ok", "cancel", "abort", "retry", "ignore", "yes", "no"};

}  // namespace

void Desktop::waitForInput(HWND active) {
  throw DesktopError(describeWindow(active) + " waits for input, but no desktop gives any");
}

std::string Desktop::chooseFile(const FileRequest& request) {
  throw DesktopError("a file dialog \"" + request.title + "\" waits for a choice, but no desktop gives any");
}

bool Desktop::showDocument(const std::string& path, const std::string& title) {
  std::ifstream in(path, std::ios::binary);
  if (!in || documentFolder_.empty()) return false;
  std::stringstream document;
  document << in.rdbuf();
  // A PDF has one page object ("/Type /Page", not "/Pages") per page.
  const std::string pdf = document.str();
  long pages = 0;
  // The search text is 11 characters long, so at + 11 is the character after it: "/Type /Pages"
  // has an 's' there and adds 0, while "/Type /Page/" adds 1.
  for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
    pages += at + 11 < pdf.size() && pdf[at + 11] != 's';
  std::string target;
  // The empty target forces the first pass. If numbers 1 and 2 are taken, the copy gets 3. The
  // folder is simply put in front, so it must end in '/'.
  for (int n = 1; target.empty() || std::filesystem::exists(target); ++n)
    target = documentFolder_ + "Vorschau_" + title + "-" + std::to_string(n) + ".pdf";
  std::error_code error;
  // The error_code overload reports a failure without throwing, and the preview is recorded only
  // once the copy exists.
  std::filesystem::copy_file(path, target, error);
  if (error) return false;
  Transcript::instance().record("preview", {{"path", target}, {"pages", std::to_string(pages)}});
  return true;
}

bool Desktop::editFile(const std::string& path) {
  throw DesktopError("the file " + path + " is to be edited, but no desktop lets anyone edit it");
}

void Desktop::recordFileEdited(const std::string& path, bool changed) {
  Transcript::instance().record("file-edited", {{"path", path}, {"changed", changed ? "yes" : "no"}});
}

void Desktop::showHelp(long context, int command) {
  Transcript::instance().record("help", {{"context", std::to_string(context)}, {"command", std::to_string(command)}});
}

void Desktop::recordFileDialog(const FileRequest& request, const std::string& answer) {
  // An empty answer means the person cancelled and is written as "cancel".
  Transcript::instance().record("file-dialog", {{"kind", request.save ? "save" : "open"},
                                                {"folder", request.folder},
                                                {"file", request.file},
                                                {"answer", answer.empty() ? std::string("cancel") : answer}});
}

void Desktop::recordMessageBox(const MessageBoxRequest& request, int answer) {
  Transcript::instance().record("msgbox", {{"set", request.set},
                                           {"number", std::to_string(request.number)},
                                           {"text", request.text},
                                           {"buttons", std::string(messageBoxButtons(request.kind))},
                                           {"answer", std::string(answerName(answer))}});
}

Desktop& desktop() { return *current; }
// Null brings back the built-in desktop, so desktop() always has an object to return. Ownership is
// not taken: the caller must keep its desktop alive until another is set.
void setDesktop(Desktop* d) { current = d ? d : &noDesktop; }

std::string_view messageBoxButtons(int kind) { return kindOf(kind).code; }

int firstButton(int kind) { return kindOf(kind).buttons[0]; }

// Skipping the zero places keeps an answer of 0 from counting as a button. For kind 4, yes/no,
// IDCANCEL gives false.
bool kindHasButton(int kind, int answer) {
  for (int b : kindOf(kind).buttons)
    if (b && b == answer) return true;
  return false;
}

std::string_view answerName(int answer) {
  return answer >= 1 && answer <= 7 ? answerNames[answer] : std::string_view("none");
}

// Names must match exactly, in lower case. The "none" that answerName gives for an unknown answer
// comes back as 0.
int answerFromName(std::string_view name) {
  for (int a = 1; a <= 7; ++a)
    if (answerNames[a] == name) return a;
  return 0;
}

}  // namespace kiv
