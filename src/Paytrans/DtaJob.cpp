/*
 * Takes a payment run from the table to the diskettes. The steps build on each other: drive and
 * capacity are chosen and the run lock taken before rows are read, SelectAndWrite puts the files
 * into the run's work folder, CopyAndPrint brings them to diskette and paper, and Mark settles the
 * rows. The column DruckKopie carries the state between them: 0 is open, -2 written but not
 * confirmed, -1 done. File n belongs to entry n - 1 of m_BankNamen.
 */
#include "DtaJob.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "AppGetConnect.h"
#include "AppServices.h"
#include "DlgDTA.h"
#include "DtaWriter.h"
#include "DtaZielDatei.h"
#include "Messages.h"
#include "Money.h"
#include "QlbCurrency.h"
#include "QlbDBTrans.h"
#include "QlbModMsg.h"
#include "QlbStat.h"
#include "RecSet.h"
#include "Today.h"
#include "Transcript.h"
#include "Utf8.h"
#include "Volumes.h"
#include "Zah_vali.h"

namespace {

// Rows an unfinished run left at -2 are selected again together with the open ones; this is how
// they are written anew when the user does not want them marked done.
constexpr const char* kFilterOffen = "(DruckKopie = 0 OR DruckKopie = -2)";
constexpr const char* kFilterLauf = "DruckKopie = -2";
constexpr const char* kZahlungsdatei = "DTAUS1_A.";
constexpr const char* kKontrolldatei = "DCL_KTRL.";
constexpr const char* kDiskettendatei = "DTAUS1";
// A C record takes at most 640 bytes and the E record 128: a file takes a
// further record only while its size plus this stays below the capacity.
constexpr long kReserve = 896;
constexpr size_t kKopierpuffer = 16384;

std::string text(const CString& s) { return std::string(static_cast<const char*>(s)); }

// Names and texts are cut to their fields, but bank codes and accounts are copied whole, so that
// the checks below can see one that is too long and leave the row out.
void copyRow(const RecSet& rs, DTA_ZAHLUNG& z) {
  z = DTA_ZAHLUNG{};
  z.lNr = rs.m_Nr;
  z.lEmpfKonto = rs.m_EmpfKonto;
  z.lAbsKonto = rs.m_AbsKonto;
  z.strAbsName = std::string(kiv::utf8Head(text(rs.m_AbsName), DTA_NAME_LEN));
  z.strAbsBankverb = std::string(kiv::utf8Head(text(rs.m_AbsBankverb), DTA_BANKNAME_LEN));
  z.strAbsBLZ = text(rs.m_AbsBLZ);
  z.strAbsBankKonto = text(rs.m_AbsBankKonto);
  z.Zahldatum = rs.m_Zahldatum;
  z.dBetrag = rs.m_GesamtZahlbetrag;
  z.strEmpfName1 = std::string(kiv::utf8Head(text(rs.m_EmpfName1), DTA_NAME_LEN));
  z.strEmpfBankverb = std::string(kiv::utf8Head(text(rs.m_EmpfBankverb), DTA_BANKNAME_LEN));
  z.strEmpfBLZ = text(rs.m_EmpfBLZ);
  z.strEmpfBankKonto = text(rs.m_EmpfBankKonto);
  z.nDruckKopie = static_cast<int16_t>(rs.m_DruckKopie);
  for (int i = 0; i < 13; ++i)
    z.strVerwendungszweck[i] = std::string(kiv::utf8Head(text(rs.m_Verwendungszweck[i]), DTA_ZWECK_LEN));
  z.nBtxStatus = static_cast<int16_t>(rs.m_BtxStatus);
  z.strTextschluessel = std::string(kiv::utf8Head(text(rs.m_Textschluessel), DTA_TEXTKEY_LEN));
  z.strWaehrung = text(rs.m_Waehrung);
  z.dWaehrungsparitaet = rs.m_Waehrungsparitaet;
  z.cWaehrungsKz = z.strWaehrung == "EUR" ? '1' : ' ';
}

// The sender side of the first row of a file. An account too long for the
// file's field is not cut into another account: the row is left out.
bool senderQualifies(const DTA_ZAHLUNG& z) {
  return Qlb_DtaIsValidBlz(z.strAbsBLZ.c_str()) && Qlb_DtaIsValidKonto(z.strAbsBankKonto.c_str()) &&
         z.strAbsBankKonto.size() <= DTA_KONTO_LEN && !z.strAbsName.empty() &&
         (z.strWaehrung == "DEM" || z.strWaehrung == "EUR");
}

// The amount is judged as it goes out, in whole cents: a row of 0.001 is no
// payment, and 1.005 is 1.01.
bool payeeQualifies(const DTA_ZAHLUNG& z, double cents) {
  return Qlb_DtaIsValidBlz(z.strEmpfBLZ.c_str()) && Qlb_DtaIsValidKonto(z.strEmpfBankKonto.c_str()) &&
         z.strEmpfBankKonto.size() <= DTA_KONTO_LEN && !z.strEmpfName1.empty() && !Qlb_DtaIsNull(cents) &&
         Qlb_DtaIsPositiv(cents);
}

// The rounding works on this function's own copy; the caller's amount stays as it was.
double moneyRounded(double amount) { return Qlb_MoneyRound(&amount); }

// The transaction takes the database's write lock as it begins, before a row
// is read: a second writer waits until this one has ended instead of
// changing or claiming rows this run has read.
std::string databaseError(const RecSet& rs) {
  return rs.m_pDatabase ? std::string(static_cast<const char*>(rs.m_pDatabase->LastError())) : std::string();
}

// On false nothing has been read or changed, and grund holds the database's reason.
bool beginWriting(QlbDBTrans& trans, RecSet& rs, std::string& grund) {
  if (trans.TransAdd(&rs) && trans.TransBegin()) return true;
  grund = databaseError(rs);
  return false;
}

void failedRows(long situation, const std::string& grund) {
  Qlb_ModMsg(MSG_FEHLER_ZEILEN, Qlb_ModMsgGet(situation), grund.c_str());
}

// A row left out is open, also when a run that was never finished left it
// marked: only the rows written now are marked done when the user confirms.
bool leaveOpen(RecSet& rs) {
  // A row that is already open needs no update.
  if (rs.m_DruckKopie == 0) return true;
  rs.Edit();
  rs.m_DruckKopie = 0;
  return rs.Succeeded() && rs.Update();
}

// Bank code, account and currency together make a file's sender: a change in one of them starts a
// new file, so a file holds a single currency.
struct Absender {
  std::string blz, konto, waehrung;
  bool operator==(const Absender&) const = default;
};

Absender absenderOf(const RecSet& rs) { return {text(rs.m_AbsBLZ), text(rs.m_AbsBankKonto), text(rs.m_Waehrung)}; }

void recordFile(const std::string& path) { kiv::Transcript::instance().record("file-written", {{"path", path}}); }

}  // namespace

