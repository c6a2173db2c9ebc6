#pragma once
// One payment-file run: its kind, the drive it writes to, the payment files
// written so far (each with its sender's bank name for the messages), and the
// folders: the run's own folder in the company's private work folder for the
// work files, the chosen drive for the files that go to the bank.
#include <optional>
#include <string>
#include <vector>

#include "DtaDruck.h"
#include "DtaFormat.h"
#include "DtaLauf.h"

struct DTA_LAUFWERK {
  std::string strPfad;  // the drive's folder
  int nIndex = 0;       // 0 drive A, 1 drive B
  int nAnzahl = 0;      // diskette drives found, 0 to 2
  long lKapazitaet = 362496;
};

enum class DtaAusgang { Fertig, Fehler, KeineZeilen, Abbruch, NichtsGeschrieben, Voll, Wechsel };

// How copying and printing ended: every file copied and printed; a step the
// user may repeat (the drive could not be written, the printer was not
// ready: both told); failed with its reason told, so that the run fails; or
// cancelled by the user.
enum class DtaKopie { Fertig, Wiederholbar, Fehlgeschlagen, Abgebrochen };

class DtaJob {
 public:
  // False when the kind selects no table or the work folder cannot be had.
  bool Build(int kind);
  // Takes the company's run lock; false (and told) when another run holds it.
  bool Claim();
  // Rows an earlier run wrote and never marked: the user says whether they
  // went out (marked done) or not (paid in this run). False when the run
  // cannot go on.
  bool AskUnfinished();
  bool ChooseDrive();
  bool SelectAndWrite();
  DtaKopie CopyAndPrint();
  // Sets the rows of this run (state -2) to the state and transfer status,
  // all of them or, when that fails, none; tried a second time in a new
  // transaction before it gives up.
  bool Mark(int state, int status);

  int Dateien() const { return static_cast<int>(m_BankNamen.size()); }
  // Why marking or writing the rows failed, in the database's words.
  const std::string& DbGrund() const { return m_strDbGrund; }

  // Capacities of the diskette sizes the dialog offers.
  static long Kapazitaet(int size);

 private:
  DtaAusgang Write(class RecSet& rs, long& ausgelassen);
  bool DriveTest();
  DtaKopie Copy(int n);
  bool MarkOnce(int state, int status);
  std::string WorkFile(const char* name, int n) const;
  const char* Table() const;

  int m_nArt = 0;
  DtaArt m_Art = DtaArt::Ueberweisung;
  std::optional<DTA_LAUFWERK> m_Laufwerk;
  std::vector<std::string> m_BankNamen;
  long m_lKapazitaet = 20000000;
  std::string m_strArbeit;
  std::string m_strLauf;
  std::string m_strZiel;
  std::string m_strDbGrund;
  DtaLauf m_Lauf;
  DtaDrucker m_Drucker;
};
