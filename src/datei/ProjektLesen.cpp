// The readers of both project file formats, field by field through Feldleser.
#include "ProjektLesen.h"

#include "Feldleser.h"
#include "Projektzustand.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The rows past the file's count hold zero, not what the previous project left there: the window
// shows at least the type's least count of rows (three corners), and those rows are this file's.
void RestLeeren(std::size_t anzahl, std::initializer_list<Reihe *> reihen)
{
    for (Reihe *reihe : reihen) {
        std::fill(reihe->begin() + static_cast<std::ptrdiff_t>(std::min(anzahl + 1, reihe->size())),
                  reihe->end(), 0.0F);
    }
}

void KopfLesen(Projektzustand &p, Feldleser &leser, bool alt)
{
    leser.Text(); // the version line is not used
    p.Projekt = leser.Text();
    p.Position = leser.Text();
    if (alt) {
        // Old files hold both units in one text: force unit first two characters, length unit
        // the last one.
        const QString einheiten = leser.Text();
        p.EinheitKraft = einheiten.left(2);
        p.EinheitLaenge = einheiten.right(1);
    } else {
        p.EinheitKraft = leser.Text();
        p.EinheitLaenge = leser.Text();
    }
}

void LastenLesen(Projektzustand &p, Feldleser &leser, bool mitMz)
{
    p.N = leser.Zahl();
    p.My = leser.Zahl();
    if (mitMz) {
        p.Mz = leser.Zahl();
    }
}

void TeilflaechenLesen(Projektzustand &p, Feldleser &leser, bool alt)
{
    p.n = leser.Anzahl();
    p.hG = leser.Zahl();
    RestLeeren(static_cast<std::size_t>(p.n), {&p.Profil, &p.b, &p.h, &p.zS});
    for (std::size_t i = 1; i <= static_cast<std::size_t>(p.n); ++i) {
        p.Profil[i] = leser.Zahl();
        p.b[i] = leser.Zahl();
        p.h[i] = leser.Zahl();
        p.zS[i] = leser.Zahl();
    }
    if (!alt) {
        LastenLesen(p, leser, false); // Mz is not stored for type "T" and keeps its value
    }
}

void PolygonLesen(Projektzustand &p, Feldleser &leser)
{
    p.n = leser.Anzahl();
    const auto n = static_cast<std::size_t>(p.n);
    RestLeeren(n, {&p.y, &p.z});
    for (std::size_t i = 1; i <= n; ++i) {
        p.y[i] = leser.Zahl();
        p.z[i] = leser.Zahl();
    }
    // The closing copy of point 1; with 200 points it lies at 201, which the arrays hold. Below
    // three points that place is a row the window shows, and it stays empty.
    if (n >= 3) {
        p.y[n + 1] = p.y[1];
        p.z[n + 1] = p.z[1];
    }
    LastenLesen(p, leser, true);
}

void AusrundungLesen(Projektzustand &p, Feldleser &leser, bool alt)
{
    p.gamma = leser.Zahl();
    p.nE = leser.Anzahl();
    p.beta[0] = leser.Zahl();
    RestLeeren(static_cast<std::size_t>(p.nE), {&p.r, &p.alfa, &p.l, &p.beta});
    for (std::size_t i = 1; i <= static_cast<std::size_t>(p.nE); ++i) {
        p.r[i] = leser.Zahl();
        p.alfa[i] = leser.Zahl();
        p.l[i] = leser.Zahl();
        if (alt) {
            p.beta[i] = leser.Zahl();
        }
    }
    LastenLesen(p, leser, true);
}

} // namespace

Leseergebnis ProjektLesen(Projektzustand &p, QByteArrayView daten, QChar typ, bool alt)
{
    p.Typ = QString(typ);
    p.Ergebnisse = 0;
    Feldleser leser(daten);
    try {
        KopfLesen(p, leser, alt);
        if (typ == u'T') {
            TeilflaechenLesen(p, leser, alt);
        } else if (typ == u'P') {
            PolygonLesen(p, leser);
        } else if (typ == u'A') {
            AusrundungLesen(p, leser, alt);
        }
    } catch (const Lesefehler &fehler) {
        return {false, fehler.text};
    }
    return {};
}
