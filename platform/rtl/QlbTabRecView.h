#pragma once
// The runtime's form view of a document window: a view on a dialog
// template, whose toolbar's tools reach the tool hook (QlbTabViewBase) and
// whose controls' events reach its event sink map, as in a dialog.
#include "CView.h"
#include "QlbTabViewBase.h"

class QlbTabRecView : public CFormView, public QlbTabViewBase {
  DECLARE_DYNAMIC(QlbTabRecView)
 public:
  void Close() override;

 protected:
  explicit QlbTabRecView(UINT templateId) : CFormView(templateId) {}
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

// Opens the application's help for a help context (command 1: the context's page).
void Qlb_AppHelp(long context, int command = 1);