// The size is the index of the button chosen in DlgDTA, from 0; 0 and unknown values give the
// smallest capacity.
long DtaJob::Kapazitaet(int size) {
  switch (size) {
    case 1: return 730112;
    case 2: return 1213952;
    case 3: return 1457664;
    default: return 362496;
  }
}

const char* DtaJob::Table() const { return m_Art == DtaArt::Lastschrift ? "Lastschrift1" : "Ueberweisung1"; }

std::string DtaJob::WorkFile(const char* name, int n) const {
  // Usable once SelectAndWrite has set the run's folder. File 2 gets the names DTAUS1_A.2 and
  // DCL_KTRL.2.
  return m_strLauf + name + std::to_string(n);
}

bool DtaJob::Build(int kind) {
  if (!Dta_ArtOfKind(kind, &m_Art)) return false;
  m_nArt = kind;
  m_Laufwerk.emplace();
  std::string data = Qlb_AppDataPath();
  // An empty path would put the work folder below whatever folder is current.
  if (data.empty()) return false;
  // The work files hold the company's payments: a folder of its own that
  // nobody else may read, never a shared temporary folder.
  m_strArbeit = data + "work/";
  std::error_code ec;
  std::filesystem::create_directories(m_strArbeit, ec);
  // Also stands in for the check on ec: when the folder could not be created, chmod fails. A
  // folder that was there before gets the narrow rights too.
  if (chmod(m_strArbeit.c_str(), 0700) != 0) return false;
  m_strZiel = m_strArbeit;
  return true;
}

