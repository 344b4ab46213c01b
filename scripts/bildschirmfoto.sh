#!/usr/bin/env bash
# Pictures of the windows under Xvfb, as a user sees them on a 1280 x 800 screen:
#   bash scripts/bildschirmfoto.sh [ORDNER]   (default build/fotos)
# Writes hauptfenster-P.png, hauptfenster-T.png, hauptfenster-A.png, grafikfenster.png,
# grafikfenster-zoom.png, profildialog.png, erweitert.png, handbuch.png and ueber.png.
#   bash scripts/bildschirmfoto.sh --handbuch
# renews the pictures of the handbook in doc/handbuch/ (those its chapters show).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
cmake --preset debug >/dev/null
cmake --build --preset debug --target fensterfoto
foto() {
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
    build/debug/tests/oberflaeche/fensterfoto "$@"
}
if [ "${1:-}" = "--handbuch" ]; then
  ziel=doc/handbuch
  foto "$ziel/hauptfenster-P.png" L
  foto "$ziel/hauptfenster-T.png" T
  foto "$ziel/hauptfenster-A.png" A
  foto "$ziel/grafikfenster.png" L graph
  foto "$ziel/profildialog.png" P profil
  foto "$ziel/erweitert.png" A erweitert
  echo "Bilder des Handbuchs in $ziel"
  exit 0
fi
ziel="${1:-build/fotos}"
mkdir -p "$ziel"
foto "$ziel/hauptfenster-P.png" P
foto "$ziel/hauptfenster-T.png" T
foto "$ziel/hauptfenster-A.png" A
foto "$ziel/grafikfenster.png" P graph
foto "$ziel/grafikfenster-zoom.png" L graph 6
foto "$ziel/profildialog.png" P profil
foto "$ziel/erweitert.png" A erweitert
foto "$ziel/handbuch.png" P handbuch
foto "$ziel/ueber.png" P ueber
echo "Bilder in $ziel"
