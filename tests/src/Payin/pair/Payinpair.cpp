// A module for the payroll import's tests: it opens two import windows, as a
// person does who starts the import a second time while the first is open.
#include "AppServices.h"
#include "win_types.h"

extern "C" KIV_EXPORT int Quelb_Kiv6_Invoke() {
  Qlb_AppModLoad(10098, 0, 0, false);
  Qlb_AppModLoad(10098, 0, 0, false);
  return 0;
}
