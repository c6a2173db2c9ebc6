#include "ChartbaseText.h"

#include "ChartbaseTypes.h"
#include "QlbModMsg.h"
#include "QuelbRtl.h"
#include "Utf8.h"

void Chartbase_CopyText(char* dst, const char* src, int maxChars) {
  kiv::copyBounded(dst, CHARTBASE_TEXT(maxChars), kiv::utf8Head(src ? src : "", static_cast<size_t>(maxChars)));
}

// The text goes in as an argument, so a "%" of a driver's error text or of a
// caller's name is shown as it stands.
void Chartbase_ShowText(const std::string& text) { Qlb_ModMsg("%s", text.c_str()); }

void Chartbase_ShowMsg(long id) { Qlb_ModMsg(id); }

std::string Chartbase_MsgText(long id) {
  const char* text = Qlb_AppMsgLoad(id);
  return text ? text : "";
}

void Chartbase_InternalError(int code, int line) { Qlb__InternalError(true, code, "LIB\\Chartbase\\Chartbase", line); }
