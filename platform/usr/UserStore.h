#pragma once
// What the user library's dialogs share with its store.
#include <string>

class CDatabase;

namespace kiv::usr {

bool setPassword(CDatabase& db, const std::string& name, const std::string& password);
bool passwordMatches(const std::string& token, const std::string& password);

}  // namespace kiv::usr
