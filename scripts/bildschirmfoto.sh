#!/usr/bin/env bash
# Pictures of the windows under Xvfb, as a user sees them on a 1280 x 800 screen:
#   bash scripts/bildschirmfoto.sh [ORDNER]   (default build/fotos)
# Writes hauptfenster-P.png, hauptfenster-T.png, hauptfenster-A.png, grafikfenster.png,
# grafikfenster-zoom.png and profildialog.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
cmake --preset debug >/dev/null
cmake --build --preset debug --target fensterfoto
ziel="${1:-build/fotos}"
mkdir -p "$ziel"
foto() {
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
    build/debug/tests/oberflaeche/fensterfoto "$@"
}
foto "$ziel/hauptfenster-P.png" P
foto "$ziel/hauptfenster-T.png" T
foto "$ziel/hauptfenster-A.png" A
foto "$ziel/grafikfenster.png" P graph
foto "$ziel/grafikfenster-zoom.png" L graph 6
foto "$ziel/profildialog.png" P profil
echo "Bilder in $ziel"
