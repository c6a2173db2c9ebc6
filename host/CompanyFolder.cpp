/*
 * Opens existing company folders and builds new ones. Both ways start from a normalised absolute
 * path, narrow the process umask and strip access for others, then return a CompanyFolder whose
 * path ends in a slash. A new company is assembled in a temporary sibling folder, filled by the
 * caller's callback and renamed into place as the last step, so the target name shows either
 * nothing new or a finished company.
 */
#include "CompanyFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "AppSettings.h"
#include "HostError.h"
#include "Lfn.h"

namespace kivhost {

namespace fs = std::filesystem;

namespace {

// Opening requires all of these as regular files, while a single one is enough for refusal to call
// a folder a company.
const char* const companyFiles[] = {"kiv.db", "app.ini", "user.ini"};

// The ODBC driver of the archived years' databases.
const char dsnIniText[] =
    "; ODBC-Treiber der Datenbanken in den Archivordnern FIBU*\n"
    "[Settings]\n"
    "DefaultDriver=SQLite3\n";

const char userIniText[] =
    "; Einstellungen des Benutzers für diesen Firmenordner\n"
    "\n"
    "[Programm]\n";

fs::path absoluteFolder(const std::string& dir) {
  if (dir.empty()) throw HostError(exitUsage, "Der Firmenordner fehlt.");
  fs::path path = fs::absolute(dir).lexically_normal();
  // A trailing slash leaves an empty last component: "/srv/a/" becomes "/srv/a". Creating needs
  // that last component for the company's name and for the temporary folder.
  if (path.filename().empty()) path = path.parent_path();
  // The folder goes into the connect string, where these would end or open a value.
  if (path.string().find_first_of(";{}") != std::string::npos)
    throw HostError(exitCompany, "Der Firmenordner " + path.string() + " darf kein ';', '{' oder '}' enthalten.");
  return path;
}

void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Closing before the test brings out errors that appear only when the buffer is written.
  out.close();
  if (!out) throw HostError(exitFailed, path.string() + " kann nicht geschrieben werden.");
}

void makeFolder(const fs::path& path, fs::perms perms) {
  std::error_code error;
  fs::create_directory(path, error);
  // An existing directory is no error for create_directory, so the permissions are set in that
  // case as well.
  if (!error) fs::permissions(path, perms, error);
  if (error) throw HostError(exitFailed, path.string() + " kann nicht angelegt werden: " + error.message() + ".");
}

// The company's files hold bank data and payments: only their owner may read
// them, whatever the umask the host was started with. From here on every file
// and folder the process makes is private too (the database's journal, the
// prints, the work files).
void keepPrivate() { umask(077); }

// A company made before its files were kept private is made so when opened.
void makePrivate(const fs::path& folder) {
  std::error_code error;
  fs::permissions(folder, fs::perms::owner_all, error);
  for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    // The status of the link itself is asked for, so a symbolic link matches neither branch and
    // its target, perhaps outside the company, keeps its mode.
    fs::file_status status = it->symlink_status(error);
    if (error) break;
    // Folders need the execute bit to be entered. Files only lose bits: 0644 becomes 0600, and a
    // read-only 0444 becomes 0400 rather than writable.
    if (fs::is_directory(status))
      fs::permissions(it->path(), fs::perms::owner_all, error);
    else if (fs::is_regular_file(status))
      fs::permissions(it->path(), status.permissions() & (fs::perms::owner_read | fs::perms::owner_write), error);
    // A mode that cannot be changed does not stop the walk; the remaining entries still get their
    // turn.
    error.clear();
  }
}

// Words the reason for a target that cannot be used. The order matters: a company folder is also a
// non-empty one, and the last sentence is right only once the other two cases are ruled out.
std::string refusal(const fs::path& target) {
  std::error_code error;
  for (const char* file : companyFiles)
    if (fs::exists(target / file, error))
      return target.string() + " ist schon ein Firmenordner; er bleibt, wie er ist.";
  if (!fs::is_directory(target, error)) return target.string() + " gibt es schon, und es ist kein Ordner.";
  return "Der Ordner " + target.string() + " ist nicht leer; ein neuer Firmenordner braucht einen leeren oder neuen Ordner.";
}

// The list and form layouts the program brings become the company's own,
// which the users change in the designer.
void copyLayouts(const CompanyFolder& company) {
  for (const char* folder : {"Listen", "Formulare"}) {
    fs::path shipped = fs::path(kiv::programFolder()) / "data" / "forms" / folder;
    std::error_code error;
    if (!fs::is_directory(shipped, error)) continue;
    fs::path target = fs::path(company.path()) / folder;
    makeFolder(target, fs::perms::owner_all);
    // Without an overwrite option an existing file counts as an error, so this suits only a folder
    // still under construction.
    fs::copy(shipped, target, fs::copy_options::recursive, error);
    if (error)
      throw HostError(exitFailed, std::string("Die Layouts aus ") + folder + " können nicht in den Firmenordner kopiert werden: " +
                                      error.message() + ".");
  }
}

}  // namespace

