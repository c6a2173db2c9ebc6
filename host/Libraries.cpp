/*
 * Resolves an entry in two steps: the library is opened or taken from the handles already held,
 * then the symbol is looked up through that handle and accepted only if the library itself defines
 * it.
 */
#include "Libraries.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

#include <filesystem>

#include "HostError.h"

namespace kivhost {

void* Libraries::open(const std::string& libraryPath, const std::string& what) {
  if (auto known = handles_.find(libraryPath); known != handles_.end()) return known->second;
  std::error_code error;
  if (!std::filesystem::is_regular_file(libraryPath, error))
    throw HostError(exitNotStarted, "Die Bibliothek " + libraryPath + " für " + what + " fehlt.");
  // RTLD_NOW makes an unresolved function fail here instead of in the middle of a run; RTLD_LOCAL
  // keeps equal names such as Init out of the symbol resolution of libraries loaded later.
  void* handle = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle)
    throw HostError(exitNotStarted, "Die Bibliothek " + libraryPath + " für " + what +
                                        " kann nicht geladen werden: " + dlerror());
  // Only a successful open is remembered, so a library that failed is tried again at the next
  // call.
  handles_.emplace(libraryPath, handle);
  return handle;
}

void* Libraries::entry(const std::string& libraryPath, const std::string& symbol, const std::string& what) {
  void* handle = open(libraryPath, what);
  dlerror();
  void* address = dlsym(handle, symbol.c_str());
  // dlsym also searches the libraries this one links; an Init found in
  // Chartbase is not the entry of the library that links it.
  Dl_info found{};
  link_map* own = nullptr;
  if (address && (!dladdr(address, &found) || dlinfo(handle, RTLD_DI_LINKMAP, &own) != 0 || !found.dli_fname ||
                  std::strcmp(found.dli_fname, own->l_name) != 0))
    address = nullptr;
  if (!address)
    throw HostError(exitNotStarted, "Die Bibliothek " + libraryPath + " hat keinen Einsprung " + symbol + " für " +
                                        what + ".");
  return address;
}

}  // namespace kivhost
