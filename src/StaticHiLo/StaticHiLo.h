#pragma once
// The module support library as a module includes it, with the runtime.
#include "QlbFile.h"
#include "QlbLongToStr.h"
#include "QlbModMsg.h"
#include "QlbStr.h"
#include "Qlb_Malloc.h"
#include "QuelbRtl.h"