void CompanyFolder::provideForms(const std::string& programFolder) const {
  std::error_code error;
  fs::directory_iterator forms(fs::path(programFolder) / "data" / "forms", error);
  if (error) return;
  for (const fs::directory_entry& form : forms) {
    // Subfolders are passed over here; the layouts in them are copied by copyLayouts.
    if (!form.is_regular_file(error)) continue;
    fs::path target = fs::path(path_) / form.path().filename();
    fs::copy_file(form.path(), target, fs::copy_options::skip_existing, error);
    if (error)
      throw HostError(exitFailed, "Die Formulardatei " + target.string() + " kann nicht angelegt werden: " +
                                      error.message() + ".");
  }
}

// Unlike provideForms, this fails when the source folder is missing or a file of the same name is
// already there.
void CompanyFolder::provideDemoFiles(const std::string& programFolder) const {
  std::error_code error;
  fs::copy(fs::path(programFolder) / "data" / "demo" / "Firmenordner", path_, fs::copy_options::recursive, error);
  if (error)
    throw HostError(exitFailed, "Die Dateien der Demo-Firma können nicht angelegt werden: " + error.message() + ".");
}

CompanyFolder CompanyFolder::open(const std::string& dir) {
  fs::path path = absoluteFolder(dir);
  std::error_code error;
  if (fs::exists(path, error) && !fs::is_directory(path, error))
    throw HostError(exitCompany, path.string() + " ist eine Datei, kein Firmenordner.");
  if (!fs::is_directory(path, error))
    throw HostError(exitCompany, path.string() + " ist kein Firmenordner: den Ordner gibt es nicht.");
  for (const char* file : companyFiles)
    if (!fs::is_regular_file(path / file, error))
      throw HostError(exitCompany, path.string() + " ist kein Firmenordner: " + file +
                                       " fehlt. Einen neuen legt \"kivhost init\" an.");
  // Reached only after all checks, so a folder that is not a company keeps its permissions.
  keepPrivate();
  makePrivate(path);
  return CompanyFolder(path.string() + "/");
}

CompanyFolder CompanyFolder::create(const std::string& dir,
                                    const std::function<void(const CompanyFolder& underConstruction)>& fill) {
  fs::path target = absoluteFolder(dir);
  std::error_code error;
  // Missing parents are made before the umask is narrowed, so they get the ordinary permissions
  // and only the company itself becomes private.
  fs::create_directories(target.parent_path(), error);
  if (error)
    throw HostError(exitFailed, target.parent_path().string() + " kann nicht angelegt werden: " + error.message() + ".");
  if (fs::exists(target, error) && (!fs::is_directory(target, error) || !fs::is_empty(target, error)))
    throw HostError(exitCompany, refusal(target));

  keepPrivate();
  // The sibling position keeps source and target under one parent, as a rename within one file
  // system needs. For "/srv/a" the pattern is "/srv/.a.neu-XXXXXX", and mkdtemp overwrites the X
  // characters in place.
  std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".neu-XXXXXX")).string();
  if (!mkdtemp(pattern.data()))
    throw HostError(exitFailed, "Neben " + target.string() + " kann kein Ordner angelegt werden: " +
                                    std::strerror(errno) + ".");
  fs::path building = pattern;
  try {
    CompanyFolder company(building.string() + "/");
    // The company is named after the target, since the folder being built has only its temporary
    // name.
    writeFile(company.appIni(), AppSettings::newFileText(target.filename().string()));
    writeFile(company.userIni(), userIniText);
    writeFile(company.path() + "DSN.INI", dsnIniText);
    makeFolder(company.output(), fs::perms::owner_all);
    makeFolder(company.work(), fs::perms::owner_all);
    company.provideForms(kiv::programFolder());
    copyLayouts(company);
    // Runs once the ini files, folders and forms exist. The paths it sees stop being valid at the
    // rename, so the callback must not keep them.
    fill(company);
    // copies keep the modes of what the program brings
    makePrivate(building);
    // rename replaces only a missing or empty folder, so a company that
    // appeared meanwhile is refused here as well.
    if (std::rename(building.c_str(), target.c_str()) != 0) {
      // Saved at once, because the calls that build the message may change errno.
      int cause = errno;
      if (cause == ENOTEMPTY || cause == EEXIST || cause == ENOTDIR) throw HostError(exitCompany, refusal(target));
      throw HostError(exitFailed, target.string() + " kann nicht angelegt werden: " + std::strerror(cause) + ".");
    }
  } catch (...) {
    // The error code keeps a failed cleanup from replacing the exception being passed on.
    fs::remove_all(building, error);
    throw;
  }
  return CompanyFolder(target.string() + "/");
}

}  // namespace kivhost
