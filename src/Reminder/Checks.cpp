/*
 * Decides which reminders are due and, when a list is given, shows the rows behind them. Each
 * check sets sort and filter on its recordset, queries it and returns whether a row matched; three
 * accounting checks share Pruefe, while stock and contacts need several passes and have their own
 * loops. CheckAll runs the checks in order and assigns the grid rows. The contact counts live in a
 * file-wide array from one step to the next, so with a list the steps must run 0, 1, 2 for one
 * kind before another begins.
 */
#include "Checks.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "AppGetConnect.h"
#include "Messages.h"
#include "QlbModMsg.h"
#include "QlbSprd.h"
#include "Utf8.h"

namespace {

// The counts of next contacts, resubmissions and birthdays of the contact
// kind whose details are being shown.
long kontaktZaehler[3];

const char* const schrittText[3] = {"nächster Kontakt", "Wiedervorlage", "Geburtstag"};
const char* const lagerText[2] = {"Mindestbestand unterschritten:", "Höchstbestand überschritten   :"};

// Counting in whole days carries over month and year ends: 25 December 2024 plus 10 gives 4
// January 2025.
QlbDate PlusTage(const QlbDate& datum, int tage) {
  using namespace std::chrono;
  const sys_days tag = sys_days{year{datum.year} / month{datum.month} / day{datum.day}} + days{tage};
  const year_month_day ymd{tag};
  return QlbDate(static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // Measuring the length uses up an argument list, so it works on a copy and the original stays
  // for the writing pass. A format error or an empty result gives an empty string.
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  return text;
}

// The ODBC date escape keeps the filter independent of the database's own date format.
std::string DatumEscape(const QlbDate& d) { return Format("{d '%04d-%02d-%02d'}", d.year, d.month, d.day); }

// A text field of a fixed width in characters: cut on a whole character,
// padded with blanks on the right (left, for a right-aligned field).
std::string Feld(const CString& text, size_t breite, bool schneiden = true, bool rechts = false) {
  std::string wert(schneiden ? kiv::utf8Head(text.str(), breite) : std::string_view(text.str()));
  // Widths count characters, not bytes, which printf padding would do: "Müller" has 6 characters
  // in 7 bytes and gets 14 blanks in a field of 20.
  const size_t zeichen = kiv::utf8Count(wert);
  if (zeichen < breite) {
    std::string fuell(breite - zeichen, ' ');
    wert = rechts ? fuell + wert : wert + fuell;
  }
  return wert;
}

std::string Text(const CString& text) { return text.str(); }

std::string Datum(const QlbDate& d) { return Format("%02d.%02d.%04d", d.day, d.month, d.year); }

const char* Uebergabe(long modus) {
  switch (modus) {
    case 2: return "monatliche Übergabe";
    case 3: return "vierteljährliche Übergabe";
    case 4: return "halbjährliche Übergabe";
    case 5: return "jährliche Übergabe";
    default: return "";
  }
}

// Opens the recordset on the host's connection, or requeries it when it is
// open; false when that fails. `geoeffnet` tells whether it was opened here.
bool Abfragen(QlbDBRecSet& set, bool& geoeffnet) {
  geoeffnet = false;
  // A new filter or sort takes effect on an open recordset through Requery. It then stays open
  // afterwards, since geoeffnet remains false.
  if (set.IsOpen()) return set.Requery() != FALSE;
  if (!Qlb_AppGetConnect(&set) || !set.Open()) return false;
  geoeffnet = true;
  return true;
}

// Right after a query the recordset stands on its first row, or on both ends when the result is
// empty.
bool HatZeile(const QlbDBRecSet& set) { return set.IsOpen() && !set.IsBOF() && !set.IsEOF(); }

// Empties the list and sets it up before lines are added. The real heading holds the count, which
// is known after the rows are read, so Zeigen sets it later.
void Platzhalter(QlbListPop* list, HWND owner) {
  list->Reset();
  list->Setup(owner, "Dummy-Text", "Dummy-Title");
}

// The list under the kind's detail text (at most 512 characters) and title.
void Zeigen(QlbListPop* list, HWND owner, long titel, const std::string& text) {
  const std::string kopf(kiv::utf8Head(text, 511));
  list->Setup(owner, kopf.c_str(), Qlb_ModMsgGet(titel));
  list->Show(true, QLB_LISTPOP_DEFAULT, QLB_LISTPOP_DEFAULT, 0, 0);
}

// The stored message is itself the printf format, and its placeholder must fit one int.
std::string Zaehlung(long meldung, long anzahl) { return Format(Qlb_ModMsgGet(meldung), static_cast<int>(anzahl)); }

// One accounting check: the query, whether it has a row, and in detail
// mode every row as a line of the list.
template <class Set, class Zeile>
bool Pruefe(Set* set, const char* sort, const std::string& filter, HWND owner, QlbListPop* list, long text,
            Zeile zeile) {
  // `text` is the number of the title, and text + 1 must be the matching detail message, as the
  // numbering in Messages.h provides. `zeile` adds a line and returns whether it counts.
  set->m_strSort = sort;
  set->m_strFilter = filter.c_str();
  bool geoeffnet;
  if (!Abfragen(*set, geoeffnet)) return false;
  const bool faellig = HatZeile(*set);
  // Without a list the existence of a row is the whole answer, and nothing further is fetched.
  if (list && faellig) {
    Platzhalter(list, owner);
    long anzahl = 0;
    // The first row is already current, so it is handled before the first fetch. A failed fetch
    // ends the list like the end of the data.
    for (bool weiter = true; weiter && !set->IsEOF(); weiter = set->FetchNext(1) != FALSE)
      if (zeile(*set, *list)) ++anzahl;
    Zeigen(list, owner, text, Zaehlung(text + 1, anzahl));
  }
  // Closes what was opened here and leaves a recordset the caller had open as it was.
  if (geoeffnet) set->Close();
  return faellig;
}

}  // namespace

bool CheckStapel(StapelSet* set, HWND owner, QlbListPop* list) {
  const QlbDate heute(true);
  // Mode 5 is due when its year lies before the current one, the other modes above 1 when their
  // month lies before the current month of the same year. In May 2024 a mode 3 row with month 4 of
  // 2024 matches. Rows whose end date is today or earlier drop out; an empty end date sets no
  // limit.
  const std::string filter = Format(
      "( ( Uebergeabemodus = %d AND Jahr < %d ) OR( Uebergeabemodus > %d AND Uebergeabemodus <> %d AND ( Monat < %d "
      "AND Jahr = %d ) ) ) AND ( UebergabeBis > %s OR UebergabeBis IS NULL )",
      5, heute.year, 1, 5, heute.month, heute.year, DatumEscape(heute).c_str());
  return Pruefe(set, "Buchungsnr, Position", filter, owner, list, MSG_STAPEL, [](StapelSet& s, QlbListPop& l) {
    // One line per booking: the rows after its first give none.
    if (s.m_Position > 0) return false;
    // Shows the side that carries the amount: 0 and 250 give 250, while -80 and 0 give -80. The
    // margin of 0.01 keeps rounding noise from counting as negative.
    const double betrag = s.m_Sollbetrag > -0.01 && s.m_Habenbetrag >= -0.01 ? std::max(s.m_Sollbetrag, s.m_Habenbetrag)
                                                                            : std::min(s.m_Sollbetrag, s.m_Habenbetrag);
    // The mode text is padded to 20 but not cut, so the 25 characters of the quarterly text stay
    // whole.
    l.AddElement(Format("%d  %s\t%10.2lf\t - %s\t- %s       ", s.m_Position, Text(s.m_BK).c_str(), betrag,
                        Feld(Uebergabe(s.m_Uebergeabemodus), 20, false).c_str(), Text(s.m_Buchungstext).c_str())
                     .c_str());
    return true;
  });
}

bool CheckRechnung(RESet* set, HWND owner, QlbListPop* list) {
  // Invoices are announced ahead: on 1 March the limit is 11 March, so those due up to 10 March
  // are included.
  const std::string filter =
      Format("Nr >= 0 AND Mahnkennz < %d AND RechnungFaellig < %s ", 9, DatumEscape(PlusTage(QlbDate(true), 10)).c_str());
  return Pruefe(set, "Nr", filter, owner, list, MSG_RECHNUNG, [](RESet& s, QlbListPop& l) {
    l.AddElement(Format("%ld von %ld über %10.2lf - %s     ", static_cast<long>(s.m_Nr),
                        static_cast<long>(s.m_LieferantNr), s.m_OPBetrag, Feld(s.m_LieferantName1, 30).c_str())
                     .c_str());
    return true;
  });
}

bool CheckBudget(SachkSet* set, HWND owner, QlbListPop* list) {
  // A budget of 0 means no check. Debit and credit are each compared alone, and reaching the
  // budget exactly is not yet due: with 5000, a debit sum of 5200 matches and 5000 does not.
  return Pruefe(set, "Nr",
                "Kto = Nr AND Budget <> 0 AND ( P1_P13_SollSumme > Budget OR P1_P13_habenSumme > Budget )", owner,
                list, MSG_BUDGET, [](SachkSet& s, QlbListPop& l) {
                  l.AddElement(Format("%ld %s\t%lf", static_cast<long>(s.m_Nr),
                                      Feld(s.m_Bezeichnung, 30, true, true).c_str(), s.m_Budget)
                                   .c_str());
                  return true;
                });
}

// Two passes over the same recordset: below the minimum, then above the
// maximum; one grid row and one list for both.
bool CheckLager(LagerSet* set, HWND owner, QlbListPop* list) {
  static const char* const filter[2] = {"Istbestand < Mindestbestand", "Istbestand > Maximalbestand"};
  set->m_strSort = "Artikelnr";
  bool faellig = false;
  bool geoeffnet = false;
  long anzahl = 0;
  for (int lauf = 0; lauf < 2; ++lauf) {
    set->m_strFilter = filter[lauf];
    bool hier;
    // A failed query ends the passes, but what the first pass found is still shown and returned.
    if (!Abfragen(*set, hier)) break;
    // The first pass may open the recordset and the second then merely requeries it, so the flag
    // has to remember either.
    geoeffnet = geoeffnet || hier;
    // Done in the first pass alone, because the reset would wipe the lines already collected.
    if (list && lauf == 0) Platzhalter(list, owner);
    if (!HatZeile(*set)) continue;
    faellig = true;
    if (!list) continue;
    for (bool weiter = true; weiter && !set->IsEOF(); weiter = set->FetchNext(1) != FALSE) {
      list->AddElement(Format("%s\t%ld: %s", lagerText[lauf], static_cast<long>(set->m_Artikelnr),
                              Text(set->m_Lagername).c_str())
                           .c_str());
      ++anzahl;
    }
  }
  if (list && faellig) Zeigen(list, owner, MSG_LAGER, Zaehlung(MSG_LAGER_DETAIL, anzahl));
  // Asked again because the loop can also end on a failed query.
  if (geoeffnet && set->IsOpen()) set->Close();
  return faellig;
}

namespace {

// What differs between the contact kinds, so that one routine can serve all four through the
// common base class.
struct Kontaktart {
  QlbDBRecSet* set;
  long text;
  const char* sort;
};

// The line of the current contact, with the date the step tests.
std::string KontaktZeile(QlbDBRecSet* set, bool steuerberater, bool interessent, int step) {
  // The casts are unchecked, so the flag must match the real type: the tax adviser's recordset has
  // its own name fields, the other three share those of KontaktSet.
  if (steuerberater) {
    StKonSet& s = *static_cast<StKonSet*>(set);
    return Format("%s\t% 4ld\t%s\t%s\t%s\t%s     ", schrittText[step], static_cast<long>(s.m_Nr),
                  Feld(s.m_Nachname, 20).c_str(), Feld(s.m_Vorname, 20).c_str(), Feld(s.m_Firma1, 20).c_str(),
                  Datum(s.m_NaechsterKontakt).c_str());
  }
  KontaktSet& k = *static_cast<KontaktSet*>(set);
  const QlbDate& datum = step == 0 ? k.m_NaechsterKontakt : step == 1 ? k.m_Wiedervorlage : k.m_Geburtstag;
  // Both formats take the same arguments in the same order; for prospects the number is padded to
  // 12 places.
  return Format(interessent ? "%s\t% 12ld/%-2d\t%s\t%s\t%s     " : "%s\t%ld/%-2d\t%s\t%s\t%s     ", schrittText[step],
                static_cast<long>(k.m_Inhaber), static_cast<int>(k.m_Nr), Feld(k.m_Name1, 20).c_str(),
                Feld(k.m_Name2, 20).c_str(), Datum(datum).c_str());
}

}  // namespace

bool CheckKontakt(KuKonSet* kunden, LiKonSet* lieferanten, IKonSet* interessenten, StKonSet* steuerberater, int step,
                  HWND owner, QlbListPop* list) {
  const Kontaktart art = kunden          ? Kontaktart{kunden, MSG_KUNDEN, "Kundennr, Nr"}
                         : lieferanten   ? Kontaktart{lieferanten, MSG_LIEFERANTEN, "LieferantNr, Nr"}
                         : interessenten ? Kontaktart{interessenten, MSG_INTERESSENTEN, "InteressentNr, Nr"}
                                         : Kontaktart{steuerberater, MSG_STEUERBERATER, "Nr"};
  if (!art.set || step < 0 || step > 2) return false;
  const bool istSteuerberater = art.set == steuerberater;
  // The tax adviser has no resubmission or birthday step. This return also protects the cast to
  // KontaktSet in the birthday branch.
  if (istSteuerberater && step != 0) return false;

  const QlbDate heute(true);
  art.set->m_strSort = art.sort;
  const char* const spalte[2] = {"NaechsterKontakt", "Wiedervorlage"};
  // Comparing with tomorrow includes all of today, even if the column holds a time of day.
  // Birthdays get an empty filter, as day and month are compared row by row below.
  art.set->m_strFilter =
      step < 2 ? (std::string(spalte[step]) + " < " + DatumEscape(PlusTage(heute, 1))).c_str() : "";
  bool geoeffnet;
  if (!Abfragen(*art.set, geoeffnet)) return false;
  const bool hat = HatZeile(*art.set);
  if (list && step == 0) {
    // Step 0 starts a kind's list and counts; steps 1 and 2 add to the same list.
    kontaktZaehler[0] = kontaktZaehler[1] = kontaktZaehler[2] = 0;
    Platzhalter(list, owner);
  }

  bool faellig = false;
  if (step < 2) {
    faellig = hat;
    if (list)
      for (bool weiter = hat; weiter && !art.set->IsEOF(); weiter = art.set->FetchNext(1) != FALSE) {
        list->AddElement(KontaktZeile(art.set, istSteuerberater, art.set == interessenten, step).c_str());
        ++kontaktZaehler[step];
      }
  } else {
    // A reference to the bound field, so it shows the new row's date after each fetch.
    const QlbDate& geburtstag = static_cast<KontaktSet*>(art.set)->m_Geburtstag;
    for (bool weiter = hat; weiter && !art.set->IsEOF(); weiter = art.set->FetchNext(1) != FALSE) {
      if (geburtstag.day != heute.day || geburtstag.month != heute.month) continue;
      // Without a list one birthday today settles the answer.
      if (!list) {
        faellig = true;
        break;
      }
      list->AddElement(KontaktZeile(art.set, false, art.set == interessenten, step).c_str());
      ++kontaktZaehler[2];
    }
    if (list) faellig = kontaktZaehler[2] != 0;
  }

  // The list appears once, after the kind's last step: for the tax adviser that is step 0, and
  // only if something is due; for the others step 2, even when all three counts are 0.
  if (list && ((step == 2 && !istSteuerberater) || (step == 0 && istSteuerberater && faellig)))
    Zeigen(list, owner, art.text,
           Format(Qlb_ModMsgGet(art.text + 1), static_cast<int>(kontaktZaehler[0]), static_cast<int>(kontaktZaehler[1]),
                  static_cast<int>(kontaktZaehler[2])));
  if (geoeffnet) art.set->Close();
  return faellig;
}

namespace {

// The row of a due kind: its text in column 1, its module in column 4.
void Zeile(CSpreadSheet& grid, long zeile, long text, long modul) {
  Qlb_SprdSetString(grid, zeile, 1, Qlb_ModMsgGet(text));
  Qlb_SprdSetLong(grid, zeile, 4, modul);
}

}  // namespace

bool CheckAll(CSpreadSheet* grid, StapelSet* stapel, RESet* rechnung, LagerSet* lager, SachkSet* budget,
              KuKonSet* kunden, LiKonSet* lieferanten, IKonSet* interessenten, StKonSet* steuerberater, HWND owner,
              QlbListPop* list) {
  // A grid together with a list means the details of one kind; then the active row is rewritten
  // and the grid keeps its size.
  const bool detail = grid && list;
  const long aktiv = grid ? grid->GetActiveRow() : 0;
  const long zeilenVorher = grid ? grid->GetMaxRows() : 0;
  long zeilen = 0;
  bool faellig = false;

  // A due kind takes the next row of the grid, or in detail mode the row
  // whose button was pressed.
  auto neueZeile = [&]() {
    ++zeilen;
    if (detail) return aktiv;
    // Grows the grid before a row past its end is written; surplus rows are cut after all checks.
    if (grid && grid->GetMaxRows() < zeilen) grid->SetMaxRows(zeilen);
    return zeilen;
  };

  struct Buchhaltung {
    bool given;
    long text;
    long modul;
  };
  // The order must match the index choice in the loop below, or a kind would get another's text
  // and module.
  const Buchhaltung buchhaltung[4] = {{stapel != nullptr, MSG_STAPEL, KIV_MODUL_UNGEBUCHT},
                                      {rechnung != nullptr, MSG_RECHNUNG, KIV_MODUL_OP_LIEFERANTEN},
                                      {lager != nullptr, MSG_LAGER, KIV_MODUL_ARTIKEL},
                                      {budget != nullptr, MSG_BUDGET, KIV_MODUL_SACHKONTEN}};
  for (int i = 0; i < 4; ++i) {
    if (!buchhaltung[i].given) continue;
    const bool hier = i == 0   ? CheckStapel(stapel, owner, list)
                      : i == 1 ? CheckRechnung(rechnung, owner, list)
                      : i == 2 ? CheckLager(lager, owner, list)
                               : CheckBudget(budget, owner, list);
    if (!hier) continue;
    faellig = true;
    if (grid) Zeile(*grid, neueZeile(), buchhaltung[i].text, buchhaltung[i].modul);
  }

  if (kunden || lieferanten || interessenten || steuerberater) {
    struct Kontakte {
      KuKonSet* ku;
      LiKonSet* li;
      IKonSet* in;
      StKonSet* st;
      long text;
      long modul;
    };
    // Each entry carries one recordset at most, which makes the choice in CheckKontakt
    // unambiguous.
    const Kontakte arten[4] = {{kunden, nullptr, nullptr, nullptr, MSG_KUNDEN, KIV_MODUL_KUNDEN},
                               {nullptr, lieferanten, nullptr, nullptr, MSG_LIEFERANTEN, KIV_MODUL_LIEFERANTEN},
                               {nullptr, nullptr, interessenten, nullptr, MSG_INTERESSENTEN, KIV_MODUL_INTERESSENTEN},
                               {nullptr, nullptr, nullptr, steuerberater, MSG_STEUERBERATER, KIV_MODUL_FIRMA}};
    for (const Kontakte& art : arten) {
      if (!art.ku && !art.li && !art.in && !art.st) continue;
      // One row serves all three steps of a kind and is taken at the first due step: customers
      // with a due contact and a birthday fill the same row twice.
      long zeile = 0;
      for (int step = 0; step < 3; ++step) {
        // The steps go on after a hit, because the detail list needs all the counts and is shown
        // in the last one.
        if (!CheckKontakt(art.ku, art.li, art.in, art.st, step, owner, list)) continue;
        faellig = true;
        if (!grid) continue;
        if (!zeile) zeile = neueZeile();
        Zeile(*grid, zeile, art.text, art.modul);
      }
    }
  }

  // Fits the grid to the result: with 5 rows before and 3 kinds due it shrinks to 3, with nothing
  // due to 0.
  if (grid && !detail && zeilen != zeilenVorher) grid->SetMaxRows(zeilen);
  return faellig;
}

bool CheckSilent() {
  // The recordsets live for this call alone. Null pointers tell CheckAll which kinds to skip, so
  // the contact tables are not queried once an accounting item is due.
  ReminderSets s;
  bool faellig = CheckAll(nullptr, &s.stapel, &s.rechnung, &s.lager, &s.budget, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr);
  if (!faellig)
    faellig = CheckAll(nullptr, nullptr, nullptr, nullptr, nullptr, &s.kunden, &s.lieferanten, &s.interessenten,
                       &s.steuerberater, nullptr, nullptr);
  return faellig;
}
