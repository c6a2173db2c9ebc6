#include "Desktop.h"

#include <cstdio>

namespace kiv {

namespace {

// Without a desktop installed nobody can answer: every box is refused with cancel
// and said on standard error, so a forgotten installation shows at once.
class NoDesktop final : public Desktop {
 public:
  int messageBox(const MessageBoxRequest& request) override {
    std::fprintf(stderr, "message box without a desktop: %s\n", request.text.c_str());
    return IDCANCEL;
  }
};

NoDesktop noDesktop;
Desktop* current = &noDesktop;

}  // namespace

Desktop& desktop() { return *current; }
void setDesktop(Desktop* d) { current = d ? d : &noDesktop; }

}  // namespace kiv
