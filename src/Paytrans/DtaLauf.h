#pragma once
// What makes a payment-file run one of its own: the company's runs exclude
// each other, and each writes its work files into a folder of its own.
#include <string>

class DtaLauf {
 public:
  enum class Sperre { Genommen, Besetzt, Fehler };

  DtaLauf() = default;
  ~DtaLauf();
  DtaLauf(const DtaLauf&) = delete;
  DtaLauf& operator=(const DtaLauf&) = delete;

  // Takes the lock of the payment runs of the company whose work folder this
  // is. It is held until the run ends, also while the user answers, and the
  // system lets go of it when the process ends in any way, so that a killed
  // run never blocks the next one.
  Sperre Nehmen(const std::string& arbeit);

  // A new folder of this run in the work folder; the folders of earlier runs,
  // which have all ended once the lock is held, are removed. Empty when it
  // cannot be made.
  std::string Ordner();

 private:
  int fd_ = -1;
  std::string arbeit_;
  std::string ordner_;
};
