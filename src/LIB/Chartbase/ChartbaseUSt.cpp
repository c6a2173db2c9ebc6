// VAT keys, VAT kinds, fixed accounts and flags.
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "Chartbase.h"
#include "ChartbaseCache.h"
#include "ChartbaseSet.h"
#include "ChartbaseText.h"
#include "ChartbaseUStLine.h"
#include "CListBox.h"

namespace {

// Known only in this file, so the class method buildKeyList takes the choice as an int and casts
// it back.
enum KeyList { alleSchluessel, mwstSchluessel, vstSchluessel };

// A sales-VAT or input-VAT account has to be a general-ledger account.
bool isSachkonto(long account) { return account > 300000; }

// Decides whether a cached row enters a key list. The full list asks for both accounts but for no
// rate, so a key at 0 percent with both accounts above 300000 is in it. The other two lists leave
// that key out, since they need a rate of at least 0.01 in amount, but they ask for one account
// only.
bool passes(const CHARTBASE_STRUCT& s, KeyList list) {
  switch (list) {
    case alleSchluessel: return isSachkonto(s.MwStKto) && isSachkonto(s.VStKto);
    case mwstSchluessel: return std::fabs(s.Steuersatz) >= 0.01 && isSachkonto(s.MwStKto);
    case vstSchluessel: return std::fabs(s.Steuersatz) >= 0.01 && isSachkonto(s.VStKto);
  }
  return false;
}

// Relies on the end mark that buildKeyList writes and does not count it.
int keyCount(const KIV_US_STRUCT* list) {
  int n = 0;
  while (list[n].Nr != -1) ++n;
  return n;
}

// Holds the text that GetErloesgr returns. All Chartbase objects share it, so the next call on any
// of them overwrites it.
char revenueGroup[CHARTBASE_TEXT(19)];

}  // namespace

// Packs the passing slots to the front of m_usArray in slot order: if slots 0, 3 and 5 pass, they
// become entries 0 to 2 and entry 3 is the end mark. A position in the list is therefore not a key
// number. The lists and the lookups share this one array, so a pointer into it keeps its content
// only until the next build.
KIV_US_STRUCT* Chartbase::buildKeyList(int kind) {
  KeyList list = static_cast<KeyList>(kind);
  std::memset(m_usArray, 0, sizeof m_usArray);
  int n = 0;
  for (int i = 0; i < 10; ++i) {
    const CHARTBASE_STRUCT& s = slot(i);
    if (passes(s, list)) {
      KIV_US_STRUCT& key = m_usArray[n++];
      key.Nr = s.Nr;
      key.Steuersatz = s.Steuersatz;
      // In the two narrower lists the accounts stay at the 0 left by memset.
      if (list == alleSchluessel) {
        key.MwStKto = s.MwStKto;
        key.VStKto = s.VStKto;
        key.SkontoaufwandKto = s.SkontoaufwandKto;
        key.SkontoertragKto = s.SkontoertragKto;
      }
    }
    // Written after every slot, so the end mark is there even if no slot passes. With ten passing
    // slots it lands in entry 10.
    m_usArray[n].Nr = -1;
  }
  return m_usArray;
}

KIV_US_STRUCT* Chartbase::GetUSs() { return buildKeyList(alleSchluessel); }
KIV_US_STRUCT* Chartbase::GetMWSTSs() { return buildKeyList(mwstSchluessel); }
KIV_US_STRUCT* Chartbase::GetVSTs() { return buildKeyList(vstSchluessel); }

KIV_US_STRUCT* Chartbase::GetUS(int key) {
  for (KIV_US_STRUCT* us = GetUSs(); us->Nr != -1; ++us)
    if (us->Nr == key) return us;
  return nullptr;
}

// Takes a position in the packed list, not a key number; GetUS is the lookup by key.
KIV_US_STRUCT* Chartbase::GetUSFromIdx(int index) {
  KIV_US_STRUCT* list = GetUSs();
  return index >= 0 && index < keyCount(list) ? &list[index] : nullptr;
}

// First in slot order. If no key passes, this is the end mark with Nr -1, while GetMaxUS returns
// null.
KIV_US_STRUCT* Chartbase::GetMinUS() { return GetUSs(); }

KIV_US_STRUCT* Chartbase::GetMaxUS() {
  KIV_US_STRUCT* list = GetUSs();
  int n = keyCount(list);
  return n > 0 ? &list[n - 1] : nullptr;
}

