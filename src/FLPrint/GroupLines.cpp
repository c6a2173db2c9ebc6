// The group header and footer the list job draws itself when the engine asks.
#include <cstring>
#include <string>

#include "PrintJob.h"
#include "ReportEngine.h"
#include "StaticHiLo.h"

// Answers 1 if the object does not fit and 2 if it is done, skipped or aborted. The engine learns
// the height used from paintRect.bottom.
long PrintJob::GroupingCallback(bool isHeader, scLlGroup* group) {
  const OBJ_INFO& object = isHeader ? header : footer;
  if (!object.found) {
    // An object that was not found takes up no height.
    group->paintRect.bottom = group->paintRect.top - 1;
    return 2;
  }
  int top = group->paintRect.top;
  int h = object.bottom - object.top;
  // Only a header also needs the space to be kept free after it. With top 100, height 40 and
  // keepFree 200 it needs 340, a footer just 140.
  int need = top + h + (isHeader ? group->keepFree : 0);
  if (group->paintRect.bottom < need) return 1;
  group->paintRect.bottom = top + h;
  // Without draw only the height is wanted, and it is set by now.
  if (!group->draw) return 2;
  int y = top;
  int x = 0;
  for (int i = 0; i < object.lineCount; ++i) {
    const OBJ_LINE& line = object.lines[i];
    if (HLLEXPR e = LlExprParseA(job, line.text, true)) {
      LlExprEvaluate(job, e, exprResult, sizeof exprResult);
      LlExprFree(job, e);
    } else {
      // If the user goes on, the error text is printed in place of the value.
      LlExprErrorA(job, exprResult, sizeof exprResult);
      if (Qlb_ModMsg("?ynInterner Fehler: \"%s\". Abbrechen?", exprResult) == QLB_RESP_YES) {
        PrintAbort();
        return 2;
      }
    }
    SIZE window{}, viewport{};
    GetWindowExtEx(group->refDC, &window);
    GetViewportExtEx(group->refDC, &viewport);
    LOGFONTA font = line.font;
    double scale = viewport.cy ? static_cast<double>(window.cy) / viewport.cy : 1.0;
    // 12 points at 600 dpi give 100 pixels, at a scale of 0.5 a height of -50. The minus asks for
    // character height.
    font.lfHeight = static_cast<LONG>(-MulDiv(line.pointSize, GetDeviceCaps(group->refDC, LOGPIXELSY), 72) * scale);
    if (!font.lfFaceName[0]) std::strcpy(font.lfFaceName, "Liberation Sans");
    RECT clip{object.left, y, object.right, group->paintRect.bottom};
    HFONT f = CreateFontIndirectA(&font);
    SelectObject(group->refDC, f);
    SelectObject(group->paintDC, f);
    SetTextAlign(group->paintDC, static_cast<UINT>(line.align));
    // The values 0, 2 and 6 are left, right and centre; x has to match the alignment.
    if (line.align == 0) x = object.left + 1;
    else if (line.align == 2) x = object.right - 1;
    else if (line.align == 6) x = (object.left + object.right) / 2;
    std::string text = exprResult;
    ExtTextOutA(group->paintDC, x, y + 1, ETO_CLIPPED, &clip, text.c_str(), static_cast<UINT>(text.size()), nullptr);
    // A space is measured instead, so an empty line keeps its height.
    if (text.empty()) text = " ";
    SIZE size{};
    GetTextExtentPoint32A(group->refDC, text.c_str(), static_cast<int>(text.size()), &size);
    y += size.cy;
    // Both contexts need another font before this one may be deleted.
    LlPrintSelectFont(job, group->paintDC);
    LlPrintSelectFont(job, group->refDC);
    DeleteObject(f);
  }
  return 2;
}