// Must precede AskUnfinished: rows another run is just working on are also at -2 and would look
// like those of an unfinished one.
bool DtaJob::Claim() {
  switch (m_Lauf.Nehmen(m_strArbeit)) {
    case DtaLauf::Sperre::Genommen: return true;
    case DtaLauf::Sperre::Besetzt: Qlb_ModMsg(MSG_ANDERER_LAUF); return false;
    default:
      failedRows(MSG_ZEILEN_UNVERAENDERT, m_strArbeit + ": " + std::strerror(errno));
      return false;
  }
}

// Counts and sums the rows at -2 and lets the user decide: yes marks them done and goes on, no
// leaves them for SelectAndWrite to write again, and another answer ends the run.
bool DtaJob::AskUnfinished() {
  RecSet rs(Qlb_AppGetConnect(), Table());
  RecSet_SetFilter(&rs, kFilterLauf);
  long anzahl = 0;
  double summe = 0;
  bool ok = rs.Open() && rs.FetchFirst(1);
  for (; ok && !rs.IsEOF(); ok = rs.FetchNext(1)) {
    ++anzahl;
    summe += rs.m_GesamtZahlbetrag;
  }
  if (!ok) {
    failedRows(MSG_ZEILEN_UNVERAENDERT, static_cast<const char*>(rs.LastError()));
    return false;
  }
  // Closed before the question, so that no recordset stays open while the user thinks, nor while
  // Mark works on the same rows.
  rs.Close();
  if (anzahl == 0) return true;
  // The amounts are in the home currency.
  QlbCurrency waehrungen;
  const QLBCRR_WAEHRUNG* heimat = waehrungen.GetWaehrung(static_cast<long>(waehrungen.GetHWNr()));
  CString betrag;
  Qlb_MoneyToStr(betrag, moneyRounded(summe), true);
  std::string text = static_cast<const char*>(betrag);
  if (heimat) text += " " + std::string(static_cast<const char*>(heimat->Waehrung));
  QLB_RESP antwort = Qlb_ModMsg(MSG_UNFERTIGER_LAUF, static_cast<int>(anzahl), text.c_str());
  if (antwort == QLB_RESP_NO) return true;
  if (antwort != QLB_RESP_YES) return false;
  if (Mark(-1, 0)) return true;
  failedRows(MSG_ZEILEN_NICHT_ERLEDIGT, m_strDbGrund);
  return false;
}

bool DtaJob::ChooseDrive() {
  DTA_LAUFWERK& lw = *m_Laufwerk;
  char list[2][QLB_LFN_VOLENTRY] = {};
  Qlb_LfnVolList(&list[0][0], 2);
  int typeA = Qlb_LfnVolType(list[0]);
  int typeB = Qlb_LfnVolType(list[1]);
  lw.nAnzahl = ((typeA & QLB_VOL_DISKETTE) != 0) + ((typeB & QLB_VOL_DISKETTE) != 0);
  lw.strPfad = list[0];
  // Without a diskette drive the run ends here, before a dialog appears.
  if (lw.nAnzahl == 0) return false;
  lw.nIndex = (lw.nAnzahl == 1 && typeA != QLB_VOL_DISKETTE) ? 1 : 0;
  lw.lKapazitaet = Kapazitaet(0);

  DlgDTA dlg(&lw);
  if (dlg.DoModal() != IDOK) return false;
  lw.strPfad = list[dlg.m_nLaufwerk == 1 ? 1 : 0];
  lw.lKapazitaet = Kapazitaet(dlg.m_nGroesse);
  // The capacity limits each payment file in Write, so the size has to be chosen before the files
  // are written.
  m_lKapazitaet = lw.lKapazitaet;
  m_strZiel = lw.strPfad;
  // File names are simply appended to the target, so it must end with a slash.
  if (!m_strZiel.empty() && m_strZiel.back() != '/') m_strZiel += '/';
  return true;
}

