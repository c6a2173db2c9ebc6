#pragma once
// Formpick as other deliverables use it: the join entries, the window
// helpers of the print and designer runs, the direct print interface.
#include "CWnd.h"
#include "FLSelTypes.h"
#include "JoinInfo.h"
#include "WinApi.h"

class CComboBox;

// The one print or designer job of the process. Claiming while a job is
// active says so, brings the run window to the front and gives false.
KIV_EXPORT bool FLSelSetActive(bool active, HWND window);
KIV_EXPORT bool FLSelIsActive();
// Sets the run window; returns the one before.
KIV_EXPORT HWND FLSelSetHwnd(HWND window);
// The first top-level window whose title begins with the prefix; null when none.
KIV_EXPORT HWND FLSelGetWindow(const char* titlePrefix);
KIV_EXPORT bool FLSelToForeGround(const char* titlePrefix);
// The parent of the last direct print call, handed out once.
KIV_EXPORT HWND FLSelGetParent();
// A hidden tool window; registers its class when `registered` says it is not yet or a procedure is given.
KIV_EXPORT HWND FLSelCreateDummyWindow(const char* title, bool* registered, const char* className, WNDPROC proc);

KIV_EXPORT IND_DEVICE FLSelDeviceToInd(QLB_FLP_DEVICE device, IND_DEVICE& index);
KIV_EXPORT QLB_FLP_DEVICE FLSelDeviceFromInd(QLB_FLP_DEVICE& device, IND_DEVICE index);
KIV_EXPORT void FLSelDeviceCBSetSel(CComboBox& box, QLB_FLP_DEVICE device);
KIV_EXPORT void FLSelDeviceCBGetSel(CComboBox& box, QLB_FLP_DEVICE& device);

// Direct print: the print worker runs before these return; true when it printed.
KIV_EXPORT bool Qlb_FLPrintList(CWnd* parent, const char* file, QLB_FLP_DEVICE device);
KIV_EXPORT bool Qlb_FLPrintList(CWnd* parent, long group, QLB_FLP_DEVICE device);
KIV_EXPORT bool Qlb_FLPrintForm(CWnd* parent, QLB_FLP_BELEGART kind, long from, long year, long to, const char* file,
                                QLB_FLP_DEVICE device);
KIV_EXPORT int Qlb_FLPrintListGetJoinID(const char* file);
KIV_EXPORT bool Qlb_FLPrintListSelFile(char (*file)[260], int joinId);
KIV_EXPORT bool Qlb_FLPrintFormSelFile(char (*file)[260], QLB_FLP_BELEGART kind);
KIV_EXPORT bool Qlb_FLPrintIsActive(bool show);
