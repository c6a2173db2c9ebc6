// The document kinds and letters of the join files, and the extensions of
// layout files derived from them.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "JoinInfo.h"
#include "PSel.h"
#include "QuelbRtl.h"
#include "StaticHiLo.h"

// The table is a function static, so it exists before any other static object can ask for it. It
// starts zeroed, which makes its first row the end row: searches find nothing until the letters
// and kinds are loaded.
PSelLetters& PSelTables() {
  static PSelLetters tables{};
  return tables;
}

void FLSelInternalError(const char* source, int line, const char* text, const char* second) {
  Qlb__MsgErr(source, line, text, second, 0);
}

// A code of three characters is compared without its first one, so with a row "RE" both "RE" and
// "FRE" give that row's kind. Null and unmatched codes give 0, the value that also ends the table.
QLB_FLP_BELEGART PSelKindOfCode(const char* code) {
  if (!code) return 0;
  const char* bare = std::strlen(code) == 3 ? code + 1 : code;
  for (const PSelKindRow* row = PSelTables().kinds; row->kind; ++row)
    if (std::strcmp(row->ext, bare) == 0) return row->kind;
  return 0;
}

int32_t PSelSearchIdOfKind(QLB_FLP_BELEGART kind) {
  for (const PSelKindRow* row = PSelTables().kinds; row->kind; ++row)
    if (row->kind == kind) return row->searchId;
  return 0;
}

bool PSelExtOfKind(char (*out)[10], QLB_FLP_BELEGART kind) {
  for (const PSelKindRow* row = PSelTables().kinds; row->kind; ++row)
    if (row->kind == kind) {
      std::snprintf(*out, sizeof *out, "%s", row->ext);
      return true;
    }
  return false;
}

bool PSelListExt(char (*out)[10], int32_t joinId) {
  if (joinId == 0) return false;
  char printer[10], sketch[10];
  return PSelMakeExtensions(JOBTYPE_LIST, joinId, 0, *out, printer, sketch);
}

// An extension that starts with a digit is read as a positive id, otherwise the number behind the
// first character is negated: "012" gives 12, "L12" gives -12. Null, empty and non-numeric
// extensions give 0.
int32_t PSelJoinIdOfExt(const char* ext) {
  if (!ext || !*ext) return 0;
  if (std::isdigit(static_cast<unsigned char>(ext[0]))) return static_cast<int32_t>(std::atol(ext));
  return -static_cast<int32_t>(std::atol(ext + 1));
}

// The three buffers must hold 10 characters each. With both kind and joinId 0, layoutExt is input
// as well: two characters there get the layout letter in front, and other text is kept.
bool PSelMakeExtensions(int projectType, int32_t joinId, QLB_FLP_BELEGART kind, char* layoutExt, char* printerExt,
                        char* sketchExt) {
  PSelLetters& t = PSelTables();
  char* letters = projectType == JOBTYPE_FORM ? t.form : projectType == JOBTYPE_LIST ? t.list : nullptr;
  if (!letters) {
    FLSelInternalError("FLSel\\PSelExt", 257, "#Interner Fehler: Etiketten werden nicht unterstützt.");
    return false;
  }
  // The letters are loaded on first need; an empty first letter means not loaded yet. The second
  // test is the one that detects a failed load.
  if (!letters[0]) PSelLoadLetters();
  if (!letters[0]) {
    FLSelInternalError("FLSel\\JoinInfo", 371, "#Interner Fehler: Die Dateierweiterungen sind nicht definiert.");
    return false;
  }
  if (kind) {
    char ext[10];
    if (!PSelExtOfKind(&ext, kind)) {
      FLSelInternalError("FLSel\\PSelExt", 170, "#Interner Fehler: Die Belegart steht nicht in der Tabelle.");
      Qlb_ModMsg("iInfo:\n\n<belegart> = %d, L_belartInfo[0].ext = '%s'", kind, t.kinds[0].ext);
      return false;
    }
    // With the letter "F", a two-character entry "RE" becomes "FRE", while a longer entry "XRE"
    // has its first character replaced and also gives "FRE".
    if (std::strlen(ext) == 2) std::snprintf(layoutExt, 10, "%c%s", letters[0], ext);
    else {
      std::snprintf(layoutExt, 10, "%s", ext);
      layoutExt[0] = letters[0];
    }
  } else if (joinId) {
    // Only negative ids carry the letter: with "L", -7 gives "L07", while 7 gives "007".
    int16_t id = static_cast<int16_t>(joinId);
    if (id < 0) std::snprintf(layoutExt, 10, "%c%02hd", letters[0], static_cast<short>(-id));
    else std::snprintf(layoutExt, 10, "%03hd", static_cast<short>(id));
  } else if (std::strlen(layoutExt) == 2) {
    char ext[10];
    // Built in a second buffer because snprintf must not read from the text it is writing.
    std::snprintf(ext, sizeof ext, "%c%s", letters[0], layoutExt);
    std::memcpy(layoutExt, ext, sizeof ext);
  }
  std::snprintf(printerExt, 10, "%s", layoutExt);
  std::snprintf(sketchExt, 10, "%s", layoutExt);
  if (printerExt[0]) printerExt[0] = letters[1];
  if (sketchExt[0]) sketchExt[0] = letters[2];
  return true;
}

// Runs GetConfig on a temporary entry for the form key and then the list key, stopping at the
// first failure. True says only that the entry could be allocated, so callers look at the letters
// themselves.
bool PSelLoadLetters() {
  std::unique_ptr<JoinInfo> probe(new (std::nothrow) JoinInfo(""));
  if (!probe) {
    FLSelInternalError("FLSel\\PSelExt", 348, "#Interner Fehler: kein Speicher für die Dateierweiterungen.");
    return false;
  }
  for (int key : {12, 11}) {
    const FLSelEntry& row = FLSelEntryOf(key);
    probe->projectType = row.projectType;
    probe->SetFile(row.joinFile, QlbIni::kJoinFile);
    if (!probe->GetConfig()) break;
  }
  return true;
}
