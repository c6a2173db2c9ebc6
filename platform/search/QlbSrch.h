#pragma once
// The search library: a dialog that lists the rows of a table under the
// caller's condition and hands back the columns of the row the user picks.
#include "win_types.h"

// One column the search fills from the chosen row.
struct QLB_SRCH_FIELD {
  const char* column = nullptr;  // letters, digits and '_'; null ends the record
  long value = 0;                // set when Qlb_Search returns TRUE
};

// What the caller wants back: the number first, then the year when asked.
struct QLB_SRCH_RESULT {
  QLB_SRCH_FIELD field[2];
};

// kind: what is searched (12: documents); searchId: the section of the
// search file Suche.ini whose `Spalten=` names the columns shown beside the
// result columns; table: the table or view read; filter: a condition the
// caller built (its values quoted by the one quoting helper) or null;
// groupText, texts and keys are taken and not used: no caller of this
// system passes them. The rows are listed in the order of the result
// columns, at most kSearchRows of them. TRUE when the user chose a row with
// OK; Abbrechen, an empty list or a failed read leaves the record as it was.
BOOL Qlb_Search(int kind, int searchId, const char* table, const char* filter, const char* groupText,
                const char* const* texts, QLB_SRCH_RESULT* result, const char* const* keys);

inline constexpr int kSearchRows = 1000;

// The dialog and its controls.
inline constexpr int IDD_QLB_SEARCH = 64300;
inline constexpr int IDC_SRCH_NUMMER = 101;  // typing a number selects the first line that begins with it
inline constexpr int IDC_SRCH_LISTE = 100;
inline constexpr int IDC_SRCH_HINWEIS = 102;