// Compares with a tolerance, so 19 finds a stored 19.005 but not 19.02. Where keys share a rate,
// the one in the lowest slot wins.
KIV_US_STRUCT* Chartbase::GetUSFromProz(double rate) {
  for (KIV_US_STRUCT* us = GetUSs(); us->Nr != -1; ++us)
    if (std::fabs(us->Steuersatz - rate) < 0.01) return us;
  return nullptr;
}

KIV_US_STRUCT* Chartbase::GetUSFromMwStKto(long account) {
  for (KIV_US_STRUCT* us = GetUSs(); us->Nr != -1; ++us)
    if (us->MwStKto == account) return us;
  return nullptr;
}

KIV_US_STRUCT* Chartbase::GetUSFromVStKto(long account) {
  for (KIV_US_STRUCT* us = GetUSs(); us->Nr != -1; ++us)
    if (us->VStKto == account) return us;
  return nullptr;
}

// Expects an empty, unsorted box, because the key number is attached to position i and not to the
// position that AddString returns.
void Chartbase::FillUsCB(CComboBox& box) {
  KIV_US_STRUCT* list = GetUSs();
  for (int i = 0; list[i].Nr != -1; ++i) {
    if (box.AddString(Chartbase_UStLine(list[i], "     ")) == CB_ERR) Chartbase_InternalError(3, 636);
    if (box.SetItemData(i, static_cast<DWORD_PTR>(list[i].Nr)) == CB_ERR) Chartbase_InternalError(4, 637);
  }
}

// Reads the table, since the cached rows do not carry this flag. A failed read and a table without
// a marked row both give 0, which is also a valid key number.
int Chartbase::GetStandardUStSchl() {
  if (!selectKons("StandardUStSchl = 1")) return 0;
  return konsSet()->IsEOF() ? 0 : konsSet()->m_Nr;
}

// Builds the table anew on each call from the message store: kind n takes its short text from
// message 20300 + n and its long text from 20303 + n, so kind 1 uses 20301 and 20304. Earlier
// pointers into m_uaArray see the rewritten entries.
KIV_UA_STRUCT* Chartbase::GetUAs(int, long, long) {
  static const char codes[3] = {'-', 'M', 'V'};
  for (int n = 0; n < 3; ++n) {
    KIV_UA_STRUCT& ua = m_uaArray[n];
    ua.Nr = n;
    ua.Kennz = codes[n];
    Chartbase_CopyText(ua.Kurztext, Chartbase_MsgText(20300 + n).c_str(), 9);
    Chartbase_CopyText(ua.Langtext, Chartbase_MsgText(20303 + n).c_str(), 24);
  }
  m_uaArray[3] = KIV_UA_STRUCT{};
  m_uaArray[3].Nr = -1;
  return m_uaArray;
}

KIV_UA_STRUCT* Chartbase::GetUA(int n) { return n >= 0 && n <= 2 ? &GetUAs()[n] : nullptr; }

// Null or empty text means kind 0. Otherwise the short text has to match exactly, including case;
// it was cut to nine characters, so a longer text finds nothing.
KIV_UA_STRUCT* Chartbase::GetUAFromStr(const char* text) {
  KIV_UA_STRUCT* table = GetUAs();
  if (!text || !*text) return &table[0];
  for (KIV_UA_STRUCT* ua = table; ua->Nr != -1; ++ua)
    if (std::strcmp(ua->Kurztext, text) == 0) return ua;
  return nullptr;
}

// Ignores case, so 'm' finds sales VAT. The casts keep toupper defined for characters with a
// negative value.
KIV_UA_STRUCT* Chartbase::GetUAFromChar(char c) {
  int wanted = std::toupper(static_cast<unsigned char>(c));
  for (KIV_UA_STRUCT* ua = GetUAs(); ua->Nr != -1; ++ua)
    if (std::toupper(static_cast<unsigned char>(ua->Kennz)) == wanted) return ua;
  return nullptr;
}

KIV_UA_STRUCT* Chartbase::GetMinUA() { return &GetUAs()[0]; }

KIV_UA_STRUCT* Chartbase::GetMaxUA(int) { return &GetUAs()[2]; }

void Chartbase::FillUaCB(CComboBox& box) {
  KIV_UA_STRUCT* table = GetUAs();
  for (int i = 0; table[i].Nr != -1; ++i) {
    std::string line = std::to_string(table[i].Nr) + ": " + table[i].Langtext;
    if (box.AddString(line.c_str()) == CB_ERR) Chartbase_InternalError(1, 525);
    // Attaches the code letter and not Nr, so a selection is turned back into a kind with
    // GetUAFromChar. As in FillUsCB, position i has to be the line just added.
    if (box.SetItemData(i, static_cast<unsigned char>(table[i].Kennz)) == CB_ERR) Chartbase_InternalError(2, 526);
  }
}

