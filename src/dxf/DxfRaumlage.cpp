// The plane of a drawing in space, found from the directions its entities run in.
#include "DxfRaumlage.h"

#include "DxfKetten.h"
#include "DxfKurven.h"
#include "DxfRaum.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

double Punkt(const DxfVektor &a, const DxfVektor &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

DxfVektor Kreuz(const DxfVektor &a, const DxfVektor &b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Laenge(const DxfVektor &a)
{
    return std::sqrt(Punkt(a, a));
}

DxfVektor Minus(const DxfVektor &a, const DxfVektor &b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

// Entities whose points carry their own z; the others lie in a plane of their own.
bool MitEigenemZ(const DxfElement &e)
{
    return e.art == DxfElement::Art::Linie || e.art == DxfElement::Art::Spline
           || e.art == DxfElement::Art::Fremd;
}

// The full map of an entity's points (x, y, z) into space.
DxfRaum Gesamt(const DxfElement &e)
{
    return DxfRaumNacheinander(DxfRaumAus(e.abbildung), e.raum);
}

// The points of an entity in space: the defining points of lines, splines and faces, the points
// of the others at the angle step.
std::vector<DxfVektor> Raumpunkte(const DxfElement &e, double gamma)
{
    const DxfRaum m = Gesamt(e);
    std::vector<DxfVektor> punkte;
    if (MitEigenemZ(e)) {
        for (const DxfScheitel &s : e.scheitel) {
            punkte.push_back(DxfImRaum(m, s.x, s.y, s.z + e.hoehe));
        }
        for (const DxfPunkt &p : e.passpunkte) {
            punkte.push_back(DxfImRaum(m, p.x, p.y, e.hoehe));
        }
        return punkte;
    }
    for (const DxfPunkt &p : DxfElementpunkte(e, gamma)) {
        punkte.push_back(DxfImRaum(m, p.x, p.y, e.hoehe));
    }
    return punkte;
}

// The normal of the plane an arc, circle, polyline or ellipse lies in by its own definition.
std::optional<DxfVektor> EigeneNormale(const DxfElement &e)
{
    if (MitEigenemZ(e)) {
        return std::nullopt;
    }
    const DxfRaum m = Gesamt(e);
    const DxfVektor n = Kreuz({m[0], m[4], m[8]}, {m[1], m[5], m[9]});
    const double l = Laenge(n);
    if (l == 0) {
        return std::nullopt;
    }
    return DxfVektor{n[0] / l, n[1] / l, n[2] / l};
}

// One normal of each pair of opposite ones: z, else x, else y positive.
DxfVektor Ausgerichtet(DxfVektor n)
{
    const double l = Laenge(n);
    n = {n[0] / l, n[1] / l, n[2] / l};
    const double s = std::abs(n[2]) > 1e-12 ? n[2] : (std::abs(n[0]) > 1e-12 ? n[0] : n[1]);
    if (s < 0) {
        n = {-n[0], -n[1], -n[2]};
    }
    return n;
}

void Dazu(std::vector<DxfVektor> &kandidaten, const DxfVektor &n)
{
    if (!(Laenge(n) > 0) || kandidaten.size() >= 400) {
        return;
    }
    const DxfVektor a = Ausgerichtet(n);
    for (const DxfVektor &k : kandidaten) {
        if (std::abs(Punkt(k, a)) > 1 - 1e-12) {
            return;
        }
    }
    kandidaten.push_back(a);
}

// The normals a plane of the drawing may have: the axes' planes first, the entities' own, and
// those of two directions along entities.
std::vector<DxfVektor> Kandidaten(const std::vector<DxfElement> &elemente,
                                  const std::vector<std::vector<DxfVektor>> &punkte)
{
    std::vector<DxfVektor> kandidaten{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    std::vector<DxfVektor> richtungen;
    for (std::size_t i = 0; i < elemente.size() && richtungen.size() < 40; ++i) {
        if (const auto n = EigeneNormale(elemente[i])) {
            Dazu(kandidaten, *n);
        }
        const std::vector<DxfVektor> &p = punkte[i];
        if (p.size() >= 2) {
            richtungen.push_back(Minus(p.back(), p.front()));
            if (p.size() >= 3) {
                richtungen.push_back(Minus(p[p.size() / 2], p.front()));
            }
        }
    }
    for (std::size_t a = 0; a < richtungen.size(); ++a) {
        for (std::size_t b = a + 1; b < richtungen.size(); ++b) {
            const DxfVektor n = Kreuz(richtungen[a], richtungen[b]);
            if (Laenge(n) > 1e-9 * Laenge(richtungen[a]) * Laenge(richtungen[b])) {
                Dazu(kandidaten, n);
            }
        }
    }
    return kandidaten;
}

struct Ebene {
    DxfVektor normale{0, 0, 1};
    double abstand = 0;      // of the plane from the origin along the normal
    std::vector<bool> darin; // per entity
    std::size_t anzahl = 0;  // entities in it
};

// The plane of normal n that holds the most entities: those flat along n within tol whose
// heights lie together.
Ebene BesteLage(const DxfVektor &n, const std::vector<std::vector<DxfVektor>> &punkte, double tol)
{
    std::vector<std::pair<double, std::size_t>> hoehen;
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        double lo = HUGE_VAL;
        double hi = -HUGE_VAL;
        for (const DxfVektor &p : punkte[i]) {
            const double h = Punkt(n, p);
            lo = std::min(lo, h);
            hi = std::max(hi, h);
        }
        if (!punkte[i].empty() && hi - lo <= 2 * tol) {
            hoehen.emplace_back((lo + hi) / 2, i);
        }
    }
    std::sort(hoehen.begin(), hoehen.end());
    std::size_t besterAnfang = 0;
    std::size_t bestesEnde = 0;
    for (std::size_t a = 0, b = 0; b < hoehen.size(); ++b) {
        while (hoehen[b].first - hoehen[a].first > 2 * tol) {
            ++a;
        }
        if (b + 1 - a > bestesEnde - besterAnfang) {
            besterAnfang = a;
            bestesEnde = b + 1;
        }
    }
    Ebene e;
    e.normale = n;
    e.darin.assign(punkte.size(), false);
    e.anzahl = bestesEnde - besterAnfang;
    if (e.anzahl > 0) {
        e.abstand = hoehen[(besterAnfang + bestesEnde - 1) / 2].first;
    }
    for (std::size_t k = besterAnfang; k < bestesEnde; ++k) {
        e.darin[hoehen[k].second] = true;
    }
    return e;
}

QString Zahl3(const DxfVektor &v)
{
    return QLatin1Char('(') + DxfZahl(v[0]) + QStringLiteral("; ") + DxfZahl(v[1])
           + QStringLiteral("; ") + DxfZahl(v[2]) + QLatin1Char(')');
}

bool Ist(const DxfVektor &n, const DxfVektor &achse)
{
    return n == achse;
}

QString Ebenenname(const Ebene &e)
{
    const QString d = DxfZahl(e.abstand);
    if (Ist(e.normale, {0, 0, 1})) {
        return QStringLiteral("XY (z = %1)").arg(d);
    }
    if (Ist(e.normale, {1, 0, 0})) {
        return QStringLiteral("YZ (x = %1)").arg(d);
    }
    if (Ist(e.normale, {0, 1, 0})) {
        return QStringLiteral("XZ (y = %1)").arg(d);
    }
    return QStringLiteral("mit der Normalen %1 durch %2")
        .arg(Zahl3(e.normale),
             Zahl3({e.normale[0] * e.abstand, e.normale[1] * e.abstand, e.normale[2] * e.abstand}));
}

// "die LINE", "der ARC", ... as the drawing names the entity.
QString Elementname(const DxfElement &e)
{
    if (e.schraffur) {
        return QStringLiteral("die Kante einer HATCH");
    }
    switch (e.art) {
    case DxfElement::Art::Linie:
        return QStringLiteral("die LINE");
    case DxfElement::Art::Bogen:
        return QStringLiteral("der ARC");
    case DxfElement::Art::Kreis:
        return QStringLiteral("der CIRCLE");
    case DxfElement::Art::Polylinie:
        return QStringLiteral("die POLYLINE");
    case DxfElement::Art::Ellipse:
        return QStringLiteral("die ELLIPSE");
    case DxfElement::Art::Spline:
        return QStringLiteral("der SPLINE");
    case DxfElement::Art::Fremd:
        break;
    }
    return QStringLiteral("das ") + e.typ;
}

QString Ausserhalb(const DxfElement &e, const std::vector<DxfVektor> &punkte, const Ebene &ebene,
                   const QString &einheit)
{
    double weitester = -1;
    DxfVektor ort{};
    for (const DxfVektor &p : punkte) {
        const double d = std::abs(Punkt(ebene.normale, p) - ebene.abstand);
        if (d > weitester) {
            weitester = d;
            ort = p;
        }
    }
    QString text = QStringLiteral("Die Zeichnung liegt nicht in einer Ebene: %1 auf Ebene „%2“ "
                                  "bei %3 liegt %4 %5 außerhalb. Die übrigen Elemente liegen in "
                                  "der Ebene %6")
                       .arg(Elementname(e), e.ebene, Zahl3(ort), DxfZahl(weitester), einheit,
                            Ebenenname(ebene));
    const std::optional<DxfVektor> eigene = EigeneNormale(e);
    if (eigene && Laenge(Kreuz(*eigene, ebene.normale)) > 1e-9) {
        text += QStringLiteral("; %1 liegt in seiner eigenen Ebene mit der Normalen %2")
                    .arg(Elementname(e).section(QLatin1Char(' '), 1), Zahl3(*eigene));
    }
    return text + QLatin1Char('.');
}

// The plane's own coordinates as two rows of a map of space.
std::array<DxfVektor, 2> Achsen(const DxfVektor &n)
{
    if (Ist(n, {0, 0, 1})) {
        return {DxfVektor{1, 0, 0}, DxfVektor{0, 1, 0}};
    }
    if (Ist(n, {1, 0, 0})) {
        return {DxfVektor{0, 1, 0}, DxfVektor{0, 0, 1}};
    }
    if (Ist(n, {0, 1, 0})) {
        return {DxfVektor{1, 0, 0}, DxfVektor{0, 0, 1}};
    }
    const DxfRaum o = DxfOcs(n);
    return {DxfVektor{o[0], o[4], o[8]}, DxfVektor{o[1], o[5], o[9]}};
}

// The entity with its points in the plane's coordinates: lines, splines and faces point by
// point, the others through a plane map of their own coordinates.
void Einlegen(DxfElement &e, const std::array<DxfVektor, 2> &achsen)
{
    const DxfRaum m = Gesamt(e);
    // The two rows of the map into the plane: axis times the map into space.
    std::array<std::array<double, 4>, 2> z{};
    for (int r = 0; r < 2; ++r) {
        for (int j = 0; j < 4; ++j) {
            z[r][j] = achsen[r][0] * m[j] + achsen[r][1] * m[4 + j] + achsen[r][2] * m[8 + j];
        }
    }
    if (MitEigenemZ(e)) {
        for (DxfScheitel &s : e.scheitel) {
            const double h = s.z + e.hoehe;
            s = {z[0][0] * s.x + z[0][1] * s.y + z[0][2] * h + z[0][3],
                 z[1][0] * s.x + z[1][1] * s.y + z[1][2] * h + z[1][3], s.bulge, 0};
        }
        for (DxfPunkt &p : e.passpunkte) {
            p = {z[0][0] * p.x + z[0][1] * p.y + z[0][2] * e.hoehe + z[0][3],
                 z[1][0] * p.x + z[1][1] * p.y + z[1][2] * e.hoehe + z[1][3]};
        }
        e.abbildung = DxfIdentitaet;
    } else {
        e.abbildung = {z[0][0], z[0][1], z[0][2] * e.hoehe + z[0][3],
                       z[1][0], z[1][1], z[1][2] * e.hoehe + z[1][3]};
    }
    e.raum = DxfRaumIdentitaet;
    e.hoehe = 0;
}

} // namespace

DxfLage DxfInEbeneLegen(std::vector<DxfElement> &elemente, std::vector<DxfElement> &fremde,
                        double gamma, const QString &einheit)
{
    std::vector<std::vector<DxfVektor>> punkte;
    DxfVektor lo{HUGE_VAL, HUGE_VAL, HUGE_VAL};
    DxfVektor hi{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const DxfElement &e : elemente) {
        punkte.push_back(Raumpunkte(e, gamma));
        for (const DxfVektor &p : punkte.back()) {
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], p[k]);
                hi[k] = std::max(hi[k], p[k]);
            }
        }
    }
    const double weite = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2], 0.0});
    DxfLage lage;
    lage.toleranz = DxfFugtoleranz(elemente, weite);
    const double tol = lage.toleranz * weite;
    const bool flach = std::all_of(elemente.begin(), elemente.end(),
                                   [](const DxfElement &e) { return DxfNurHoehe(e.raum); });
    Ebene beste;
    for (const DxfVektor &n : Kandidaten(elemente, punkte)) {
        Ebene ebene = BesteLage(n, punkte, tol);
        if (ebene.anzahl > beste.anzahl) {
            beste = std::move(ebene);
        }
        if (beste.anzahl == elemente.size()) {
            break;
        }
    }
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        const std::optional<DxfVektor> eigene = EigeneNormale(elemente[i]);
        const bool gedreht = eigene && Laenge(Kreuz(*eigene, beste.normale)) > 1e-9;
        if (beste.darin.empty() || !beste.darin[i] || (gedreht && elemente[i].radius > tol)) {
            lage.fehler = Ausserhalb(elemente[i], punkte[i], beste, einheit);
            return lage;
        }
    }
    if (flach && Ist(beste.normale, {0, 0, 1})) {
        return lage; // the XY plane at any height: the coordinates stay exactly as they are
    }
    const std::array<DxfVektor, 2> achsen = Achsen(beste.normale);
    for (DxfElement &e : elemente) {
        Einlegen(e, achsen);
    }
    for (DxfElement &e : fremde) {
        Einlegen(e, achsen);
    }
    if (!Ist(beste.normale, {0, 0, 1})) {
        lage.hinweis = QStringLiteral("Die Zeichnung liegt in der Ebene %1; ihre Koordinaten in "
                                      "dieser Ebene wurden übernommen.")
                           .arg(Ebenenname(beste));
    }
    return lage;
}

