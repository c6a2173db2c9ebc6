#pragma once
// The report engine as the forms engine calls it: one job at a time per
// process, the variables, fields, sort orders and groupings a job defines,
// expressions over them, and the text project files of docs/report-engine.md.
// Results below 0 are the engine's error codes (LL_ERR_...).
#include <cstdint>

#include "gdi_types.h"
#include "win_types.h"

using HLLEXPR = void*;
// Engine messages to the job's callback: the message, its record, the user value (option 7).
using LL_NOTIFICATION = intptr_t (*)(unsigned message, intptr_t parameter, intptr_t user);

// Types of variables and fields; a definition without a type is text.
inline constexpr long LL_NUMERIC = 0x08000000;
inline constexpr long LL_DATE = 0x04000000;
inline constexpr long LL_TEXT = 0x10000000;
inline constexpr long LL_BOOLEAN = 0x02000000;

// Project types, and the flag of the file dialog that asks for an existing file.
inline constexpr int LL_PROJECT_LABEL = 1;
inline constexpr int LL_PROJECT_LIST = 2;
inline constexpr unsigned LL_FILE_ALSONEW = 0x8000;

// Options of LlSetOption: the user value handed to the callback.
inline constexpr int LL_OPTION_CALLBACKPARAMETER = 7;

enum : int {
  LL_ERR_BAD_JOBHANDLE = -1,
  LL_ERR_TASK_ACTIVE = -2,  // the designer (or the preview) once per job
  LL_ERR_BAD_OBJECTTYPE = -3,
  LL_ERR_NO_OBJECT = -10,
  LL_ERR_ONLY_ONE_JOB = -13,
  LL_ERR_PARAMETER = -18,
  LL_ERR_EXPRESSION = -19,
  LL_ERR_NO_PROJECT = -22,
  LL_ERR_BAD_EXPRESSION = -23,
  LL_ERR_BAD_PROJECTFILE = -24,
  LL_ERR_ONLY_ONE_TABLE = -34,
  LL_ERR_UNKNOWN_SORTORDER = -37,
  LL_ERR_USER_ABORTED = -99,
  LL_ERR_BUFFERTOOSMALL = -44,
};

int LlJobOpen(int language);
int LlJobClose(int job);
int LlSetDlgboxMode(unsigned mode);
int LlSetFileExtensionsA(int job, int projectType, const char* projectExt, const char* printerExt,
                         const char* sketchExt);
int LlSetDecimalCharA(int job, char decimalChar);
int LlSetOption(int job, int option, intptr_t value);
intptr_t LlGetOption(int job, int option);
int LlDesignerProhibitAction(int job, int action);
// Returns the callback set before (null when none).
LL_NOTIFICATION LlSetNotificationCallback(int job, LL_NOTIFICATION callback);
// The open dialog for a project file of the type (the job's extension),
// through the desktop; the file goes into the buffer. LL_ERR_USER_ABORTED
// when the person cancels.
int LlSelectFileDlgA(HWND parent, int language, unsigned projectType, char* file, unsigned size);

int LlDefineVariableStart(int job);
int LlDefineFieldStart(int job);
int LlDefineSortOrderStart(int job);
int LlDefineVariableA(int job, const char* name, const char* contents);
int LlDefineVariableExtA(int job, const char* name, const char* contents, long type, void* reserved);
int LlDefineFieldA(int job, const char* name, const char* contents);
int LlDefineFieldExtA(int job, const char* name, const char* contents, long type, void* reserved);
int LlDefineSortOrderA(int job, const char* name, const char* title);
// A grouping of the sort order.
int LlDefineGroupingA(int job, const char* sortOrder, const char* name, const char* title);

// Null when the text does not parse; LlExprErrorA then tells why. With
// `fields` the expression may name fields as well as variables.
HLLEXPR LlExprParseA(int job, const char* text, bool fields);
int LlExprErrorA(int job, char* buffer, unsigned size);
// The value as text: numbers plainly with a point, dates YYYY-MM-DD (empty
// for none), booleans True or False.
int LlExprEvaluate(int job, HLLEXPR expression, char* buffer, unsigned size);
void LlExprFree(int job, HLLEXPR expression);

// Printing. The project is read and checked against the job's definitions
// first (LL_ERR_NO_PROJECT, LL_ERR_BAD_PROJECTFILE, LL_ERR_BAD_EXPRESSION,
// LL_ERR_ONLY_ONE_TABLE, LL_ERR_UNKNOWN_SORTORDER, also written to the
// transcript as report-error). Flags: 0x100 the job's printer, 0x200 the
// preview file in the preview folder.
inline constexpr unsigned LL_BOXTYPE_PRINTER = 0x100;
inline constexpr unsigned LL_BOXTYPE_PREVIEW = 0x200;
inline constexpr int LL_WRN_REPEAT_DATA = -998;  // the line did not fit: a new page, and the same line again
int LlPrintWithBoxStartA(int job, unsigned projectType, const char* projectFile, unsigned flags, int boxType,
                         HWND parent, const char* title);
// Ends the page being filled (with the foot lines) and begins the next one.
int LlPrint(int job);
// The table's data line with the fields as defined now.
int LlPrintFields(int job);
int LlPrintEnd(int job, int reserved);
int LlPrintAbort(int job);
int LlPrintSetBoxTextA(int job, const char* text, int percent);
int LlPrintIsVariableUsed(int job, const char* name);
int LlPrintIsFieldUsed(int job, const char* name);
int LlPrintEnableObjectA(int job, const char* name, bool enable);
int LlPrintWillMatchFilter(int job);
int LlPrintGetSortOrderA(int job, char* buffer, unsigned size);
int LlPrintGetGroupingA(int job, char* buffer, unsigned size);
int LlPrintSetOption(int job, int option, intptr_t value);
intptr_t LlPrintGetOption(int job, int option);
int LlPrintGetPrinterInfoA(int job, char* name, unsigned nameSize, char* port, unsigned portSize);
int LlPrintOptionsDialogA(int job, HWND parent, const char* title);
int LlPrinterSetupA(int job, HWND parent, unsigned projectType, const char* projectFile);
// Characters the last LlPrintFields printed of the field (an empty name: of
// the column that went on over the page); -1 when it printed it whole.
int LlPrintGetFieldCharsPrintedA(int job, const char* object, const char* field);

// The record of a group header or footer handed to the callback (23, 24).
struct scLlGroup {
  HDC refDC;
  HDC paintDC;
  RECT paintRect;  // top down to the room of the foot lines; the callback writes the bottom back
  void* font;      // the engine's font (LlPrintSelectFont selects it again)
  int keepFree;    // a data line's height
  bool draw;       // false: measure only
};
int LlPrintBeginGroup(int job, intptr_t param, void* reserved);
int LlPrintEndGroup(int job, intptr_t param, void* reserved);
int LlPrintSelectFont(int job, HDC dc);

// The designer on a project file, until the person closes it: window 64202
// lists what the job defined and lets the file be edited as text and
// checked. A file that does not exist is first written as a starting layout.
int LlDefineLayoutA(int job, HWND parent, const char* title, unsigned projectType, const char* projectFile);

int LlPreviewSetTempPathA(int job, const char* path);
int LlPreviewDisplayA(int job, const char* projectFile, const char* path, HWND parent);
int LlPreviewDeleteFilesA(int job, const char* projectFile, const char* path);
