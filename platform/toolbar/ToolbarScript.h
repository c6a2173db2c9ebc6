#pragma once
// The toolbar's script steps, registered with its window class.
namespace kiv::toolbar {

void registerToolbarScriptSteps();

}  // namespace kiv::toolbar
