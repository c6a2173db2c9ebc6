#pragma once
// A company folder: the database, the user's and the application's ini
// files, the output folder for prints and lists, and a private work folder.
#include <functional>
#include <string>

namespace kivhost {

class CompanyFolder {
 public:
  // An existing company folder; HostError(exitCompany) when DIR is not one.
  static CompanyFolder open(const std::string& dir);
  // A new company folder. It is built beside DIR and moved into place whole,
  // so an existing company is never touched and a failure leaves nothing
  // behind. `fill` sets up the database of the folder under construction.
  static CompanyFolder create(const std::string& dir,
                              const std::function<void(const CompanyFolder& underConstruction)>& fill);

  // Copies the program's form files (data/forms) that the company lacks;
  // a file the company has stays as it is, since it keeps the print offset.
  void provideForms(const std::string& programFolder) const;
  // The files the demo company brings in its folder (data/demo/Firmenordner):
  // the definitions of the database import and export and a foreign file
  // to import.
  void provideDemoFiles(const std::string& programFolder) const;

  const std::string& path() const { return path_; }  // absolute, ending in '/'
  std::string database() const { return path_ + "kiv.db"; }
  std::string userIni() const { return path_ + "user.ini"; }
  std::string appIni() const { return path_ + "app.ini"; }
  std::string output() const { return path_ + "output/"; }
  std::string work() const { return path_ + "work/"; }

 private:
  explicit CompanyFolder(std::string path) : path_(std::move(path)) {}
  std::string path_;
};

}  // namespace kivhost
