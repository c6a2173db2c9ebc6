/*
 * Both entry points end in report, which writes the same error to the transcript and to standard
 * error. Null texts are taken as empty, because a std::string must not be built from a null
 * pointer.
 */
#include "InternalError.h"

#include <cstdio>
#include <string>

#include "Transcript.h"

namespace {

void report(const char* source, int line, const std::string& text) {
  const char* src = source ? source : "";
  kiv::Transcript::instance().record("internal-error",
                                     {{"source", src}, {"line", std::to_string(line)}, {"text", text}});
  std::fprintf(stderr, "Interner Fehler (%s, Zeile %d): %s\n", src, line, text.c_str());
}

}  // namespace

// Hands the condition back, so a caller can test and report in one if.
bool Qlb__InternalError(bool condition, long code, const char* source, int line) {
  if (condition) report(source, line, "Fehlercode " + std::to_string(code));
  return condition;
}

bool Qlb__MsgErr(const char* source, int line, const char* text, const char* second, long) {
  std::string body = text ? text : "";
  // "i" begins plain words too; only the marks that never start a sentence are taken off.
  if (!body.empty() && (body[0] == '?' || body[0] == '!' || body[0] == '#')) body.erase(0, 1);
  // An empty second text adds no line break.
  if (second && *second) body += "\n" + std::string(second);
  report(source, line, body);
  return true;
}
