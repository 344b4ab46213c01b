#!/usr/bin/env bash
# Installs what is missing, builds the release version of the program and starts it.
# Arguments are handed to the program (for example: berechnen --json projekt.VXP).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vilo
exec build/release/src/app/vilo "$@"
