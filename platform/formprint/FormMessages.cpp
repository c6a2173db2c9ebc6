#include "FormMessages.h"

#include <cstdarg>

#include "Lfn.h"

namespace kiv::form {

void message(long number, ...) {
  va_list args;
  va_start(args, number);
  Qlb__Msg(nullptr, number, args, 0, QLB_MSG_DEFINED);
  va_end(args);
}

std::string fileName(const char* formFile) {
  const char* name = formFile ? formFile : "";
  if (*Qlb_LfnNameExtS(name)) return name;
  char path[260];
  return Qlb_LfnNameMake(path, "", name, "ini");
}

}  // namespace kiv::form
