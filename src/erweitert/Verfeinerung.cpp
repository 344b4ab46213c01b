// Meshes refined until the values settle, and the error estimates from the last two meshes.
#include "Verfeinerung.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// A mesh of three-node triangles made quadratic, before anything is solved on it.
Rechnung Vernetzung(const Dreiecke3 &roh)
{
    Rechnung r;
    r.netz = Quadratisch(roh);
    return r;
}

// Solves the warping problem and the flexure functions on one factorisation of the mesh's
// stiffness matrix.
bool Loesen(Rechnung &r, const Netzaufgabe &a)
{
    r.verwoelbung = VerwoelbungLoesen(r.netz, &a.biegung.achsen);
    return r.verwoelbung.geloest;
}

// The section values that follow from the solved functions.
bool WerteAbleiten(Rechnung &r, const Netzaufgabe &a)
{
    r.werte = TorsionswerteBerechnen(r.netz, r.verwoelbung, a.flaeche, a.ecken);
    r.schub = SchubwerteBerechnen(r.netz, r.verwoelbung, a.biegung);
    r.gelungen = std::isfinite(r.werte.It) && r.werte.It > 0;
    return r.gelungen;
}

// The change of a value between two meshes relative to the new value, or to the floor where
// that is larger.
double Aenderung(double neu, double alt, double boden = 0)
{
    const double nenner = std::max(std::abs(neu), boden);
    if (!(nenner > 0)) {
        return neu == alt ? 0 : 1;
    }
    return std::abs(neu - alt) / nenner;
}

// Whether a mesh of size h sees the stress along the outline at p. A peak at a corner of the
// outline (a convex corner; the re-entrant ones are left out) is the corner's value as long as
// the mesh keeps the edges there whole: the stress between the corners, where a polygon's peak
// lies, is resolved only once the mesh splits them. A 32nd of the mean thickness counts as split
// whatever the edges, so that tiny edges do not drive the refinement to its cap.
bool SpitzeAufgeloest(const Netzaufgabe &a, const Punkt2 &p, double h)
{
    double laenge = 0;
    for (const Umrisskante &k : *a.kanten) {
        const Punkt2 &anfang = a.punkte[k.a];
        const Punkt2 &ende = a.punkte[k.b];
        const auto gleich = [&](const Punkt2 &q) { return q.y == p.y && q.z == p.z; };
        if (gleich(anfang) || gleich(ende)) {
            laenge = std::max(laenge, std::hypot(ende.y - anfang.y, ende.z - anfang.z));
        }
    }
    return laenge == 0 || h < std::max(laenge, a.dicke / 32);
}

// The largest magnitude of a stress field over the nodes away from the corners.
double GroessterBetrag(const std::vector<std::array<double, 2>> &feld,
                       const std::vector<char> &eckennah)
{
    double hoechst = 0;
    for (size_t i = 0; i < feld.size(); ++i) {
        if (i >= eckennah.size() || !eckennah[i]) {
            hoechst = std::max(hoechst, std::hypot(feld[i][0], feld[i][1]));
        }
    }
    return hoechst;
}

// The larger change of the largest shear stress of the unit shear forces Vy and Vz; zero
// without flexure functions.
double AenderungDerSchubspannung(const Rechnung &neu, const Rechnung &alt)
{
    if (!neu.schub.gegeben || !alt.schub.gegeben) {
        return 0;
    }
    const auto &n = neu.werte.eckennah;
    const auto &a = alt.werte.eckennah;
    return std::max(
        Aenderung(GroessterBetrag(neu.schub.tauVy, n), GroessterBetrag(alt.schub.tauVy, a)),
        Aenderung(GroessterBetrag(neu.schub.tauVz, n), GroessterBetrag(alt.schub.tauVz, a)));
}

// Whether p lies beside a corner whose stresses are left out (within three times the distance
// left out there).
bool NebenEcke(const Netzaufgabe &a, const Punkt2 &p)
{
    return std::any_of(a.ecken.begin(), a.ecken.end(), [&](const auto &ecke) {
        return std::hypot(p.y - ecke.first.y, p.z - ecke.first.z) < 3 * ecke.second;
    });
}

