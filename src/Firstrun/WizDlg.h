#pragma once
// The five steps of the start wizard: each page holds picture buttons that
// ask the host to start a set-up module and show a tick beside the button
// once it was started. The ticks a page showed come back when the user
// returns to the page; they go with the wizard.
#include <memory>
#include <set>
#include <vector>

#include "CBitmapButton.h"
#include "QlbWizard.h"

class Firstrun;

// A start button of a page: the module it starts and the tick beside it.
struct WizStart {
  int button;
  long module;
  int tick;
};

class WizDlg : public QlbWizDlg {
  DECLARE_DYNAMIC(WizDlg)
 public:
  WizDlg(UINT dialogId, std::vector<WizStart> starts);

  // Starts the module through the host, or with post the host's command
  // module + 10000 goes to the application's main window; the tick is shown
  // when the start or the post happened.
  void Launch(long moduleId, int tickId, bool post);

  Firstrun* m_pFirstrun = nullptr;

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  virtual void OnStart(const WizStart& start) { Launch(start.module, start.tick, false); }

 private:
  std::vector<WizStart> starts_;
  std::vector<std::unique_ptr<CBitmapButton>> buttons_;
  std::set<int> ticks_;
};

class WizDlgFirma : public WizDlg {
 public:
  WizDlgFirma();
};

class WizDlgKonst : public WizDlg {
 public:
  WizDlgKonst();
};

class WizDlgStammd : public WizDlg {
 public:
  WizDlgStammd();
};

class WizDlgKonten : public WizDlg {
 public:
  WizDlgKonten();
};

// The last step: the user administration where the product has one (the
// variant flag), else the host's password entry.
class WizDlgBenutzer : public WizDlg {
 public:
  WizDlgBenutzer();

 protected:
  BOOL OnInitDialog() override;
  void OnStart(const WizStart& start) override;
};