bool DtaJob::SelectAndWrite() {
  // Starts as a failure, so that the branches that go wrong need set only the reason.
  DtaAusgang ausgang = DtaAusgang::Fehler;
  long ausgelassen = 0;
  m_strLauf = m_Lauf.Ordner();
  if (m_strLauf.empty()) {
    m_strDbGrund = m_strArbeit + ": " + std::strerror(errno);
  } else {
    RecSet rs(Qlb_AppGetConnect(), nullptr);
    RecSet_SetTable(&rs, Table());
    RecSet_SetFilter(&rs, kFilterOffen);
    // The rows are read and claimed in one transaction, committed whole once
    // every row is written, so a run that fails or is cancelled leaves no
    // row half marked.
    QlbDBTrans trans;
    if (beginWriting(trans, rs, m_strDbGrund)) {
      if (!rs.Open())
        m_strDbGrund = static_cast<const char*>(rs.LastError());
      else if (rs.IsEOF())
        ausgang = DtaAusgang::KeineZeilen;
      else
        ausgang = Write(rs, ausgelassen);
      // A run that wrote nothing is committed as well, because leaveOpen may have set rows from -2
      // back to 0.
      if (ausgang == DtaAusgang::Fertig || ausgang == DtaAusgang::NichtsGeschrieben) {
        if (!trans.TransEnd()) {
          // The files exist, but the table did not take the marks, so the run must not go on to
          // the diskettes.
          ausgang = DtaAusgang::Fehler;
          m_strDbGrund = databaseError(rs);
        }
      } else if (trans.IsActive()) {
        trans.TransAbort();
      }
      rs.Close();
    }
  }
  if (ausgelassen != 0) Qlb_ModMsg(MSG_AUSGELASSEN, static_cast<int>(ausgelassen));
  if (ausgang == DtaAusgang::Fertig) return true;
  // Files of a run that did not succeed must not be counted or copied.
  m_BankNamen.clear();
  switch (ausgang) {
    case DtaAusgang::KeineZeilen: Qlb_ModMsg(MSG_KEINE_ZEILEN); break;
    case DtaAusgang::Abbruch:
      // The abort took back this run's marks, but rows an earlier run left at -2 are at -2 again.
      // This opens them.
      Mark(0, 0);
      Qlb_ModMsg(MSG_ABGEBROCHEN);
      break;
    case DtaAusgang::NichtsGeschrieben: Qlb_ModMsg(MSG_NICHTS_GESCHRIEBEN); break;
    default: failedRows(MSG_ZEILEN_UNVERAENDERT, m_strDbGrund); break;
  }
  return false;
}

