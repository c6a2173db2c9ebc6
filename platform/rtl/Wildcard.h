#pragma once
// File names compare as on the desktop the modules were written for: without
// regard to case, with "*" for any run of characters and "?" for one. Every
// finder (files, folders, settings files, message files) matches through here.
#include <string>
#include <string_view>

#include "TextCase.h"

namespace kiv {

// "*.*" also matches a name without a dot and a pattern ending in "." only
// names without an extension, as the desktop's finders do.
bool wildcardMatch(std::string_view pattern, std::string_view name);

// The entry of the folder whose name equals the name without regard to case,
// the exact name first; empty when there is none.
std::string findNameNoCase(const std::string& folder, std::string_view name);

}  // namespace kiv
