/*
 * Supplies the MFC runtime class data for creating both classes dynamically.
 */
#include "Doc.h"

IMPLEMENT_DYNCREATE(Doc, CDocument)
IMPLEMENT_DYNCREATE(ChildFrame, CMDIChildWnd)
