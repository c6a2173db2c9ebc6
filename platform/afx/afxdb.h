#pragma once
// The class library's database classes in one include.
#include "CDBException.h"
#include "CDBVariant.h"
#include "CDatabase.h"
#include "CFieldExchange.h"
#include "CRecordset.h"
#include "SqlText.h"
