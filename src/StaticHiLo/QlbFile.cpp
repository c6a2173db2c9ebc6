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

constexpr unsigned kPathSize = 260;
// The path of the last open attempt, shown in reports and returned by Qlb_FileOpenPath.
char lastPath[kPathSize];

// fopen opens a folder for reading too; a folder is no file to read lines from.
FILE* openFile(const char* path, const char* mode) {
  FILE* stream = std::fopen(path, mode);
  struct stat st;
  if (stream && ::fstat(::fileno(stream), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(stream);
    errno = EISDIR;
    return nullptr;
  }
  return stream;
}

}  // namespace

FILE* Qlb_FileOpen(const char* name, const char* mode) { return Qlb_FileOpenEx(name, mode, nullptr, false); }

FILE* Qlb_FileOpenMsg(const char* name, const char* mode) { return Qlb_FileOpenEx(name, mode, nullptr, true); }

FILE* Qlb_FileReopen(FILE* old, const char* name, const char* mode) { return Qlb_FileOpenEx(name, mode, old, true); }

FILE* Qlb_FileOpenEx(const char* name, const char* mode, FILE* old, bool report) {
  bool readMode = std::strpbrk(mode, "rR") != nullptr;
  Qlb_FileClose(old);
  FILE* stream = nullptr;
  Qlb_FileOpenPath(name, mode, readMode, &stream);
  if (!stream && report) Qlb_FileOpenError(name);
  return stream;
}

const char* Qlb_FileOpenPath(const char* name, const char* mode, bool readMode, FILE** stream) {
  kiv::copyBounded(lastPath, kPathSize, name ? name : "");
  *stream = openFile(lastPath, mode);
  if (!*stream && readMode) {
    Qlb_LfnProgDirName(lastPath, kPathSize, nullptr);
    Qlb_LfnNameMake(lastPath, lastPath, name, nullptr, kPathSize);
    *stream = openFile(lastPath, mode);
  }
  return *stream ? lastPath : nullptr;
}

int Qlb_FileClose(FILE* stream) { return stream ? std::fclose(stream) : 0; }

int Qlb_FileReadLine(FILE* stream, char* buffer, int size) {
  if (!stream || !buffer || size < 2 || !std::fgets(buffer, size, stream)) return 0;
  char* cut = std::strpbrk(buffer, "\r\n");
  if (!cut) return static_cast<int>(std::strlen(buffer));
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
  size_t length = std::strlen(text);
  size_t count = std::fwrite(text, 1, length, stream);
  if (count == length) {
    // On a text-mode stream the single LF stands for the line end of two bytes.
    if (textMode) count += std::fwrite("\n", 1, 1, stream) * 2;
    else count += std::fwrite("\r\n", 1, 2, stream);
  }
  long expected = static_cast<long>(length + 2);
  if (static_cast<long>(count) != expected) {
    Qlb_FileWriteError(expected, static_cast<long>(count));
    return 0;
  }
  return static_cast<int>(count);
}

int Qlb_FileWriteStr(FILE* stream, const char* text) {
  unsigned length = static_cast<unsigned>(std::strlen(text));
  if (length == 0) return 0;
  return Qlb_FileWrite(stream, text, length) == length ? static_cast<int>(length) : -1;
}

unsigned Qlb_FileWrite(FILE* stream, const void* data, unsigned length) {
  unsigned written = static_cast<unsigned>(std::fwrite(data, 1, length, stream));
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