double DxfFugtoleranz(const std::vector<DxfElement> &elemente, double weite)
{
    // The most significant digits any coordinate needs, and the largest coordinate.
    int stellen = 1;
    double groesste = 0;
    std::size_t gesehen = 0;
    auto zahl = [&](double v) {
        if (v == 0 || !std::isfinite(v) || ++gesehen > 20000 || stellen >= 15) {
            return;
        }
        groesste = std::max(groesste, std::abs(v));
        for (int s = stellen; s < 15; ++s) {
            if (QByteArray::number(v, 'g', s).toDouble() == v) {
                return;
            }
            stellen = s + 1;
        }
    };
    for (const DxfElement &e : elemente) {
        for (const DxfScheitel &s : e.scheitel) {
            zahl(s.x);
            zahl(s.y);
        }
        zahl(e.mitte.x);
        zahl(e.mitte.y);
        zahl(e.radius);
    }
    if (stellen >= 15 || !(weite > 0) || groesste == 0) {
        return 1e-6;
    }
    // Round numbers say nothing about the writer's digits: it wrote at least six.
    stellen = std::max(stellen, 6);
    const double schritt = std::pow(10.0, std::floor(std::log10(groesste)) - stellen + 1);
    return std::clamp(2 * schritt / weite, 1e-6, 1e-4);
}
