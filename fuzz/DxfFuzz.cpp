// libFuzzer target: the DXF import. Any bytes are read without a crash, a hang or a wild write,
// and an outline that is accepted has at most 199 finite points and the area of its loops.
#include "DxfLesen.h"
#include "DxfUmriss.h"
#include "Umrissgeometrie.h"

#include <QByteArrayView>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t groesse)
{
    const QByteArrayView daten(reinterpret_cast<const char *>(bytes),
                               static_cast<qsizetype>(groesse));
    QString fehler;
    const DxfZeichnung zeichnung = DxfLesen(daten, QStringLiteral("fuzz.dxf"), fehler);
    if (!fehler.isEmpty()) {
        return 0;
    }
    const DxfUmriss umriss = DxfUmrissBilden(zeichnung, DxfOptionen{});
    if (!umriss.ok) {
        if (umriss.fehler.isEmpty()) {
            std::abort();
        }
        return 0;
    }
    if (umriss.punkte.size() < 3 || umriss.punkte.size() > DxfHoechstPunkte) {
        std::abort();
    }
    double summe = 0;
    double groesste = 0;
    for (const DxfSchleife &s : umriss.schleifen) {
        summe += Schleifenflaeche(s);
        groesste = std::max(groesste, std::abs(Schleifenflaeche(s)));
    }
    for (const DxfPunkt &p : umriss.punkte) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            std::abort();
        }
    }
    // The slits add no area: the joined outline has the area of its loops.
    const double gesamt = Schleifenflaeche(umriss.punkte);
    if (std::abs(gesamt - summe) > 1e-6 * groesste + 1e-300) {
        std::abort();
    }
    return 0;
}
