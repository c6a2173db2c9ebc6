#pragma once
// `kivhost serve DIR`: the company's desktop in a browser on this machine.
#include <string>
#include <vector>

namespace kivhost {

int commandServe(const std::vector<std::string>& words);

}  // namespace kivhost
