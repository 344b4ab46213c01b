// Interaction curves: rays from the plane's origin, each ending where its gauge puts it on the
// fully plastic surface, refined where the curve bends.
#include "Interaktion.h"

#include "Anzeigezahl.h"
#include "PlastischeFlaeche.h"
#include "Projektzustand.h"
#include "Werkstoff.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Computes an interaction curve of the fully plastic surface of a polygon outline in one plane:
// N-My, N-Mz, or My-Mz at a fixed normal force. Berechnen builds the model, and Kurve sends rays
// from the plane's origin, scaling each by the surface's gauge so it ends on the surface. Kurve
// then halves gaps where the curve turns sharply, and each ray hands its normal to the next as a
// starting value. The load's own ray gives the limit point grenze. A failing model, N at or beyond
// Npl, a non-finite point or any exception gives an empty curve with a German message.
struct Strahl {
    double winkel = 0;
    Vektor3 punkt{};   // normed, on the surface
    Vektor3 normale{}; // outer normal there, the start of the neighbours' search
};

struct Ebene {
    int i = 0; // the plane's axes among N, My, Mz
    int j = 1;
    // Start of every ray in normed coordinates: the origin for the N planes, (N/Npl, 0, 0) for
    // My-Mz, so that curve is the cut of the surface at that normed N.
    Vektor3 mitte{};
};

Ebene EbeneBilden(Interaktionsebene ebene, double nNormiert)
{
    switch (ebene) {
    case Interaktionsebene::NMy:
        return {0, 1, {0, 0, 0}};
    case Interaktionsebene::NMz:
        return {0, 2, {0, 0, 0}};
    case Interaktionsebene::MyMz:
        break;
    }
    return {1, 2, {nNormiert, 0, 0}};
}

Strahl StrahlVerfolgen(const PlastischeFlaeche &f, const Ebene &e, double winkel, Vektor3 normale)
{
    Vektor3 d{0, 0, 0};
    d[e.i] = std::cos(winkel);
    d[e.j] = std::sin(winkel);
    // Eichmass receives normale as the starting value of its search; the ray keeps normale as it
    // stands after the call.
    const double g = f.Eichmass(d, e.mitte, normale);
    Strahl s{winkel, e.mitte, normale};
    for (int k = 0; k < 3; ++k) {
        // The point is mitte + d / g, so a gauge of 2 ends the unit ray at half its length.
        s.punkt[k] += d[k] / g;
    }
    return s;
}

// The turn of the curve at each point, radians, in the plane's normed axes.
std::vector<double> Knicke(const std::vector<Strahl> &s, const Ebene &e)
{
    const size_t n = s.size();
    std::vector<double> knick(n);
    for (size_t k = 0; k < n; ++k) {
        // The curve is closed, so the neighbours wrap around; remainder folds the change of chord
        // angle into [-pi, pi], e.g. 170° to -170° is -340°, which folds to 20°.
        const Vektor3 &a = s[(k + n - 1) % n].punkt;
        const Vektor3 &b = s[k].punkt;
        const Vektor3 &c = s[(k + 1) % n].punkt;
        const double w1 = std::atan2(b[e.j] - a[e.j], b[e.i] - a[e.i]);
        const double w2 = std::atan2(c[e.j] - b[e.j], c[e.i] - b[e.i]);
        knick[k] = std::abs(std::remainder(w2 - w1, 2 * std::numbers::pi));
    }
    return knick;
}

// K rays at equal angles, then a ray halfway in every gap next to a point where the curve turns
// by more than one and a half times its mean turn, down to a sixteenth of the first step.
std::vector<Strahl> Kurve(const PlastischeFlaeche &f, const Ebene &e, int K)
{
    const double schritt = 2 * std::numbers::pi / K;
    std::vector<Strahl> s;
    s.reserve(static_cast<size_t>(K));
    // The first ray starts with a zero normal; each later one starts from its predecessor's.
    Vektor3 normale{0, 0, 0};
    for (int k = 0; k < K; ++k) {
        s.push_back(StrahlVerfolgen(f, e, k * schritt, normale));
        normale = s.back().normale;
    }
    // The mean turn of a closed curve of K rays is one step; for K = 36 the step is 10° and the
    // threshold 15°.
    const double schwelle = 1.5 * schritt;
    for (int runde = 0; runde < 4; ++runde) {
        const std::vector<double> knick = Knicke(s, e);
        std::vector<Strahl> neu;
        neu.reserve(2 * s.size());
        for (size_t k = 0; k < s.size(); ++k) {
            neu.push_back(s[k]);
            const size_t m = (k + 1) % s.size();
            // The gap after the last ray ends at the first ray plus a full turn.
            const double bis = m == 0 ? s[0].winkel + 2 * std::numbers::pi : s[m].winkel;
            // With K = 36, gaps go 10°, 5°, 2.5°, 1.25°, 0.625°; the last is below 10°/12, so no
            // further split happens.
            if (std::max(knick[k], knick[m]) > schwelle && bis - s[k].winkel > schritt / 12) {
                neu.push_back(StrahlVerfolgen(f, e, (s[k].winkel + bis) / 2, s[k].normale));
            }
        }
        // A round that adds no ray ends the refinement early.
        if (neu.size() == s.size()) {
            break;
        }
        s = std::move(neu);
    }
    return s;
}

