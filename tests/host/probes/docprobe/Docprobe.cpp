// A window module for the host tests: its entry hands the host one document
// template; each window has an edit field and a toolbar whose tools close
// the window (101), open a second window of the module (102, which then
// disables itself) and ask for help (103). What reaches the view is written
// into the transcript as "probe" lines.
#include <cstdint>
#include <string>

#include "AppServices.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CWinApp.h"
#include "QlbMultiDocTemplate.h"
#include "QlbTabRecView.h"
#include "ResourceChain.h"
#include "Toolbar.h"
#include "Transcript.h"

namespace {

constexpr int kView = 9020;
constexpr int kModule = 90020;

kiv::ResourceModule resources("Docprobe", [] {
  using namespace kiv::dlg;
  return std::vector<kiv::DialogTemplate>{
      {kView, "Fenstersonde", {0, 0, 200, 80},
       {control(kiv::toolbar::kToolbarClass, 29998, "", {0, 0, 200, 14}).withData("101=Schließen\n102=Noch eins\n103=Hilfe"),
        edit(1001, {10, 30, 100, 12})}}};
});

void probe(std::initializer_list<kiv::TranscriptField> fields) { kiv::Transcript::instance().record("probe", fields); }

int windowCount = 0;

}  // namespace

class ProbeDoc : public CDocument {
  DECLARE_DYNCREATE(ProbeDoc)
};
IMPLEMENT_DYNCREATE(ProbeDoc, CDocument)

class ProbeFrame : public CMDIChildWnd {
  DECLARE_DYNCREATE(ProbeFrame)
};
IMPLEMENT_DYNCREATE(ProbeFrame, CMDIChildWnd)

class ProbeView : public QlbTabRecView {
  DECLARE_DYNCREATE(ProbeView)
 public:
  ProbeView() : QlbTabRecView(kView), number_(++windowCount) {}
  ~ProbeView() override { probe({{"view-gone", std::to_string(number_)}}); }

  void OnInitialUpdate() override {
    QlbTabRecView::OnInitialUpdate();
    SetDlgItemText(1001, ("Fenster " + std::to_string(number_)).c_str());
    probe({{"view", std::to_string(number_)}, {"title", std::string(static_cast<LPCTSTR>(GetDocument()->GetTitle()))}});
  }

  BOOL OnTool(UINT toolId) override {
    probe({{"view", std::to_string(number_)}, {"tool", std::to_string(toolId)}});
    switch (toolId) {
      case 101: Close(); return TRUE;
      case 102:
        static_cast<CToolbarCtrl*>(GetDlgItem(29998))->EnableTool(102, FALSE);
        Qlb_AppModLoad(kModule, 0, 0, false);
        return TRUE;
      case 103: Qlb_AppHelp(kModule); return TRUE;
    }
    return FALSE;
  }

 private:
  int number_;
};
IMPLEMENT_DYNCREATE(ProbeView, QlbTabRecView)

extern "C" KIV_EXPORT intptr_t Quelb_Kiv6_Invoke() {
  static QlbMultiDocTemplate* docTemplate = nullptr;
  if (!docTemplate) {
    docTemplate = new QlbMultiDocTemplate(kModule, RUNTIME_CLASS(ProbeDoc), RUNTIME_CLASS(ProbeFrame),
                                          RUNTIME_CLASS(ProbeView));
    AfxGetApp()->AddDocTemplate(docTemplate);
  }
  return reinterpret_cast<intptr_t>(docTemplate);
}
