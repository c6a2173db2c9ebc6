/*
 * Shows numbered texts with one name as argument and completes form file names; both functions
 * treat a null name as empty.
 */
#include "FormMessages.h"

#include "Lfn.h"

namespace kiv::form {

void message(long number, const char* name) {
  Qlb__Msg(nullptr, number, kiv::messageArgs(name ? name : ""), 0, QLB_MSG_DEFINED);
}

std::string fileName(const char* formFile) {
  const char* name = formFile ? formFile : "";
  if (*Qlb_LfnNameExtS(name)) return name;
  char path[260];
  return Qlb_LfnNameMake(path, "", name, "ini");
}

}  // namespace kiv::form
