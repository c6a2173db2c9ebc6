#include "DtaJob.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "AppGetConnect.h"
#include "AppServices.h"
#include "DlgDTA.h"
#include "DtaWriter.h"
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

bool payeeQualifies(const DTA_ZAHLUNG& z) {
  return Qlb_DtaIsValidBlz(z.strEmpfBLZ.c_str()) && Qlb_DtaIsValidKonto(z.strEmpfBankKonto.c_str()) &&
         z.strEmpfBankKonto.size() <= DTA_KONTO_LEN && !z.strEmpfName1.empty() && !Qlb_DtaIsNull(z.dBetrag) &&
         Qlb_DtaIsPositiv(z.dBetrag);
}

// A row left out is open, also when a run that was never finished left it
// marked: only the rows written now are marked done when the user confirms.
bool leaveOpen(RecSet& rs) {
  if (rs.m_DruckKopie == 0) return true;
  rs.Edit();
  rs.m_DruckKopie = 0;
  return rs.Succeeded() && rs.Update();
}

struct Absender {
  std::string blz, konto, waehrung;
  bool operator==(const Absender&) const = default;
};

Absender absenderOf(const RecSet& rs) { return {text(rs.m_AbsBLZ), text(rs.m_AbsBankKonto), text(rs.m_Waehrung)}; }

void recordFile(const std::string& path) { kiv::Transcript::instance().record("file-written", {{"path", path}}); }

}  // namespace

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
  return m_strArbeit + name + std::to_string(n);
}

bool DtaJob::Build(int kind) {
  if (!Dta_ArtOfKind(kind, &m_Art)) return false;
  m_nArt = kind;
  m_Laufwerk.emplace();
  std::string data = Qlb_AppDataPath();
  if (data.empty()) return false;
  // The work files hold the company's payments: a folder of its own that
  // nobody else may read, never a shared temporary folder.
  m_strArbeit = data + "work/";
  std::error_code ec;
  std::filesystem::create_directories(m_strArbeit, ec);
  if (chmod(m_strArbeit.c_str(), 0700) != 0) return false;
  m_strZiel = m_strArbeit;
  return true;
}

bool DtaJob::ChooseDrive() {
  DTA_LAUFWERK& lw = *m_Laufwerk;
  char list[2][QLB_LFN_VOLENTRY] = {};
  Qlb_LfnVolList(&list[0][0], 2);
  int typeA = Qlb_LfnVolType(list[0]);
  int typeB = Qlb_LfnVolType(list[1]);
  lw.nAnzahl = ((typeA & QLB_VOL_DISKETTE) != 0) + ((typeB & QLB_VOL_DISKETTE) != 0);
  lw.strPfad = list[0];
  if (lw.nAnzahl == 0) return false;
  lw.nIndex = (lw.nAnzahl == 1 && typeA != QLB_VOL_DISKETTE) ? 1 : 0;
  lw.lKapazitaet = Kapazitaet(0);

  DlgDTA dlg(&lw);
  if (dlg.DoModal() != IDOK) return false;
  lw.strPfad = list[dlg.m_nLaufwerk == 1 ? 1 : 0];
  lw.lKapazitaet = Kapazitaet(dlg.m_nGroesse);
  m_lKapazitaet = lw.lKapazitaet;
  m_strZiel = lw.strPfad;
  if (!m_strZiel.empty() && m_strZiel.back() != '/') m_strZiel += '/';
  return true;
}

bool DtaJob::SelectAndWrite() {
  RecSet rs(Qlb_AppGetConnect(), nullptr);
  RecSet_SetTable(&rs, Table());
  RecSet_SetFilter(&rs, kFilterOffen);
  // The marks of the run are committed whole once every row is written, so a
  // run that fails or is cancelled leaves no row half marked.
  QlbDBTrans trans;
  DtaAusgang ausgang = DtaAusgang::Fehler;
  long ausgelassen = 0;
  if (rs.Open()) {
    if (rs.IsEOF())
      ausgang = DtaAusgang::KeineZeilen;
    else if (trans.TransAdd(&rs) && trans.TransBegin())
      ausgang = Write(rs, ausgelassen);
    if (ausgang == DtaAusgang::Fertig || ausgang == DtaAusgang::NichtsGeschrieben) {
      if (!trans.TransEnd()) ausgang = DtaAusgang::Fehler;
    } else if (trans.IsActive()) {
      trans.TransAbort();
    }
    rs.Close();
  }
  if (ausgelassen != 0) Qlb_ModMsg(44431L, static_cast<int>(ausgelassen));
  if (ausgang == DtaAusgang::Fertig) return true;
  m_BankNamen.clear();
  switch (ausgang) {
    case DtaAusgang::KeineZeilen: Qlb_ModMsg(44424L); break;
    case DtaAusgang::Abbruch:
      Mark(0, 0);
      Qlb_ModMsg(44427L);
      break;
    case DtaAusgang::NichtsGeschrieben: Qlb_ModMsg(44425L); break;
    default: Qlb_ModMsg(44426L); break;
  }
  return false;
}

