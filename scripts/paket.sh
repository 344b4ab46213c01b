#!/usr/bin/env bash
# Installs what is missing, builds the release version with Debian's hardening flags and makes
# the Debian package build/paket/vilo_<version>-1_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
cmake --preset paket >/dev/null
cmake --build --preset paket
cpack --preset paket
