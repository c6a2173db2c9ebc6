#pragma once
// The runtime's second base of a dialog that also serves as a view. The
// dialogs that carry it call nothing of it.

class QlbViewBase {
 public:
  virtual ~QlbViewBase() = default;
};
