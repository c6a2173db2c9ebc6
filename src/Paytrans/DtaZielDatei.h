#pragma once
// A file on the drive. It is written under a new name of its own, created
// exclusively (so never through a link, nor over a file that is there), and
// only once it is whole and on the drive does it take its name; a file that
// does not get there is removed. Its mode is 0600: it holds bank data.
#include <cstddef>
#include <string>

class DtaZielDatei {
 public:
  DtaZielDatei() = default;
  ~DtaZielDatei();
  DtaZielDatei(const DtaZielDatei&) = delete;
  DtaZielDatei& operator=(const DtaZielDatei&) = delete;

  // A new file in the folder, named after the stem.
  bool Anlegen(const std::string& ordner, const std::string& stamm);
  // All bytes, or false.
  bool Schreiben(const char* daten, size_t laenge);
  // Gives the file its name. An existing file of that name is replaced only
  // with ersetzen; without, the file is not placed and this fails.
  bool Ablegen(const std::string& ziel, bool ersetzen);

  // Why the last step failed, in the system's words.
  const std::string& Grund() const { return grund_; }

 private:
  bool fehler(const std::string& was, int error);

  int fd_ = -1;
  std::string pfad_;
  std::string grund_;
};

// Whether a file can be created in the folder: a probe file of a new name,
// removed again.
bool Dta_OrdnerBeschreibbar(const std::string& ordner);
