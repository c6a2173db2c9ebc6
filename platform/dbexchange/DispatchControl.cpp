/*
 * Creates the exchange controls by class name; an installed factory answers in their place for
 * every name, even when it returns null.
 */
#include "DispatchControl.h"

#include "ExchangeControls.h"

namespace kiv {

namespace {

// A local static is built on first use, whatever the initialisation order.
DispatchControlFactory& factory() {
  static DispatchControlFactory installed;
  return installed;
}

}  // namespace

std::unique_ptr<DispatchControl> createDispatchControl(const std::string& className) {
  if (factory()) return factory()(className);
  if (className == "QlbDBImp") return std::make_unique<QlbDBImp>();
  if (className == "QlbDBExp") return std::make_unique<QlbDBExp>();
  return nullptr;
}

void setDispatchControlFactory(DispatchControlFactory installed) { factory() = std::move(installed); }

}  // namespace kiv
