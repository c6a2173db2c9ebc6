#pragma once
// A library's entry in the resource chain for the time of a call: a module's
// entry adds one (new CDynLinkLibrary(resources)) so its dialogs are found
// first while it runs. The entries go when the library is detached.
#include "CCmdTarget.h"
#include "ResourceChain.h"

using AFX_EXTENSION_MODULE = kiv::ResourceModule;

class CDynLinkLibrary : public CCmdTarget {
 public:
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& module) : module_(&module) { module.addChainEntry(); }
  ~CDynLinkLibrary() override;

 private:
  AFX_EXTENSION_MODULE* module_;
};
