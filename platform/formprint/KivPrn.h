#pragma once
// The form printer as the modules include it: print jobs, forms and fields
// (docs/forms.md describes the form files).
#include "tDruFeld.h"
#include "tDruForm.h"
#include "tDruPrint.h"
#include "tDruStatic.h"