// These getters answer from cached slot 0, the only slot in which their fields are filled.
int Chartbase::GetKontenklasseRA() { return slot(0).KontenklasseRA; }
int Chartbase::GetKontenklasseWE() { return slot(0).KontenklasseWE; }
int Chartbase::GetVersandSchl() { return slot(0).VersandUStSchl; }
int Chartbase::GetVerpackSchl() { return slot(0).VerpackungUStSchl; }
int Chartbase::GetVersichSchl() { return slot(0).VersicherungUStSchl; }
long Chartbase::GetVersandKto() { return slot(0).VersandkostenKto; }
long Chartbase::GetVerpackKto() { return slot(0).VerpackungKto; }
long Chartbase::GetVersichKto() { return slot(0).VersicherungKto; }
long Chartbase::GetFehlerKonto() { return slot(0).FehlerKto; }
long Chartbase::GetSVKonto() { return slot(0).SaldovortragKto; }
int Chartbase::IsFB() { return slot(0).EinnahmeUeberschuss; }
int Chartbase::IsBruttoFaktu() { return slot(0).Bruttofakturierung; }
int Chartbase::IsIstVersteuerung() { return slot(0).Istversteuerung; }

// Not among the cached fields, so row 0 is read from the table; a failed read counts as no.
int Chartbase::IsSammelbuchung() {
  if (!selectKons("Nr = 0")) return 0;
  return konsSet()->IsEOF() ? 0 : konsSet()->m_SammelbuchungJN;
}

// Null means that the read failed; a missing row 0 gives four zero accounts instead. The result is
// a member that the next call overwrites.
KIV_KONS_FORD_VERB* Chartbase::GetFordVerb() {
  if (!selectKons("Nr = 0")) return nullptr;
  ChartbaseSet& set = *konsSet();
  m_FordVerb = {};
  if (!set.IsEOF()) {
    m_FordVerb.ForderungInlandKto = set.m_ForderungInlandKto;
    m_FordVerb.ForderungAuslandKto = set.m_ForderungAuslandKto;
    m_FordVerb.VerbindlInlandKto = set.m_VerbindlInlandKto;
    m_FordVerb.VerbindlAuslandKto = set.m_VerbindlAuslandKto;
    set.MoveFirst();
  }
  return &m_FordVerb;
}

// On false, name keeps what the caller had in it.
bool Chartbase::GetKontenrahmen(CString& name) {
  if (!selectKons("Nr = 0") || konsSet()->IsEOF()) return false;
  name = konsSet()->m_Kontenrahmen;
  return true;
}

// A missing row gives an empty text, and only a failed read gives null.
char* Chartbase::GetErloesgr(int n) {
  if (!selectKons("Nr = ?", n)) return nullptr;
  ChartbaseSet& set = *konsSet();
  Chartbase_CopyText(revenueGroup, set.IsEOF() ? "" : set.m_Erloesgruppe.c_str(), 19);
  return revenueGroup;
}

// The revenue group is named by the third and fourth digit of the account.
char* Chartbase::GetErloesgrFromKto(long account) { return GetErloesgr(static_cast<int>(account / 100 % 100)); }

// Kind 7 is tested against the balance carried forward account alone, whatever vatKind says.
// Otherwise vatKind 1 and 2 compare with the matching VAT account of the key, 0 never matches, and
// any other value counts as a match.
int Chartbase::TestObEBoderUSTKonto(long account, int key, int kind, int vatKind) {
  if (kind == 7) return account == slot(0).SaldovortragKto;
  // Keeps slot() within the ten cached rows; a key outside them matches no account.
  bool known = key >= 0 && key <= 9;
  switch (vatKind) {
    case 0: return 0;
    case 1: return known && account == slot(key).MwStKto;
    case 2: return known && account == slot(key).VStKto;
    default: return 1;
  }
}

namespace {

// The free fillers work on a temporary instance and leave the box alone
// when the constants cannot be read.
int fillFromConstants(CComboBox& box, void (Chartbase::*fill)(CComboBox&)) {
  // Set by the constructor, which reports readable constants with 1.
  int ok = 0;
  Chartbase constants(&ok);
  if (ok != 1) return 0;
  (constants.*fill)(box);
  return 1;
}

}  // namespace

int Kiv_KonsFillUaCB(CComboBox& box) { return fillFromConstants(box, &Chartbase::FillUaCB); }

int Kiv_KonsFillUsCB(CComboBox& box) { return fillFromConstants(box, &Chartbase::FillUsCB); }
