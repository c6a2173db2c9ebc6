#pragma once
// One payment-file run: its kind, the drive it writes to, the payment files
// written so far (each with its sender's bank name for the messages), and the
// folders: the company's private work folder for the work files, the chosen
// drive for the files that go to the bank.
#include <optional>
#include <string>
#include <vector>

#include "DtaDruck.h"
#include "DtaFormat.h"

struct DTA_LAUFWERK {
  std::string strPfad;  // the drive's folder
  int nIndex = 0;       // 0 drive A, 1 drive B
  int nAnzahl = 0;      // diskette drives found, 0 to 2
  long lKapazitaet = 362496;
};

enum class DtaAusgang { Fertig, Fehler, KeineZeilen, Abbruch, NichtsGeschrieben, Voll, Wechsel };

class DtaJob {
 public:
  // False when the kind selects no table or the work folder cannot be had.
  bool Build(int kind);
  bool ChooseDrive();
  bool SelectAndWrite();
  bool CopyAndPrint();
  // Sets the rows of this run (state -2) to the state and transfer status,
  // all of them or, when that fails, none.
  bool Mark(int state, int status);

  int Dateien() const { return static_cast<int>(m_BankNamen.size()); }

  // Capacities of the diskette sizes the dialog offers.
  static long Kapazitaet(int size);

 private:
  DtaAusgang Write(class RecSet& rs, long& ausgelassen);
  bool DriveTest();
  bool Copy(int n);
  std::string WorkFile(const char* name, int n) const;
  const char* Table() const;

  int m_nArt = 0;
  DtaArt m_Art = DtaArt::Ueberweisung;
  std::optional<DTA_LAUFWERK> m_Laufwerk;
  std::vector<std::string> m_BankNamen;
  long m_lKapazitaet = 20000000;
  std::string m_strArbeit;
  std::string m_strZiel;
  DtaDrucker m_Drucker;
};
