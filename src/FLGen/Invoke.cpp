// The designer worker (modules 1009 and 1010): Formpick's selection starts
// it with the chosen entry and the run's title.
#include <cstdint>

#include "CWinApp.h"
#include "DesignerDoc.h"
#include "DesignerJob.h"
#include "QlbMultiDocTemplate.h"
#include "QuelbRtl.h"
#include "Resources.h"
#include "StaticHiLo.h"

namespace {

constexpr long kMsgNoLabels = 34000;
constexpr UINT kFormTemplate = 10;
constexpr UINT kListTemplate = 9;

// The templates of both kinds, made on first use and kept for the process.
QlbMultiDocTemplate* templates[2] = {};

int runDesigner(intptr_t launch, const char* title) {
  if (launch <= 0xFFFF) {
    Qlb__InternalError(true, 1, "FLGen\\Invoke", 98);
    return 0;
  }
  auto* entry = reinterpret_cast<JoinInfo*>(launch);
  int kind;
  if (entry->IsJobForm()) kind = 0;
  else if (entry->IsJobList()) kind = 1;
  else {
    Qlb_ModMsg(kMsgNoLabels);
    return 0;
  }
  QlbMultiDocTemplate*& docTemplate = templates[kind];
  if (!docTemplate) {
    new CDynLinkLibrary(FormdesignDLL);
    docTemplate = new QlbMultiDocTemplate(kind == 0 ? kFormTemplate : kListTemplate, RUNTIME_CLASS(DesignerDoc),
                                          RUNTIME_CLASS(ChildFrame), RUNTIME_CLASS(RecView));
    AfxGetApp()->AddDocTemplate(docTemplate);
  }
  CDocument* document = docTemplate->OpenDocumentFile(nullptr);
  if (!document || document->views().empty()) return 0;
  CFrameWnd* frame = document->views().front()->GetParentFrame();
  if (!frame) return 0;
  delete new DesignerJob(*entry, frame->GetSafeHwnd(), title);
  return 0;
}

}  // namespace

extern "C" {
KIV_EXPORT int Quelb_FG_Invoke(intptr_t entry, const char* title) { return runDesigner(entry, title); }
KIV_EXPORT int Quelb_LG_Invoke(intptr_t entry, const char* title) { return runDesigner(entry, title); }
}
