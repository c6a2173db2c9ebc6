/*
 * Supplies the runtime classes from which the template creates document and frame.
 */
#include "EntrylistDoc.h"

IMPLEMENT_DYNCREATE(EntrylistDoc, CDocument)
IMPLEMENT_DYNCREATE(ChildFrame, CMDIChildWnd)