// The error estimates of the new mesh's values, made with size h, from their change against the
// previous mesh.
void FehlerSchaetzen(Verfeinerung &v, const Rechnung &neu, const Netzaufgabe &a, double h)
{
    if (!v.letzte.gelungen) {
        return;
    }
    const Torsionswerte &n = neu.werte;
    const Torsionswerte &alt = v.letzte.werte;
    v.fehler = Aenderung(n.It, alt.It);
    v.geschaetzt = true;
    // A compact section's Iw is nearly zero and its relative change noise: it is measured
    // against a small part of the Iw of an open section with the same polar moment.
    const double ip = a.flaeche.Iy + a.flaeche.Iz;
    v.fehlerIw.reset();
    if (n.woelbung && alt.woelbung) {
        v.fehlerIw = Aenderung(n.Iw, alt.Iw, 1e-4 * ip * ip / a.flaeche.A);
    }
    // tau_max of a unit torque is 1 / Wt.
    const double aenderungWt = Aenderung(n.Wt, alt.Wt);
    const double aenderungTau =
        n.Wt > 0 && alt.Wt > 0 ? Aenderung(1 / n.Wt, 1 / alt.Wt) : aenderungWt;
    // Beside a left-out corner the stress converges about linearly with the mesh size or more
    // slowly, and the largest stress outside the left-out disc depends on where the nodes fall,
    // so that one small change may be chance: twice the larger of the last two changes.
    const bool nebenEcke = NebenEcke(a, n.tauMaxOrt);
    const double vorher = nebenEcke ? v.aenderungWt : 0;
    const double faktor = nebenEcke ? 2 : 1;
    v.fehlerWt = faktor * std::max(aenderungWt, vorher);
    v.fehlerTau =
        std::max(faktor * std::max(aenderungTau, vorher), AenderungDerSchubspannung(neu, v.letzte));
    v.aenderungWt = aenderungWt;
    v.spannungenGeschaetzt = n.Wt > 0 && SpitzeAufgeloest(a, n.tauMaxOrt, h);
}

// It has changed by less than its aim, and Iw and the stresses by less than theirs. Without a
// stress outside the corner bands (Wt zero) only It and Iw are watched.
bool Eingeschwungen(const Verfeinerung &v, const ErweiterteOptionen &optionen)
{
    const double ziel = optionen.zielFehlerSpannung;
    const bool spannungen = v.letzte.werte.Wt <= 0
                            || (v.spannungenGeschaetzt && v.fehlerWt < ziel && v.fehlerTau < ziel);
    return v.geschaetzt && v.fehler < optionen.zielFehler && spannungen
           && (!v.fehlerIw || *v.fehlerIw < ziel);
}

} // namespace

Verfeinerung Verfeinern(const Netzaufgabe &a, const ErweiterteOptionen &optionen)
{
    const long schritte = HoechstSchritte(optionen);
    Verfeinerung v;
    // Triangles of good shape in a wall are no larger than a few times its thickness: a strip
    // needs about A / (4 t^2) of them whatever the size aimed at. Beyond the cap no mesh is
    // tried; it would take long to find that out.
    if (a.flaeche.A / (4 * a.dicke * a.dicke) > optionen.hoechstElemente) {
        v.grenze = Grenze::Voraus;
        return v;
    }
    double h = a.dicke;
    for (int stufe = 0; stufe < HoechstStufen; ++stufe) {
        const Dreiecke3 roh =
            Vernetzen(a.punkte, *a.kanten, {h, a.formschranke, optionen.hoechstElemente, schritte});
        if (roh.mehrfach) {
            v.mehrfach = true;
            return v;
        }
        // A first mesh over the cap: coarser, three times at most. Triangles of good shape in a
        // wall are no larger than a few times its thickness, so a mesh still over the cap at 64
        // times the mean thickness owes its size to the shape, and coarser ones would be too.
        if (roh.begrenzt && !roh.schritteErreicht && !v.letzte.gelungen && stufe < 3) {
            h *= 4;
            continue;
        }
        if (roh.begrenzt) {
            v.grenze = roh.schritteErreicht ? Grenze::Schritte : Grenze::Elemente;
            return v;
        }
        if (roh.fehlgeschlagen || roh.dreiecke.empty()) {
            v.grenze = Grenze::Fehlschlag;
            v.signal = roh.signal;
            return v;
        }
        Rechnung r = Vernetzung(roh);
        if (!Loesen(r, a) || !WerteAbleiten(r, a)) {
            v.grenze = Grenze::Fehlschlag;
            return v;
        }
        FehlerSchaetzen(v, r, a, h);
        const auto elemente = static_cast<double>(r.netz.dreiecke.size());
        v.vorige = std::move(v.letzte);
        v.letzte = std::move(r);
        if (Eingeschwungen(v, optionen)) {
            return v;
        }
        // The next mesh has about four times the triangles.
        if (4 * elemente > optionen.hoechstElemente) {
            v.grenze = Grenze::Elemente;
            return v;
        }
        h /= 2;
    }
    v.grenze = Grenze::Stufen;
    return v;
}

QString Fehlertext(const Verfeinerung &v)
{
    if (!v.geschaetzt) {
        return QStringLiteral("die Fehler sind nicht geschätzt.");
    }
    const auto prozent = [](double fehler) {
        return QLocale().toString(100 * fehler, 'f', 3) + QStringLiteral(" %");
    };
    QStringList teile{QStringLiteral("It ") + prozent(v.fehler)};
    teile << QStringLiteral("Wt ")
                 + (v.spannungenGeschaetzt ? prozent(v.fehlerWt)
                                           : QStringLiteral("nicht geschätzt"));
    if (v.fehlerIw) {
        teile << QStringLiteral("Iw ") + prozent(*v.fehlerIw);
    }
    return QStringLiteral("geschätzte Fehler: %1.").arg(teile.join(QStringLiteral(", ")));
}
