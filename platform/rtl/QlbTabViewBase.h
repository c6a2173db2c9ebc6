#pragma once
// The runtime's tool interface of a document window's view: the tools of
// the window's toolbar reach the view's hook (OnTool), and the view closes
// its window through Close.
#include "win_types.h"

class QlbTabViewBase {
 public:
  virtual ~QlbTabViewBase() = default;

  // The view's own tools; true when the view handled the tool.
  virtual BOOL OnTool(UINT toolId) { return FALSE; }
  // Closes the document window the view is in.
  virtual void Close() = 0;
  void OnToolClose() { Close(); }
};
