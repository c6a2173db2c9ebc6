#include "QlbFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "Lfn.h"
#include "QlbModMsg.h"
#include "Utf8.h"

namespace {

// A path holds at most 259 characters; the buffer has room for them in UTF-8.
constexpr size_t kPathCharacters = 259;
constexpr unsigned kPathSize = 4 * kPathCharacters + 1;
// The path of the last open attempt, shown in reports and returned by Qlb_FileOpenPath.
char lastPath[kPathSize];

// fopen opens a folder for reading too; a folder is no file to read lines from.
FILE* openFile(const char* path, const char* mode) {
  if (!mode) {
    errno = EINVAL;
    return nullptr;
  }
  FILE* stream = std::fopen(path, mode);
  struct stat st;
  if (stream && ::fstat(::fileno(stream), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(stream);
    errno = EISDIR;
    return nullptr;
  }
  return stream;
}

// The path buffer keeps a name cut to its size for the report; a cut name is
// another file, so it is never opened.
FILE* openWhole(std::string_view path, const char* mode) {
  kiv::copyBounded(lastPath, kPathSize, kiv::utf8Head(path, kPathCharacters));
  if (kiv::utf8Count(path) > kPathCharacters) {
    errno = ENAMETOOLONG;
    return nullptr;
  }
  return openFile(lastPath, mode);
}

// The length of the text without a last character that the end of the text
// cut short; the whole length when that would leave nothing.
size_t completeLength(const char* text, size_t length) {
  size_t whole = kiv::utf8CompleteLength(std::string_view(text, length));
  return whole > 0 ? whole : length;
}

// What the writers put out; nothing goes to a missing stream, which the
// caller then reports as a short write.
size_t put(FILE* stream, const void* data, size_t length) {
  return stream && length ? std::fwrite(data, 1, length, stream) : 0;
}

}  // namespace

FILE* Qlb_FileOpen(const char* name, const char* mode) { return Qlb_FileOpenEx(name, mode, nullptr, false); }

FILE* Qlb_FileOpenMsg(const char* name, const char* mode) { return Qlb_FileOpenEx(name, mode, nullptr, true); }

FILE* Qlb_FileReopen(FILE* old, const char* name, const char* mode) { return Qlb_FileOpenEx(name, mode, old, true); }

FILE* Qlb_FileOpenEx(const char* name, const char* mode, FILE* old, bool report) {
  bool readMode = mode && std::strpbrk(mode, "rR") != nullptr;
  Qlb_FileClose(old);
  FILE* stream = nullptr;
  Qlb_FileOpenPath(name, mode, readMode, &stream);
  if (!stream && report) Qlb_FileOpenError(name);
  return stream;
}

const char* Qlb_FileOpenPath(const char* name, const char* mode, bool readMode, FILE** stream) {
  *stream = openWhole(name ? name : "", mode);
  if (!*stream && readMode) {
    // Joined in a buffer with room to spare, so that a path too long for the
    // path buffer shows as such instead of as a shorter one.
    char inProgram[2 * kPathSize];
    Qlb_LfnProgDirName(inProgram, sizeof inProgram, nullptr);
    Qlb_LfnNameMake(inProgram, inProgram, name, nullptr, sizeof inProgram);
    *stream = openWhole(inProgram, mode);
  }
  return *stream ? lastPath : nullptr;
}

int Qlb_FileClose(FILE* stream) { return stream ? std::fclose(stream) : 0; }

int Qlb_FileReadLine(FILE* stream, char* buffer, int size) {
  if (!stream || !buffer || size < 2 || !std::fgets(buffer, size, stream)) return 0;
  char* cut = std::strpbrk(buffer, "\r\n");
  if (!cut) {
    size_t length = std::strlen(buffer);
    // A line longer than the buffer comes in pieces; a character that does
    // not fit whole begins the next piece instead of ending this one cut.
    size_t whole = length + 1 == static_cast<size_t>(size) ? completeLength(buffer, length) : length;
    if (whole < length && std::fseek(stream, -static_cast<long>(length - whole), SEEK_CUR) == 0) {
      buffer[whole] = '\0';
      length = whole;
    }
    return static_cast<int>(length);
  }
  int ending = (cut[0] == '\r' && cut[1] == '\n') ? 2 : 1;
  // A CR LF split by the buffer's end leaves its LF at the head of the next read.
  if (cut[0] == '\r' && cut[1] == '\0') {
    int next = std::fgetc(stream);
    if (next == '\n') ending = 2;
    else if (next != EOF) std::ungetc(next, stream);
  }
  *cut = '\0';
  return static_cast<int>(cut - buffer) + ending;
}

int Qlb_FileReadTo(FILE* stream, char* buffer, int size, int stop) {
  if (!stream || !buffer) return 0;
  for (int n = 0; n < size; ++n) {
    int c = std::fgetc(stream);
    if (c == EOF) {
      buffer[n] = '\0';
      return 0;
    }
    buffer[n] = static_cast<char>(c);
    if (c == (stop & 0xFF)) {
      if (n + 1 < size) buffer[n + 1] = '\0';
      return 1;
    }
  }
  return 0;
}

int Qlb_FileWriteLine(FILE* stream, const char* text) { return Qlb_FileWriteLineEx(stream, text, false); }

int Qlb_FileWriteLineText(FILE* stream, const char* text) { return Qlb_FileWriteLineEx(stream, text, true); }

int Qlb_FileWriteLineEx(FILE* stream, const char* text, bool textMode) {
  size_t length = text ? std::strlen(text) : 0;
  size_t count = put(stream, text, length);
  if (count == length) {
    // On a text-mode stream the single LF stands for the line end of two bytes.
    if (textMode) count += put(stream, "\n", 1) * 2;
    else count += put(stream, "\r\n", 2);
  }
  long expected = static_cast<long>(length + 2);
  if (static_cast<long>(count) != expected) {
    Qlb_FileWriteError(expected, static_cast<long>(count));
    return 0;
  }
  return static_cast<int>(count);
}

int Qlb_FileWriteStr(FILE* stream, const char* text) {
  unsigned length = text ? static_cast<unsigned>(std::strlen(text)) : 0;
  if (length == 0) return 0;
  return Qlb_FileWrite(stream, text, length) == length ? static_cast<int>(length) : -1;
}

unsigned Qlb_FileWrite(FILE* stream, const void* data, unsigned length) {
  unsigned written = data ? static_cast<unsigned>(put(stream, data, length)) : 0;
  if (written != length) Qlb_FileWriteError(static_cast<long>(length), static_cast<long>(written));
  return written;
}

void Qlb_FileReadError(long a, long b) { Qlb_FileMsgRead(std::max(a, b), std::min(a, b)); }

void Qlb_FileWriteError(long expected, long written) {
  Qlb_FileMsgWrite(std::max(expected, written), std::min(expected, written));
}

void Qlb_FileOpenError(const char* path) {
  int error = errno;
  std::string shown = kiv::shortenMiddle(path ? path : "", 63);
  Qlb_FileMsgOpen(Qlb_LfnNameOut(shown.c_str(), 0), std::strerror(error), error);
}

void Qlb_FileMsgOpen(const char* path, const char* errorText, int error) { Qlb_ModMsg(61000L, path, errorText, error); }

void Qlb_FileMsgRead(long larger, long smaller) { Qlb_ModMsg(61001L, larger, smaller); }

void Qlb_FileMsgWrite(long larger, long smaller) { Qlb_ModMsg(61002L, larger, smaller); }
