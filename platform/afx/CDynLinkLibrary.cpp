#include "CDynLinkLibrary.h"

CDynLinkLibrary::~CDynLinkLibrary() { module_->removeChainEntry(); }
