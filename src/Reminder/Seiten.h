#pragma once
// The two tab pages of the reminder window: "Buchhaltung" (transfers,
// purchase invoices, stock, budgets) and "Termine" (the contacts). Each
// page's grid holds one row per due kind and is refilled by the page's own
// timer every ten seconds; a row's "Details" shows the lines of its kind,
// its "Starten" starts the module that handles the kind.
#include "CSpreadSheet.h"
#include "EventSink.h"
#include "QlbListPop.h"
#include "QlbTab.h"
#include "Sets.h"

class RecView;

class ReminderSeite : public QlbTabDlg {
 public:
  void SetView(RecView* view) { m_pView = view; }
  CSpreadSheet& Grid() { return m_Spread; }

 protected:
  ReminderSeite(UINT dialogId, UINT_PTR timerId) : QlbTabDlg(dialogId), m_nTimer(timerId) {}

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnTimer(UINT_PTR id);
  void OnDestroy();
  BOOL OnButtonClicked(long col, long row, short buttonDown);

  // The page's check run: with module 0 the grid gets a row per due kind;
  // with a module id of the page, the details of that kind are shown.
  // True when something was due; false for a module of the other page.
  virtual bool Pruefen(long modul) = 0;
  // The page's first run found something due: it tells the view.
  virtual void Melden() = 0;

  CSpreadSheet m_Spread;
  QlbListPop m_List;
  RecView* m_pView = nullptr;

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 private:
  void Faerben();
  BOOL TimerStarten();

  UINT_PTR m_nTimer;
};

class DlgBuchhaltung : public ReminderSeite {
 public:
  DlgBuchhaltung();

 protected:
  bool Pruefen(long modul) override;
  void Melden() override;

 private:
  StapelSet m_Stapel;
  RESet m_Rechnung;
  LagerSet m_Lager;
  SachkSet m_Budget;
};

class DlgTermine : public ReminderSeite {
 public:
  DlgTermine();

 protected:
  bool Pruefen(long modul) override;
  void Melden() override;

 private:
  KuKonSet m_Kunden;
  LiKonSet m_Lieferanten;
  IKonSet m_Interessenten;
  StKonSet m_Steuerberater;
};
