#pragma once
// Makes the grid control known: its window classes (for dialog templates and
// CreateWindow), its class-library wrapper and its script steps (docs/grid.md).
// The host calls it at start-up, before it reads a script or loads a module;
// a test that shows grids in its own process calls it first. Calling it
// again changes nothing.
namespace kiv::spread {

void registerGridControl();

}  // namespace kiv::spread
