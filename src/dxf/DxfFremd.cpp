// Where unread entities lie against the outline.
#include "DxfFremd.h"

#include "DxfKurven.h"
#include "Umrissgeometrie.h"

#include <QMap>
#include <algorithm>

namespace {

QString Zerlegen()
{
    return QStringLiteral(" Bitte in der Zeichnung in Linien, Bögen oder Polylinien zerlegen oder "
                          "auf eine andere Ebene legen.");
}

// Whether the entity's points (a polygon when there are three or more) meet the loop.
bool Trifft(const std::vector<DxfPunkt> &p, const DxfSchleife &s, double eps, DxfPunkt &ort)
{
    // Three tests, in order: a point of the entity inside the loop; the loop's first point inside
    // the entity's polygon, which covers a loop lying wholly within it; then any crossing of
    // edges.
    for (const DxfPunkt &q : p) {
        if (Innerhalb(s, q)) {
            ort = q;
            return true;
        }
    }
    if (p.size() >= 3 && Innerhalb(p, s.front())) {
        ort = s.front();
        return true;
    }
    // Three or more points form a closed polygon whose last edge wraps to the first. Two points
    // form one segment, and one point has no edges.
    const std::size_t kanten = p.size() >= 3 ? p.size() : p.size() - 1;
    for (std::size_t i = 0; i < kanten; ++i) {
        const DxfPunkt &a = p[i];
        const DxfPunkt &b = p[(i + 1) % p.size()];
        for (std::size_t j = 0; j < s.size(); ++j) {
            if (SegmenteTreffen(a, b, s[j], s[(j + 1) % s.size()], eps, ort) != Treffen::Keins) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool DxfFremdOhneOrt(QByteArrayView typ)
{
    static const char *const arten[] = {
        "REGION",       "3DSOLID",         "BODY",          "SURFACE",
        "PLANESURFACE", "EXTRUDEDSURFACE", "LOFTEDSURFACE", "REVOLVEDSURFACE",
        "SWEPTSURFACE", "NURBSURFACE",     "MESH",          "MLINE"};
    // The comparison is exact and case-sensitive.
    return std::any_of(std::begin(arten), std::end(arten),
                       [&](const char *a) { return typ == QByteArrayView(a); });
}

std::vector<DxfElement> DxfFremdeTrennen(std::vector<DxfElement> &elemente)
{
    std::vector<DxfElement> fremde;
    std::vector<DxfElement> rest;
    // Each entity is moved, and both lists keep the original order; elemente ends up holding only
    // the non-Fremd ones.
    for (DxfElement &e : elemente) {
        (e.art == DxfElement::Art::Fremd ? fremde : rest).push_back(std::move(e));
    }
    elemente = std::move(rest);
    return fremde;
}

QString DxfFremdHinweis(const std::vector<DxfElement> &fremde)
{
    if (fremde.empty()) {
        return {};
    }
    // QMap sorts its keys, so reihenfolge keeps the order of first appearance. SOLID, 3DFACE,
    // SOLID gives "2 SOLID, 1 3DFACE".
    QMap<QString, int> anzahl;
    QStringList reihenfolge;
    for (const DxfElement &e : fremde) {
        if (!anzahl.contains(e.typ)) {
            reihenfolge << e.typ;
        }
        ++anzahl[e.typ];
    }
    QStringList teile;
    for (const QString &typ : reihenfolge) {
        teile << QStringLiteral("%1 %2").arg(anzahl[typ]).arg(typ);
    }
    return QStringLiteral("Nicht eingelesen: %1 (Flächen, Körper oder Raumkurven, die das "
                          "Programm nicht liest).")
        .arg(teile.join(QStringLiteral(", ")));
}

QString DxfFremdPruefen(const std::vector<DxfElement> &fremde,
                        const std::vector<DxfSchleife> &schleifen, double eps)
{
    // Only the first problem is reported. An entity without corners fails at once, whatever lies
    // after it.
    for (const DxfElement &e : fremde) {
        if (e.scheitel.empty()) {
            return QStringLiteral("Die Zeichnung enthält auf der Ebene „%1“ ein %2, dessen Lage "
                                  "das Programm nicht lesen kann; es könnte zum Umriss gehören.")
                       .arg(e.ebene, e.typ)
                   + Zerlegen();
        }
        std::vector<DxfPunkt> punkte;
        for (const DxfScheitel &s : e.scheitel) {
            punkte.push_back({s.x, s.y});
        }
        // The entity's plane map is applied before testing, but its space map is not.
        DxfAbbilden(punkte, e.abbildung);
        // The first loop it touches ends the check, with the place of contact in ort.
        for (const DxfSchleife &s : schleifen) {
            DxfPunkt ort;
            if (Trifft(punkte, s, eps, ort)) {
                return QStringLiteral("Ein %1 auf der Ebene „%2“ berührt bei %3 den Umriss oder "
                                      "liegt in ihm, wird aber nicht eingelesen.")
                           .arg(e.typ, e.ebene, DxfOrt(ort))
                       + Zerlegen();
            }
        }
    }
    return {};
}
