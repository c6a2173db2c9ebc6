#pragma once
// SQL script files (schema versions, the demo company): statements end with
// ';' outside literals and comments; trigger bodies keep theirs up to END.
#include <string>
#include <vector>

namespace kiv::db {

std::vector<std::string> splitSqlScript(const std::string& script);

}  // namespace kiv::db
