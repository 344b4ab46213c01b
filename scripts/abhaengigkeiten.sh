#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running, testing and packaging need, where
# missing.
set -euo pipefail

# qt6-translations-l10n: Qt's own texts in German (dialog buttons, the command line's option errors).
# libcgal-dev (with gmp, mpfr, boost) meshes sections for the extended values, libeigen3-dev solves
# them; libdxflib-dev reads and writes DXF drawings; python3-ezdxf checks our DXF files in tests.
pakete=(cmake ninja-build g++ clang clang-tidy clang-format libclang-rt-14-dev
        qt6-base-dev qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev
        libcgal-dev libgmp-dev libmpfr-dev libboost-dev libeigen3-dev libdxflib-dev python3-ezdxf
        fonts-liberation fonts-dejavu-core poppler-utils xvfb xauth
        dpkg-dev file lintian desktop-file-utils appstream shared-mime-info)
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  als_root=()
  [ "$(id -u)" -eq 0 ] || als_root=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${als_root[@]}" apt-get update -qq
  "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi
