#pragma once
// The due-item checks of the reminder, in their fixed order: standing
// transfers, purchase invoices, stock, budgets, then the contacts of
// customers, suppliers, prospects and the tax adviser. CheckAll serves three
// callers: silent (no grid, no list: only whether anything is due), the
// grid of a tab (one row per due kind) and the details of one kind (a grid
// and a list, one recordset given). The checks only read.
#include "CSpreadSheet.h"
#include "QlbListPop.h"
#include "Sets.h"

// The applications that handle the kinds, in column 4 of the grid.
enum : long {
  KIV_MODUL_REMINDER = 11002,
  KIV_MODUL_UNGEBUCHT = 10057,
  KIV_MODUL_OP_LIEFERANTEN = 10063,
  KIV_MODUL_KUNDEN = 10101,
  KIV_MODUL_LIEFERANTEN = 10102,
  KIV_MODUL_ARTIKEL = 10103,
  KIV_MODUL_SACHKONTEN = 10104,
  KIV_MODUL_FIRMA = 10106,
  KIV_MODUL_INTERESSENTEN = 10107,
};

bool CheckAll(CSpreadSheet* grid, StapelSet* stapel, RESet* rechnung, LagerSet* lager, SachkSet* budget,
              KuKonSet* kunden, LiKonSet* lieferanten, IKonSet* interessenten, StKonSet* steuerberater, HWND owner,
              QlbListPop* list);

bool CheckStapel(StapelSet* set, HWND owner, QlbListPop* list);
bool CheckRechnung(RESet* set, HWND owner, QlbListPop* list);
bool CheckLager(LagerSet* set, HWND owner, QlbListPop* list);
bool CheckBudget(SachkSet* set, HWND owner, QlbListPop* list);
// Exactly one of the four recordsets is given; the step is 0 (next
// contact), 1 (resubmission) or 2 (birthday).
bool CheckKontakt(KuKonSet* kunden, LiKonSet* lieferanten, IKonSet* interessenten, StKonSet* steuerberater, int step,
                  HWND owner, QlbListPop* list);

// The host's start-up question: is anything due? The contacts are only
// looked at when no accounting item is.
bool CheckSilent();