// The outer loop makes one file in each pass, the inner one adds rows to it until the sender
// changes, the file is full, the rows end, or the run is cancelled or fails. Rows that cannot be
// paid are counted in ausgelassen and left open. The caller holds the transaction and decides from
// the result whether it is committed.
DtaAusgang DtaJob::Write(RecSet& rs, long& ausgelassen) {
  auto zahlung = std::make_unique<DTA_ZAHLUNG>();
  if (!rs.FetchFirst(1)) {
    m_strDbGrund = static_cast<const char*>(rs.LastError());
    return DtaAusgang::Fehler;
  }
  if (rs.IsEOF()) return DtaAusgang::KeineZeilen;
  QlbStat fortschritt(nullptr, true, 0);
  // A progress window that does not open counts as a cancel.
  bool abgebrochen = !fortschritt.Open(nullptr, MSG_FORTSCHRITT_SCHREIBEN, 0);
  QlbCurrency waehrungen;
  // Without a home currency the amounts cannot be converted: the rows are
  // left out rather than written in the wrong currency unconverted.
  bool heimat = waehrungen.GetWaehrung(static_cast<long>(waehrungen.GetHWNr())) != nullptr;
  DTA_ZAHLUNG& z = *zahlung;
  long geschrieben = 0;
  DtaAusgang ausgang = DtaAusgang::Fertig;

  for (;;) {
    // the first row of a file
    bool gefunden = false;
    while (!rs.IsEOF()) {
      copyRow(rs, z);
      if (senderQualifies(z)) {
        gefunden = true;
        break;
      }
      ++ausgelassen;
      // Without a usable sender no file can be started, so the search goes on with the next row.
      if (!leaveOpen(rs) || !rs.FetchNext(1)) {
        ausgang = DtaAusgang::Fehler;
        break;
      }
    }
    // Reached at the end of the rows, with ausgang still Fertig, or after an error set just above.
    if (!gefunden) break;

    Dta_PrepareTexts(z);
    int n = Dateien() + 1;
    DtaWriter writer;
    if (!writer.Open(WorkFile(kZahlungsdatei, n), WorkFile(kKontrolldatei, n))) {
      m_strDbGrund = m_strLauf + ": " + std::strerror(errno);
      ausgang = DtaAusgang::Fehler;
      break;
    }
    m_BankNamen.push_back(std::string(kiv::utf8Head(z.strAbsBankverb, DTA_BANKNAME_LEN)));
    Absender absender = absenderOf(rs);
    bool fehler = !writer.Begin(m_Art, z, kiv::today());
    bool gewechselt = false;

    // At the smallest capacity, 362496, a further row is taken while the file is below 361600
    // bytes.
    while (!fehler && !rs.IsEOF() && writer.Size() + kReserve < m_lKapazitaet && !abgebrochen && !gewechselt) {
      const QLBCRR_WAEHRUNG* w = waehrungen.GetWaehrung(CString(z.strWaehrung.c_str()));
      double differenz = 0;
      // The amount is rounded to cents before it is judged and converted, and the converted amount
      // is rounded again. An amount of 0.001 becomes 0, does not qualify, and the row is left out
      // below.
      double cents = moneyRounded(z.dBetrag);
      double betrag = w && heimat && payeeQualifies(z, cents)
                          ? moneyRounded(waehrungen.Calc(cents, -1, w->Nr, &differenz))
                          : 0;
      // an amount too large for its field is not cut into another amount
      if (Qlb_DtaIsPositiv(betrag) && Dta_BetragPasst(betrag)) {
        ++geschrieben;
        z.dBetrag = betrag;
        // The row is marked only after it has gone to the writer, so a mark does not stand for a
        // payment that failed to be written.
        if (!writer.Add(z)) {
          fehler = true;
          break;
        }
        // The cancel does not interrupt the current row; the loop ends at its next test, and the
        // caller's abort then takes back the marks.
        if (!fortschritt.Step(1)) abgebrochen = true;
        rs.Edit();
        rs.m_DruckKopie = -2;
        rs.m_BtxStatus = 0;
        if (!rs.Succeeded() || !rs.Update()) {
          fehler = true;
          break;
        }
      } else {
        ++ausgelassen;
        if (!leaveOpen(rs)) {
          fehler = true;
          break;
        }
      }
      if (!rs.FetchNext(1)) {
        fehler = true;
        break;
      }
      if (rs.IsEOF()) break;
      // The recordset already stands on the new sender's first row. The outer loop starts its next
      // file from there without fetching, so the row is not skipped.
      gewechselt = !(absenderOf(rs) == absender);
      copyRow(rs, z);
      Dta_PrepareTexts(z);
    }

    DtaAusgang datei = DtaAusgang::Fertig;
    // Later tests win over earlier ones: a file that is full just as the sender changes ends as
    // Wechsel. Both lead to a next file, while an error stops the run.
    if (writer.Size() + kReserve >= m_lKapazitaet) datei = DtaAusgang::Voll;
    if (abgebrochen) datei = DtaAusgang::Abbruch;
    if (gewechselt) datei = DtaAusgang::Wechsel;
    if (fehler) datei = abgebrochen ? DtaAusgang::Abbruch : DtaAusgang::Fehler;
    // Called after an error or a cancel too, so that the files are ended before they may be
    // removed below.
    if (!writer.End() && datei != DtaAusgang::Abbruch) datei = DtaAusgang::Fehler;
    if (writer.State().lAnzahlC == 0) {
      // every payment of this sender was left out: no empty file goes to the bank
      std::remove(WorkFile(kZahlungsdatei, n).c_str());
      std::remove(WorkFile(kKontrolldatei, n).c_str());
      m_BankNamen.pop_back();
    } else {
      recordFile(WorkFile(kZahlungsdatei, n));
      recordFile(WorkFile(kKontrolldatei, n));
    }
    // A file that fills up with the last row also comes this way; the next pass finds no row and
    // ends the run normally.
    if (datei == DtaAusgang::Voll || datei == DtaAusgang::Wechsel) continue;
    ausgang = datei;
    break;
  }

  fortschritt.End();
  if (!rs.Succeeded()) m_strDbGrund = static_cast<const char*>(rs.LastError());
  // A run in which no row was written gets its own message instead of going on to copy nothing.
  if (geschrieben == 0 && ausgang == DtaAusgang::Fertig) ausgang = DtaAusgang::NichtsGeschrieben;
  return ausgang;
}

