#pragma once
// printf formatting of message texts, checked against the values the caller
// passed. Each conversion takes the next value when that value is of its kind
// (integers for "%d", "%ld", "%x", "%c", numbers for "%f", "%g", texts for
// "%s"); a conversion that does not fit, one that finds no value left, and a
// "%" that starts no conversion ("zu 100 % sicher") are printed as they
// stand, and a value that does not fit is left for the next conversion. A
// "%" followed by a blank starts no conversion: in a German text that is
// "100 % sicher", never printf's blank flag. "%n" is never carried out.
//
// The modules are written for a 32-bit `long`: an unsigned conversion with
// at most one 'l' shows the low 32 bits of the value, as it did there.
#include <string>

#include "MessageArgs.h"

namespace kiv {

// The formatted text. When the text and the values do not agree (a
// conversion that does not fit, a stray "%", a value that no conversion
// takes), `problem` receives what is wrong; otherwise it is left empty.
std::string formatText(const char* format, const MessageArgs& args, std::string* problem = nullptr);

}  // namespace kiv
