#pragma once
// The database library in one include.
#include "AppGetConnect.h"
#include "QlbDBColumnSet.h"
#include "QlbDBCountSet.h"
#include "QlbDBInfo.h"
#include "QlbDBRecSet.h"
#include "QlbDBTrans.h"
#include "RFX_Date.h"
#include "afxdb.h"
