#pragma once
// The volumes a module can write to. The first two entries of the list are
// the diskette drives A and B: folders named in the application settings
// (section "Laufwerke", keys "A" and "B"), such as a mounted diskette or USB
// stick; an entry is empty when its drive is not set. The mounted file
// systems of the machine follow.
enum : int {
  QLB_LFN_VOLENTRY = 260,  // bytes of one entry of the list
  QLB_VOL_NONE = 0,
  QLB_VOL_DISKETTE = 0x100,
  QLB_VOL_FIXED = 0x200,
};

// Fills up to maxEntries entries of QLB_LFN_VOLENTRY bytes each (folders
// ending in '/'); returns how many were filled. A drive whose folder does not
// fit an entry is told to the user (message 61010) and left empty, as if it
// were not set.
int Qlb_LfnVolList(char* list, int maxEntries);
// The kind of a volume-list entry: QLB_VOL_DISKETTE for a diskette drive
// that is set, QLB_VOL_FIXED for another volume, QLB_VOL_NONE for none.
int Qlb_LfnVolType(const char* entry);
// Whether the path lies on a volume of the list.
bool Qlb_LfnVolFind(const char* path);
// Whether the file fits into the free space of the volume's file system.
bool Qlb_LfnFileFitToVol(const char* file, const char* volume);
// The file's length in bytes, -1 when it cannot be read.
long Qlb_LfnFileLength(const char* file);
// The first file matching the pattern (its name part may hold "*" and "?",
// compared without regard to case), into found; false when there is none.
bool Qlb_LfnFileFindFirst(const char* pattern, char* found, unsigned size);
