#pragma once
// The in-house runtime as the modules include it.
#include "AppServices.h"
#include "DateText.h"
#include "Heap.h"
#include "InternalError.h"
#include "Lfn.h"
#include "MessageStore.h"
#include "Money.h"
#include "NumberText.h"
#include "QlbDate.h"
#include "QlbIni.h"
#include "Today.h"
#include "Wildcard.h"
