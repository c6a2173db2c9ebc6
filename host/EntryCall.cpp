/*
 * Turns command line words into machine words and calls an entry known only by its address.
 * ArgumentList owns the texts whose pointers it hands out, so it must outlive the call and any use
 * the entry makes of them.
 */
#include "EntryCall.h"

#include <cstring>
#include <limits>

#include "HostError.h"
#include "Integer.h"

namespace kivhost {

// The argument count selects the function type for the cast, so it must match what the entry
// really takes; nothing here can check that.
intptr_t callEntry(void* function, const std::vector<intptr_t>& a) {
  using W = intptr_t;
  switch (a.size()) {
    case 0: return reinterpret_cast<W (*)()>(function)();
    case 1: return reinterpret_cast<W (*)(W)>(function)(a[0]);
    case 2: return reinterpret_cast<W (*)(W, W)>(function)(a[0], a[1]);
    case 3: return reinterpret_cast<W (*)(W, W, W)>(function)(a[0], a[1], a[2]);
    case 4: return reinterpret_cast<W (*)(W, W, W, W)>(function)(a[0], a[1], a[2], a[3]);
    case 5: return reinterpret_cast<W (*)(W, W, W, W, W)>(function)(a[0], a[1], a[2], a[3], a[4]);
    case 6: return reinterpret_cast<W (*)(W, W, W, W, W, W)>(function)(a[0], a[1], a[2], a[3], a[4], a[5]);
    case 7:
      return reinterpret_cast<W (*)(W, W, W, W, W, W, W)>(function)(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
    case 8:
      return reinterpret_cast<W (*)(W, W, W, W, W, W, W, W)>(function)(a[0], a[1], a[2], a[3], a[4], a[5], a[6],
                                                                          a[7]);
  }
  throw HostError(exitUsage, "Ein Einsprung nimmt höchstens " + std::to_string(maxEntryArguments) + " Werte.");
}

// "12" passes the number 12, "s:12" a pointer to the text "12". Text that gives no number in the
// intptr_t range passes as text.
void ArgumentList::add(const std::string& commandLineText) {
  if (!commandLineText.starts_with("s:")) {
    auto number = parseInteger(commandLineText, std::numeric_limits<intptr_t>::min(),
                               std::numeric_limits<intptr_t>::max());
    if (number) {
      values_.push_back(static_cast<intptr_t>(*number));
      shown_.push_back(std::to_string(*number));
      isText_.push_back(false);
      return;
    }
  }
  const std::string& text = texts_.emplace_back(
      commandLineText.starts_with("s:") ? commandLineText.substr(2) : commandLineText);
  // Points into the stored string, not the parameter. The three lists grow together, so one index
  // fits them all.
  values_.push_back(reinterpret_cast<intptr_t>(text.c_str()));
  shown_.push_back(text);
  isText_.push_back(true);
}

}  // namespace kivhost
