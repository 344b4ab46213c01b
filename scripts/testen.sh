#!/usr/bin/env bash
# Installs what is missing, builds the debug version (warnings as errors, library assertions)
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug
