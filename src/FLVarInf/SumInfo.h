#pragma once
// A sum the print jobs keep: of a form line's column or of a table column.
#include "win_types.h"

struct SUM_INFO {
  char name[44];
  char* expression;  // heap text of a variable sum, freed with the table
  int index;         // the summed VAR_INFO; -1 for column sums
  double sum;
  bool usedAsVariable;
  bool usedAsField;
};