// Each file is copied and its list printed before the next one's turn. A repeated call begins with
// file 1 again, also when the earlier one got further.
DtaKopie DtaJob::CopyAndPrint() {
  Qlb_ModMsg(MSG_DISKETTEN_BEREIT, Dateien());
  for (int n = 1; n <= Dateien(); ++n) {
    DtaKopie kopie = Copy(n);
    if (kopie != DtaKopie::Fertig) return kopie;
    if (!Dta_PrintControlFile(WorkFile(kKontrolldatei, n), m_Drucker)) {
      // The user has already been told and could choose another printer, so the caller may offer a
      // repeat.
      if (m_Drucker.nichtBereit) return DtaKopie::Wiederholbar;
      Qlb_ModMsg(MSG_DRUCK_FEHLER, n, m_Drucker.grund.c_str());
      return DtaKopie::Fehlgeschlagen;
    }
  }
  return DtaKopie::Fertig;
}

bool DtaJob::DriveTest() {
  const std::string& pfad = m_Laufwerk->strPfad;
  // Ends without a message of its own; Copy reports either failure as repeatable.
  if (!Qlb_LfnVolFind(pfad.c_str())) return false;
  if (!Dta_OrdnerBeschreibbar(m_strZiel)) {
    Qlb_ModMsg(MSG_LAUFWERK_SCHREIBEN, pfad.c_str());
    return false;
  }
  return true;
}

