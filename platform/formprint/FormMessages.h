#pragma once
// The form printer's own texts, in the common store (Formprint.msg).
#include "MessageStore.h"

namespace kiv::form {

enum : long {
  MSG_FORMULAR_FEHLT = 46101,       // with the form file
  MSG_FORMULAR_UNLESBAR = 46102,    // with the form file
  MSG_SEITE_NICHT_GEDRUCKT = 46103, // with the job
};

// Tells the user the text of the number with the name (of a form file or a job).
void message(long number, const char* name);

// The form file's path as the ini class finds it: the name with the
// extension "ini" unless it has one.
std::string fileName(const char* formFile);

}  // namespace kiv::form
