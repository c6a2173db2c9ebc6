#pragma once
// Where kivhost runs from: the libraries and data/ sit beside the program,
// so a copied program folder works wherever it is put.
#include <string>

namespace kivhost {

// The folder of the running program, ending in '/'.
std::string programFolder();

}  // namespace kivhost
