#pragma once
// An object of a project file as the list print draws it itself: the group
// header "Gruppenkopf" and footer "Gruppenfuß", with up to five text lines.
#include "Gdi.h"

struct OBJ_LINE {
  char text[1024];  // the line's expression
  LOGFONTA font;
  int pointSize;
  int align;  // 0 left, 2 right, 6 centred
};

struct OBJ_INFO {
  int left, top, right, bottom;  // project units divided by the conversion factor
  OBJ_LINE lines[5];
  int lineCount;
  bool found;
};

bool ReadProjectObject(const char* file, const char* name, OBJ_INFO* object, int factor);
