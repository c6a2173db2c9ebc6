/*
 * Makes the document and frame classes creatable at run time and lets the active RecView decide on
 * closing; a frame without one may close.
 */
#include "Doc.h"

#include "RecView.h"

IMPLEMENT_DYNCREATE(Doc, CDocument)
IMPLEMENT_DYNCREATE(ChildFrame, CMDIChildWnd)

BOOL Doc::CanCloseFrame(CFrameWnd* frame) {
  auto* view = dynamic_cast<RecView*>(frame->GetActiveView());
  return !view || view->SchliessenErlaubt();
}
