/*
 * Accepts only the flush call and touches no file itself.
 */
#include "PrivateProfile.h"

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
  return !section && !key && !value && file != nullptr;
}
