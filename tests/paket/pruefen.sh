#!/usr/bin/env bash
# Checks the Debian package built by scripts/paket.sh: lintian, the desktop entry, the AppStream
# entry and the file types, then runs the program unpacked into a temporary folder and checks
# that it finds its section pictures there.
set -euo pipefail
cd "$(dirname "$0")/../.."
paket="${1:?Aufruf: tests/paket/pruefen.sh PAKET.deb}"

fehler() {
  echo "Paketprüfung: $*" >&2
  exit 1
}

# Warnings fail as well: every one that stays is overridden in the package, with its reason.
lintian --fail-on error,warning "$paket"

baum="$(mktemp -d)"
trap 'rm -rf "$baum"' EXIT
dpkg-deb -x "$paket" "$baum"
daten="$baum/usr/share"

desktop-file-validate "$daten"/applications/*.desktop
appstreamcli validate --no-net "$daten"/metainfo/*.metainfo.xml

# The file types: each kind matches its extension in any case, and the desktop entry offers
# the program for exactly those types.
update-mime-database "$daten/mime" 2>/dev/null
for art in vxt vxp vxa; do
  grep -qx "50:application/x-vilo-$art:\*\.$art" "$daten/mime/globs2" \
    || fehler "kein Muster *.$art (ohne Groß-/Kleinschreibung) für application/x-vilo-$art"
  grep -q "^MimeType=.*application/x-vilo-$art;" "$daten"/applications/*.desktop \
    || fehler "der Desktop-Eintrag nennt application/x-vilo-$art nicht"
done

# The unpacked program runs with the libraries the package depends on; its version is the
# package's upstream version.
vilo="$baum/usr/bin/vilo"
version="$(dpkg-deb -f "$paket" Version)"
[ "$("$vilo" --version)" = "vilo ${version%-*}" ] \
  || fehler "vilo --version ist nicht \"vilo ${version%-*}\""
ergebnis="$("$vilo" berechnen --json tests/paket/Winkel.VXP)"
case "$ergebnis" in
  *'"A":17,'*'"meldungen":[]}') ;;
  *) fehler "vilo berechnen: unerwartetes Ergebnis $ergebnis" ;;
esac
# The extended values need the mesher's libraries (gmp, mpfr) at run time.
erweitert="$("$vilo" berechnen --erweitert --json tests/paket/Winkel.VXP)"
case "$erweitert" in
  *'"It":'*'"elemente":'*) ;;
  *) fehler "vilo berechnen --erweitert: unerwartetes Ergebnis $erweitert" ;;
esac

# The pictures are real JPEG files, and the program's own search finds them from usr/bin/.
for typ in T P A; do
  file -b "$daten/vilo/BildVilo$typ.jpg" | grep -q '^JPEG image data' \
    || fehler "BildVilo$typ.jpg ist kein JPEG-Bild"
done
test_allgemein=build/debug/tests/allgemein/test_allgemein
if [ ! -x "$test_allgemein" ]; then
  cmake --preset debug >/dev/null
  cmake --build --preset debug --target test_allgemein
fi
VILO_PAKETBAUM="$baum" "$test_allgemein" --gtest_filter=Bildpfad.EntpacktesPaket \
  | tee "$baum/bildpfad.txt"
grep -q '^\[  PASSED  \] 1 test' "$baum/bildpfad.txt" || fehler "Bildpfad im entpackten Paket"
echo "Paketprüfung: $paket in Ordnung"