DtaAusgang DtaJob::Write(RecSet& rs, long& ausgelassen) {
  auto zahlung = std::make_unique<DTA_ZAHLUNG>();
  if (!rs.FetchFirst(1)) return DtaAusgang::Fehler;
  if (rs.IsEOF()) return DtaAusgang::KeineZeilen;
  QlbStat fortschritt(nullptr, true, 0);
  bool abgebrochen = !fortschritt.Open(nullptr, 44418, 0);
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
      if (!leaveOpen(rs) || !rs.FetchNext(1)) {
        ausgang = DtaAusgang::Fehler;
        break;
      }
    }
    if (!gefunden) break;

    Dta_PrepareTexts(z);
    int n = Dateien() + 1;
    DtaWriter writer;
    if (!writer.Open(WorkFile(kZahlungsdatei, n), WorkFile(kKontrolldatei, n))) {
      ausgang = DtaAusgang::Fehler;
      break;
    }
    m_BankNamen.push_back(std::string(kiv::utf8Head(z.strAbsBankverb, DTA_BANKNAME_LEN)));
    Absender absender = absenderOf(rs);
    bool fehler = !writer.Begin(m_Art, z, kiv::today());
    bool gewechselt = false;

    while (!fehler && !rs.IsEOF() && writer.Size() + kReserve < m_lKapazitaet && !abgebrochen && !gewechselt) {
      const QLBCRR_WAEHRUNG* w = waehrungen.GetWaehrung(CString(z.strWaehrung.c_str()));
      double differenz = 0;
      double betrag = w && heimat && payeeQualifies(z) ? waehrungen.Calc(z.dBetrag, -1, w->Nr, &differenz) : 0;
      // an amount too large for its field is not cut into another amount
      if (betrag > 0 && Dta_BetragPasst(betrag)) {
        ++geschrieben;
        z.dBetrag = betrag;
        if (!writer.Add(z)) {
          fehler = true;
          break;
        }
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
      gewechselt = !(absenderOf(rs) == absender);
      copyRow(rs, z);
      Dta_PrepareTexts(z);
    }

    DtaAusgang datei = DtaAusgang::Fertig;
    if (writer.Size() + kReserve >= m_lKapazitaet) datei = DtaAusgang::Voll;
    if (abgebrochen) datei = DtaAusgang::Abbruch;
    if (gewechselt) datei = DtaAusgang::Wechsel;
    if (fehler) datei = abgebrochen ? DtaAusgang::Abbruch : DtaAusgang::Fehler;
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
    if (datei == DtaAusgang::Voll || datei == DtaAusgang::Wechsel) continue;
    ausgang = datei;
    break;
  }

  fortschritt.End();
  if (geschrieben == 0 && ausgang == DtaAusgang::Fertig) ausgang = DtaAusgang::NichtsGeschrieben;
  return ausgang;
}

bool DtaJob::CopyAndPrint() {
  Qlb_ModMsg(44423L, Dateien());
  bool ok = true;
  for (int n = 1; ok && n <= Dateien(); ++n) {
    Qlb_ModMsg(44421L, n, m_BankNamen[n - 1].c_str(), m_Laufwerk->strPfad.c_str());
    ok = DriveTest() && Copy(n) && Dta_PrintControlFile(WorkFile(kKontrolldatei, n), m_Drucker);
  }
  return ok;
}

bool DtaJob::DriveTest() {
  const std::string& pfad = m_Laufwerk->strPfad;
  if (!Qlb_LfnVolFind(pfad.c_str())) return false;
  std::string probe = m_strZiel + "chxxxx.tmp";
  std::FILE* f = std::fopen(probe.c_str(), "w");
  if (!f) {
    Qlb_ModMsg(44433L, pfad.c_str());
    return false;
  }
  std::fclose(f);
  std::remove(probe.c_str());
  return true;
}

bool DtaJob::Copy(int n) {
  std::string quelle = WorkFile(kZahlungsdatei, n);
  if (!Qlb_LfnFileFitToVol(quelle.c_str(), m_strZiel.c_str())) return false;
  long laenge = Qlb_LfnFileLength(quelle.c_str());
  std::string ziel = m_strZiel + kDiskettendatei;
  char vorhanden[QLB_LFN_VOLENTRY];
  if (Qlb_LfnFileFindFirst(ziel.c_str(), vorhanden, sizeof vorhanden)) {
    Qlb_ModMsg(44422L, vorhanden);
    // an existing file of another spelling is replaced, not kept beside
    ziel = vorhanden;
  }
  std::ofstream out(ziel, std::ios::binary | std::ios::trunc);
  std::ifstream in(quelle, std::ios::binary);
  if (!out || !in) return false;
  std::vector<char> puffer(kKopierpuffer);
  QlbStat fortschritt(nullptr, true, laenge);
  bool abgebrochen = !fortschritt.Open(nullptr, 44437, laenge);
  bool ok = true;
  while (!abgebrochen) {
    in.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
    std::streamsize gelesen = in.gcount();
    out.write(puffer.data(), gelesen);
    if (!out) ok = false;
    if (!fortschritt.Delay(1000) || !fortschritt.Step(static_cast<long>(gelesen))) abgebrochen = true;
    if (gelesen < static_cast<std::streamsize>(puffer.size()) || !ok || abgebrochen) break;
  }
  fortschritt.EnableCancel(false);
  fortschritt.End();
  out.close();
  if (out.fail()) ok = false;
  if (!ok || abgebrochen) {
    std::remove(ziel.c_str());
    return false;
  }
  recordFile(ziel);
  return true;
}

bool DtaJob::Mark(int state, int status) {
  RecSet rs(Qlb_AppGetConnect(), Table());
  RecSet_SetFilter(&rs, kFilterLauf);
  QlbDBTrans trans;
  if (!rs.Open() || !trans.TransAdd(&rs) || !trans.TransBegin()) return false;
  QlbStat fortschritt(nullptr, false, 0);
  fortschritt.Open(nullptr, 44436, 0);
  bool ok = rs.FetchFirst(1);
  for (; ok && !rs.IsEOF(); ok = rs.FetchNext(1)) {
    rs.Edit();
    rs.m_DruckKopie = state;
    rs.m_BtxStatus = status;
    ok = rs.Succeeded() && rs.Update();
    if (!ok) break;
    fortschritt.Step(1);
  }
  fortschritt.End();
  ok = ok ? trans.TransEnd() : (trans.TransAbort(), false);
  rs.Close();
  return ok;
}
