// The project's printer file (the project's name with the job's printer
// extension) keeps the printer last chosen for that project, so that its
// next print, also in a later run of the program, goes there again.
#include <filesystem>
#include <fstream>
#include <string>

#include "Job.h"
#include "Printers.h"

namespace kiv::report {

namespace {

std::string printerFileOf(const Job& job, unsigned projectType, const std::string& project) {
  auto ext = job.printerExt.find(static_cast<int>(projectType));
  if (project.empty() || ext == job.printerExt.end() || ext->second.empty()) return {};
  return std::filesystem::path(project).replace_extension(ext->second).string();
}

}  // namespace

void keepPrinter(const Job& job, unsigned projectType, const std::string& project) {
  std::string file = printerFileOf(job, projectType, project);
  if (file.empty() || job.printerName.empty()) return;
  std::ofstream(file) << "[Drucker]\nName=" << job.printerName << "\nPort=" << job.printerPort << "\n";
}

void takeKeptPrinter(Job& job, unsigned projectType, const std::string& project) {
  std::string file = printerFileOf(job, projectType, project);
  std::ifstream in(file);
  if (file.empty() || !in) return;
  std::string line, name, port;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("Name=", 0) == 0) name = line.substr(5);
    if (line.rfind("Port=", 0) == 0) port = line.substr(5);
  }
  // A printer that is gone since leaves the job's own choice.
  for (const print::Printer& p : print::printers())
    if (p.name == name && p.port == port) {
      job.printerName = name;
      job.printerPort = port;
    }
}

}  // namespace kiv::report