// Asks for a diskette until one is free of the file or the user agrees to replace it, then copies
// in pieces. The copy takes its final name through Ablegen at the very end, so a cancel or a
// failed read returns before an existing file is replaced.
DtaKopie DtaJob::Copy(int n) {
  const std::string& laufwerk = m_Laufwerk->strPfad;
  std::string ziel;
  bool ersetzen = false;
  // A file already on the diskette, also one of this run, is replaced only
  // when the user says so; else another diskette goes in.
  for (;;) {
    Qlb_ModMsg(MSG_DISKETTE_EINLEGEN, n, m_BankNamen[n - 1].c_str(), laufwerk.c_str());
    if (!DriveTest()) return DtaKopie::Wiederholbar;
    ziel = m_strZiel + kDiskettendatei;
    char vorhanden[PATH_MAX];
    if (!Qlb_LfnFileFindFirst(ziel.c_str(), vorhanden, sizeof vorhanden)) break;
    QLB_RESP antwort = Qlb_ModMsg(MSG_DATEI_VORHANDEN, vorhanden);
    // Goes back to the request for a diskette, so the user can put in another one.
    if (antwort == QLB_RESP_NO) continue;
    if (antwort != QLB_RESP_YES) return DtaKopie::Abgebrochen;
    // The path that was found is the one replaced, not the one put together above.
    ziel = vorhanden;
    ersetzen = true;
    break;
  }
  auto fehler = [&](const std::string& grund) {
    Qlb_ModMsg(MSG_KOPIE_FEHLER, n, laufwerk.c_str(), grund.c_str());
    return DtaKopie::Fehlgeschlagen;
  };

  std::string quelle = WorkFile(kZahlungsdatei, n);
  long laenge = Qlb_LfnFileLength(quelle.c_str());
  // Asked before the target is created, so a payment file that is too long leaves nothing on the
  // diskette.
  if (!Qlb_LfnFileFitToVol(quelle.c_str(), m_strZiel.c_str()))
    return fehler("Die Zahlungsdatei (" + std::to_string(laenge) + " Bytes) passt nicht in den freien Platz des Laufwerks.");
  std::ifstream in(quelle, std::ios::binary);
  if (!in) return fehler("Die Datei " + quelle + " kann nicht gelesen werden: " + std::strerror(errno));
  DtaZielDatei datei;
  if (!datei.Anlegen(m_strZiel, kDiskettendatei)) return fehler(datei.Grund());

  std::vector<char> puffer(kKopierpuffer);
  QlbStat fortschritt(nullptr, true, laenge);
  bool abgebrochen = !fortschritt.Open(nullptr, MSG_FORTSCHRITT_KOPIEREN, laenge);
  bool ok = true;
  while (!abgebrochen) {
    in.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
    std::streamsize gelesen = in.gcount();
    // The last piece is usually shorter than the buffer, which sets the stream's end and fail
    // flags; bad alone tells of a real read error.
    if (in.bad()) {
      ok = false;
      break;
    }
    ok = datei.Schreiben(puffer.data(), static_cast<size_t>(gelesen));
    if (!fortschritt.Delay(1000) || !fortschritt.Step(static_cast<long>(gelesen))) abgebrochen = true;
    // A short piece is the last one: 40000 bytes come as 16384, 16384 and 7232. A length that is
    // an exact multiple takes one more read of 0 bytes.
    if (gelesen < static_cast<std::streamsize>(puffer.size()) || !ok || abgebrochen) break;
  }
  fortschritt.EnableCancel(false);
  fortschritt.End();
  if (abgebrochen) return DtaKopie::Abgebrochen;
  // The target has no reason to give when it was the reading that failed.
  if (!ok) return fehler(datei.Grund().empty() ? "Die Datei " + quelle + " kann nicht gelesen werden." : datei.Grund());
  if (!datei.Ablegen(ziel, ersetzen)) return fehler(datei.Grund());
  recordFile(ziel);
  return DtaKopie::Fertig;
}

// A marking refused once (a lock that did not wait long enough, a busy
// database) is tried once more in a transaction of its own.
bool DtaJob::Mark(int state, int status) { return MarkOnce(state, status) || MarkOnce(state, status); }

// Sets all rows at -2 to the given state in one transaction, so they change together or not at
// all. State -1 closes them, 0 opens them again for the next run.
bool DtaJob::MarkOnce(int state, int status) {
  RecSet rs(Qlb_AppGetConnect(), Table());
  RecSet_SetFilter(&rs, kFilterLauf);
  QlbDBTrans trans;
  if (!beginWriting(trans, rs, m_strDbGrund)) return false;
  if (!rs.Open()) {
    m_strDbGrund = static_cast<const char*>(rs.LastError());
    return false;
  }
  QlbStat fortschritt(nullptr, false, 0);
  fortschritt.Open(nullptr, MSG_FORTSCHRITT_MARKIEREN, 0);
  bool ok = rs.FetchFirst(1);
  for (; ok && !rs.IsEOF(); ok = rs.FetchNext(1)) {
    rs.Edit();
    rs.m_DruckKopie = state;
    rs.m_BtxStatus = status;
    ok = rs.Succeeded() && rs.Update();
    // Leaves before the loop's FetchNext, whose result would overwrite the failure.
    if (!ok) break;
    fortschritt.Step(1);
  }
  fortschritt.End();
  if (!ok) {
    // Taken before the abort, so that the reason is that of the refused row.
    m_strDbGrund = static_cast<const char*>(rs.LastError());
    trans.TransAbort();
  } else if (!trans.TransEnd()) {
    m_strDbGrund = databaseError(rs);
    ok = false;
  }
  rs.Close();
  return ok;
}
