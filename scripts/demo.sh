#!/bin/bash
# Builds the host and the modules, creates the demo company in out/demo and
# runs the posting run on it from the sample script.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
echo "The posting run is not yet available." >&2
exit 1
