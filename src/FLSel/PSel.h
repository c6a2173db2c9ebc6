#pragma once
// Formpick's own helpers: the document-kind table and letters of the join
// files, layout-file extensions, and the rows of its four selection keys.
#include <cstdint>

#include "FLSelTypes.h"

struct PSelKindRow {
  QLB_FLP_BELEGART kind;
  char ext[10];
  int32_t searchId;
};

inline constexpr int kPSelMaxKinds = 50;

// Loaded from the Config sections, shared by every entry of the process.
struct PSelLetters {
  char form[4];
  char list[4];
  PSelKindRow kinds[kPSelMaxKinds + 1];  // ended by kind 0
};
PSelLetters& PSelTables();

QLB_FLP_BELEGART PSelKindOfCode(const char* code);
int32_t PSelSearchIdOfKind(QLB_FLP_BELEGART kind);
bool PSelExtOfKind(char (*out)[10], QLB_FLP_BELEGART kind);
bool PSelListExt(char (*out)[10], int32_t joinId);
int32_t PSelJoinIdOfExt(const char* ext);
bool PSelMakeExtensions(int projectType, int32_t joinId, QLB_FLP_BELEGART kind, char* layoutExt, char* printerExt,
                        char* sketchExt);
bool PSelLoadLetters();

// The selection keys: 9 list designer, 10 form designer, 11 print list, 12 print form.
struct SelectionState;
struct FLSelEntry {
  int key;
  int partnerKey;
  int dialogId;
  long titleMessage;  // 0 for a print row
  const char* joinFile;
  int projectType;
  SelectionState* state;
  bool designer() const { return titleMessage != 0; }
};
// The row of the key; an unknown key is an internal error and gives the end row (key 0).
const FLSelEntry& FLSelEntryOf(int key);

// Internal errors of Formpick: the report with its source and line.
void FLSelInternalError(const char* source, int line, const char* text, const char* second = nullptr);