Interaktionskurve Berechnen(const std::vector<Punkt2> &umriss, Interaktionskurve k,
                            int mindestpunkte)
{
    const std::optional<PlastischesModell> m = ModellBilden(umriss, k.fy, k.meldung);
    if (!m) {
        return k;
    }
    // The negated comparison also rejects an N that is NaN.
    if (k.ebene == Interaktionsebene::MyMz && !(std::abs(k.N) < m->Npl)) {
        k.meldung = QStringLiteral("Die Normalkraft N = %1 erreicht die plastische Normalkraft "
                                   "Npl = %2: in der Ebene My-Mz gibt es keine Kurve.")
                        .arg(Anzeigezahl(k.N), Anzeigezahl(m->Npl));
        return k;
    }
    const Ebene e = EbeneBilden(k.ebene, k.N / m->Npl);
    for (const Strahl &s : Kurve(m->flaeche, e, std::max(mindestpunkte, 3))) {
        k.punkte.push_back(m->Physikalisch(s.punkt));
    }
    // The load, shifted to the plane's start, is traced like a ray; a load with no component in
    // the plane gives no grenze. For My-Mz the load's N equals the cut's N, so its first component
    // becomes zero.
    Vektor3 d = m->Normiert(k.last);
    d[0] -= e.mitte[0];
    if (d[e.i] != 0 || d[e.j] != 0) {
        Vektor3 normale{0, 0, 0};
        const double g = m->flaeche.Eichmass(d, e.mitte, normale);
        k.grenze = m->Physikalisch({e.mitte[0] + d[0] / g, d[1] / g, d[2] / g});
    }
    // A point beyond the range of a double would be printed as inf or nan.
    const auto endlich = [](const Schnittkraefte &s) {
        return std::isfinite(s.N) && std::isfinite(s.My) && std::isfinite(s.Mz);
    };
    // A single non-finite point discards the whole curve and grenze.
    if (!std::all_of(k.punkte.begin(), k.punkte.end(), endlich)
        || (k.grenze && !endlich(*k.grenze))) {
        k.punkte.clear();
        k.grenze.reset();
        k.meldung = ZahlenbereichMeldung(k.fy);
        return k;
    }
    k.gueltig = true;
    return k;
}

} // namespace

QString Ebenenname(Interaktionsebene ebene)
{
    switch (ebene) {
    case Interaktionsebene::NMy:
        return QStringLiteral("N-My");
    case Interaktionsebene::NMz:
        return QStringLiteral("N-Mz");
    case Interaktionsebene::MyMz:
        break;
    }
    return QStringLiteral("My-Mz");
}

std::optional<Interaktionsebene> EbeneAusName(const QString &name)
{
    // The name is trimmed and compared exactly, case-sensitively, with the names Ebenenname gives.
    for (const Interaktionsebene e :
         {Interaktionsebene::NMy, Interaktionsebene::NMz, Interaktionsebene::MyMz}) {
        if (name.trimmed() == Ebenenname(e)) {
            return e;
        }
    }
    return std::nullopt;
}

Interaktionskurve InteraktionskurveBerechnen(const std::vector<Punkt2> &umriss, double fy,
                                             Interaktionsebene ebene, const Schnittkraefte &last,
                                             double nEbene, int mindestpunkte)
{
    Interaktionskurve k;
    k.ebene = ebene;
    k.fy = fy;
    k.N = ebene == Interaktionsebene::MyMz ? nEbene : 0;
    k.last = last;
    // The load loses its component outside the plane; for My-Mz its N is replaced by the cut's N
    // so it lies in the cut.
    switch (ebene) {
    case Interaktionsebene::NMy:
        k.last.Mz = 0;
        break;
    case Interaktionsebene::NMz:
        k.last.My = 0;
        break;
    case Interaktionsebene::MyMz:
        k.last.N = nEbene;
        break;
    }
    // Any exception becomes an empty curve with a German message instead of leaving this function.
    try {
        return Berechnen(umriss, k, mindestpunkte);
    } catch (...) {
        k.punkte.clear();
        k.grenze.reset();
        k.meldung = QStringLiteral("Die Interaktionskurve ließ sich nicht berechnen.");
        return k;
    }
}

Interaktionskurve InteraktionDesProjekts(const Projektzustand &p, double fy,
                                         Interaktionsebene ebene, std::optional<double> nEbene,
                                         int mindestpunkte)
{
    QString meldung;
    // Type "T" is rejected before UmrissDesProjekts; an empty outline keeps that function's
    // message or falls back to the generic one.
    const std::vector<Punkt2> umriss =
        p.Typ == QStringLiteral("T") ? std::vector<Punkt2>{} : UmrissDesProjekts(p, &meldung);
    const Schnittkraefte last{p.N, p.My, p.Mz};
    if (umriss.empty()) {
        Interaktionskurve k;
        k.ebene = ebene;
        k.fy = fy;
        k.meldung = meldung.isEmpty()
                        ? QStringLiteral("Interaktionskurven gibt es nur für einen Polygonumriss "
                                         "(Querschnittstypen „P“ und „A“).")
                        : meldung;
        return k;
    }
    // Without nEbene, the My-Mz cut is taken at the project's own N.
    return InteraktionskurveBerechnen(umriss, fy, ebene, last, nEbene.value_or(p.N), mindestpunkte);
}
