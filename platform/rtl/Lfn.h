#pragma once
// File names: the program folder, joining folder, name and extension, and a
// path as it is shown in a message. Paths use '/'; a '\' in a name coming
// from an old settings file is taken as a separator too.
#include <string>

#include "win_types.h"

// The program folder, ending in '/', into the buffer of size bytes. The
// instance names a library; all libraries live in the program folder.
char* Qlb_LfnProgDirName(char* buffer, unsigned size, const void* instance);

// folder + name, and the extension (with or without its dot) in place of the
// name's own when one is given. A name that is a full path keeps its folder.
// The result may be written over the folder argument; size defaults to the
// path buffers of the modules.
char* Qlb_LfnNameMake(char* out, const char* folder, const char* name, const char* ext, unsigned size = 260);

// The path as shown in a message; with a width above 0 a longer path becomes
// its first 3 characters, "..." and its last width - 6. The text lives in one
// of four rotating buffers.
const char* Qlb_LfnNameOut(const char* path, int width);

// The parts of a path: folder (ending in '/' when there is one), name without
// extension, extension without its dot; each into a buffer of 260 bytes, a
// null buffer is skipped.
void Qlb_LfnNameSplit(const char* path, char* folder, char* name, char* ext);
// The extension of the path's file name without its dot, inside the path;
// the terminator when there is none.
const char* Qlb_LfnNameExtS(const char* path);

// Whether the file exists: a full path as it stands, another name in the
// company folder, then in the program folder; names compare without regard
// to case. The path found goes into the buffer when one is given.
bool Qlb_LfnFileFind(const char* name, char* found = nullptr, unsigned size = 0);

// The folders matching the pattern (its last part may hold "*" and "?") in
// name order: the first into the buffer, the next ones by Qlb_LfnDirFindNext;
// false when there is none (more).
bool Qlb_LfnDirFindFirst(const char* pattern, char* found, unsigned size);
bool Qlb_LfnDirFindNext(char* found, unsigned size);

// Creates the folder and the folders above it; true when it exists after.
bool Qlb_LfnDirCreate(const char* folder);

// Makes the folder the process's current folder, in which bare names are
// opened; false when it is no folder. A run starts in the company folder.
bool Qlb_LfnDirSet(const char* folder);

// The file dialogs, through the desktop. `file` (260 bytes) holds the
// proposal, a name or a pattern such as "*.l13", with or without folder,
// and receives the full path chosen. The dialog opens in `folder`, else in
// the proposal's folder, else in the current folder; the filter is
// "text|pattern|..." as on Windows. False when the person cancels. The open
// dialog makes the chosen file's folder the current folder, as on Windows.
bool Qlb_LfnDlgOpen(char* file, const char* folder, HWND owner, const char* title, const char* filter);
bool Qlb_LfnDlgSave(char* file, const char* folder, HWND owner, const char* title, const char* filter);

namespace kiv {

// The program folder ending in '/': the host's, else $KIV_PROGRAM_DIR, else
// the folder of the running program.
std::string programFolder();

// The text shortened to at most width characters: head, "...", tail.
std::string shortenMiddle(const std::string& text, size_t width, size_t head = 3);

}  // namespace kiv
