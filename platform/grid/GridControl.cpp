/*
 * Registers the grid's window class first and then its script steps.
 */
#include "GridControl.h"

#include "SpreadWindow.h"

namespace kiv::spread {

void registerGridControl() {
  registerGridWindowClass();
  registerGridScriptSteps();
}

}  // namespace kiv::spread
