/*
 * Appends "key=value;", or just "value;" without a key, to a connect text, which starts with
 * "ODBC;". Both checks come before the first write, so a refused entry changes neither text nor
 * length.
 */
#include "Connect.h"

#include <cstring>

#include "InternalError.h"

namespace {

const char quelle[] = "StaticLow\\Connect";

bool Trennt(const char* text) { return text && std::strpbrk(text, ";{}") != nullptr; }

}  // namespace

bool Qlb_ConnectAdd(char* text, int& length, const char* value, const char* key) {
  if (!value) value = "";
  if (Qlb__InternalError(Trennt(value) || Trennt(key), 2, quelle, 19)) return false;
  static const char kopf[] = "ODBC;";
  const bool leer = *text == '\0';
  const long bisher = leer ? static_cast<long>(sizeof kopf - 1) : length;
  // Empty text, key DSN and value x give 1 + 5 + 4 + 1 = 11, the length of "ODBC;DSN=x;".
  const long neu = static_cast<long>(std::strlen(value)) + bisher + (key ? static_cast<long>(std::strlen(key)) + 1 : 0) + 1;
  if (Qlb__InternalError(neu > QLB_CONNECT_MAX, 1, quelle, 25)) return false;
  if (leer) std::strcpy(text, kopf);
  char* ende = text + bisher;
  if (key) ende = ::stpcpy(::stpcpy(ende, key), "=");
  std::strcpy(::stpcpy(ende, value), ";");
  length = static_cast<int>(neu);
  return true;
}
