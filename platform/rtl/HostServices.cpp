/*
 * Holds one pointer to the host installed last, without owning it.
 */
#include "HostServices.h"

namespace kiv {

namespace {
HostServices* current = nullptr;
}

void setHostServices(HostServices* services) { current = services; }
HostServices* hostServices() { return current; }

}  // namespace kiv
