#pragma once
// The data-exchange controls as a dialog hosts them: objects answering
// property puts and method calls by dispatch id. A dialog asks for its
// controls by class name, so that a test can put a control of its own in
// their place.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace kiv {

using DispatchValue = std::variant<int32_t, bool, std::string>;

class DispatchControl {
 public:
  virtual ~DispatchControl() = default;
  // False for a dispatch id the control does not know or a value of the wrong type.
  virtual bool PutProperty(uint32_t dispid, const DispatchValue& value) = 0;
  virtual bool Invoke(uint32_t dispid) = 0;
};

// "QlbDBImp" or "QlbDBExp"; null for another name.
std::unique_ptr<DispatchControl> createDispatchControl(const std::string& className);

using DispatchControlFactory = std::function<std::unique_ptr<DispatchControl>(const std::string& className)>;
// Replaces the controls while set; an empty factory gives the real ones again.
void setDispatchControlFactory(DispatchControlFactory factory);

}  // namespace kiv
