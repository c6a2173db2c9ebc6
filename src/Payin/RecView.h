#pragma once
// The payroll import window's view: the lines of the booking file in a
// grid, the counters of valid and rejected lines, the tools test, import
// and help. Each window has its own message handle and its own closed flag.
#include <cstdint>
#include <string>

#include "BuchungsDatei.h"
#include "CSpreadSheet.h"
#include "EventSink.h"
#include "MessageStore.h"
#include "QlbTabRecView.h"
#include "QuelbEd.h"

class RecSet;
struct Lohnbuchung;

class RecView : public QlbTabRecView {
  DECLARE_DYNCREATE(RecView)
 public:
  RecView();
  ~RecView() override;
  void OnInitialUpdate() override;
  BOOL OnTool(UINT toolId) override;
  // Asked when a person closes the window: while a test or an import runs it
  // only notes the wish; the work stops at its next line and closes the window.
  bool SchliessenErlaubt();

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDestroy();
  void OnEditMode(long col, long row, short mode, BOOL changeMade);
  void OnRightClick(short clickType, long col, long row, long x, long y);

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 private:
  // Marks the view at work for as long as it lives.
  struct Arbeit {
    explicit Arbeit(bool& flag) : flag_(flag) { flag_ = true; }
    ~Arbeit() { flag_ = false; }
    bool& flag_;
  };
  // A box of the window's own set: a message number or an inline text.
  template <typename... A>
  QLB_RESP Meldung(intptr_t nachricht, const A&... werte);
  std::string Text(long nummer);
  RecSet& Primanota();

  bool DateiFinden();
  bool Pruefen();
  bool Importieren();
  // The file's lines with the grid's corrections; false (reported) when a
  // row cannot be written into its line.
  bool MitKorrekturen(const DateiZeilen& zeilen, DateiZeilen& korrigiert);
  void Zurueckschreiben();
  bool Ersetzen(const DateiZeilen& zeilen);
  void ZeileZeigen(long row, const Lohnbuchung& buchung, bool abgewiesen, const char* waehrung);
  void ZaehlerZeigen();
  void Beschriftung(bool nachPruefen);
  void KontoZeigen(long col, long row);

  CSpreadSheet m_Spread;
  QuelbEd m_Gueltig;
  QuelbEd m_Fehlerhaft;
  QLB_MSG m_hMsg = nullptr;
  std::string m_Datei, m_Temp;
  bool m_bDateiGefunden = false;
  std::string m_Label11, m_Label12, m_LabelGueltig, m_LabelFehlerhaft;
  long m_lGueltig = 0, m_lFehlerhaft = 0;
  bool m_bFensterZu = false;
  bool m_bArbeitet = false;
  // The rows are the file's lines in order (after a test), not the lines an
  // import booked: only then are edits written into the file.
  bool m_bZeilenDerDatei = false;
};

template <typename... A>
QLB_RESP RecView::Meldung(intptr_t nachricht, const A&... werte) {
  return Qlb__Msg(m_hMsg, nachricht, kiv::messageArgs(werte...), 0, QLB_MSG_DEFINED);
}
