// Arcs to points and entity ends to chains.
#include "DxfKetten.h"

#include "DxfKurven.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double Grad = M_PI / 180.0;

double Abstand(const DxfPunkt &a, const DxfPunkt &b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The points of the arc around mitte from angle a (degrees) through sweep degrees; the first
// and the last point are left to the caller when mitEnden is false.
void Bogenpunkte(std::vector<DxfPunkt> &punkte, DxfPunkt mitte, double radius, double a,
                 double sweep, double gamma, bool mitEnden)
{
    const int m = DxfBogenschritte(std::abs(sweep), gamma);
    for (int k = mitEnden ? 0 : 1; k <= (mitEnden ? m : m - 1); ++k) {
        const double t = (a + sweep * k / m) * Grad;
        punkte.push_back({mitte.x + radius * std::cos(t), mitte.y + radius * std::sin(t)});
    }
}

// The segment from a to b with a bulge: the points between them on the arc.
void Bulgepunkte(std::vector<DxfPunkt> &punkte, const DxfScheitel &a, const DxfScheitel &b,
                 double gamma)
{
    const double sehne = std::hypot(b.x - a.x, b.y - a.y);
    if (a.bulge == 0 || sehne == 0) {
        return;
    }
    const double theta = 4.0 * std::atan(a.bulge); // signed, anticlockwise positive
    const double radius = sehne / (2.0 * std::sin(std::abs(theta) / 2.0));
    const double versatz = sehne / 2.0 / std::tan(theta / 2.0);
    const DxfPunkt mitte{(a.x + b.x) / 2.0 - (b.y - a.y) / sehne * versatz,
                         (a.y + b.y) / 2.0 + (b.x - a.x) / sehne * versatz};
    const double start = std::atan2(a.y - mitte.y, a.x - mitte.x) / Grad;
    Bogenpunkte(punkte, mitte, radius, start, theta / Grad, gamma, false);
}

std::vector<DxfPunkt> Polylinienpunkte(const DxfElement &e, double gamma)
{
    std::vector<DxfPunkt> punkte;
    const std::size_t n = e.scheitel.size();
    for (std::size_t i = 0; i < n; ++i) {
        punkte.push_back({e.scheitel[i].x, e.scheitel[i].y});
        if (i + 1 < n) {
            Bulgepunkte(punkte, e.scheitel[i], e.scheitel[i + 1], gamma);
        } else if (e.geschlossen) {
            Bulgepunkte(punkte, e.scheitel[i], e.scheitel[0], gamma);
        }
    }
    return punkte;
}

std::vector<DxfPunkt> Punkte(const DxfElement &e, double gamma)
{
    switch (e.art) {
    case DxfElement::Art::Linie:
        return {{e.scheitel[0].x, e.scheitel[0].y}, {e.scheitel[1].x, e.scheitel[1].y}};
    case DxfElement::Art::Bogen: {
        double sweep = std::fmod(e.winkel2 - e.winkel1, 360.0);
        if (sweep <= 0) {
            sweep += 360.0;
        }
        std::vector<DxfPunkt> punkte;
        Bogenpunkte(punkte, e.mitte, e.radius, e.winkel1, sweep, gamma, true);
        // The end points exactly as the entity defines them.
        punkte.back() = {e.mitte.x + e.radius * std::cos(e.winkel2 * Grad),
                         e.mitte.y + e.radius * std::sin(e.winkel2 * Grad)};
        return punkte;
    }
    case DxfElement::Art::Kreis: {
        std::vector<DxfPunkt> punkte;
        Bogenpunkte(punkte, e.mitte, e.radius, 0, 360, gamma, true);
        punkte.pop_back();
        return punkte;
    }
    case DxfElement::Art::Polylinie:
        return Polylinienpunkte(e, gamma);
    case DxfElement::Art::Ellipse:
        return DxfEllipsenpunkte(e, gamma);
    case DxfElement::Art::Spline:
        return DxfSplinepunkte(e, gamma);
    case DxfElement::Art::Fremd:
        break;
    }
    return {};
}

void Erweitern(double &min, double &max, double wert)
{
    min = std::min(min, wert);
    max = std::max(max, wert);
}

// Removes points that repeat their predecessor within tol; for a loop also the closing repeat.
void Bereinigen(std::vector<DxfPunkt> &punkte, double tol, bool schleife)
{
    std::vector<DxfPunkt> rein;
    for (const DxfPunkt &p : punkte) {
        if (rein.empty() || Abstand(rein.back(), p) > tol) {
            rein.push_back(p);
        }
    }
    while (schleife && rein.size() > 1 && Abstand(rein.front(), rein.back()) <= tol) {
        rein.pop_back();
    }
    punkte = std::move(rein);
}

double Flaeche(const DxfSchleife &s)
{
    double summe = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const DxfPunkt &a = s[i];
        const DxfPunkt &b = s[(i + 1) % s.size()];
        summe += a.x * b.y - b.x * a.y;
    }
    return summe / 2.0;
}

struct Ende {
    std::size_t element;
    bool amAnfang;
    DxfPunkt ort;
};

std::size_t Wurzel(std::vector<std::size_t> &eltern, std::size_t i)
{
    while (eltern[i] != i) {
        eltern[i] = eltern[eltern[i]];
        i = eltern[i];
    }
    return i;
}

} // namespace

int DxfBogenschritte(double sweep, double gamma)
{
    const double schritte = std::ceil(std::abs(sweep) / gamma - 1e-9);
    const int m = static_cast<int>(std::clamp(schritte, 1.0, 100000.0));
    return std::abs(std::abs(sweep) - 360.0) < 1e-9 ? std::max(m, 3) : m;
}

double DxfPunktschaetzung(const std::vector<DxfElement> &elemente, double gamma)
{
    double summe = 0;
    for (const DxfElement &e : elemente) {
        switch (e.art) {
        case DxfElement::Art::Linie:
            summe += 2;
            break;
        case DxfElement::Art::Bogen:
        case DxfElement::Art::Kreis:
            summe += 1 + DxfBogenschritte(360, gamma);
            break;
        case DxfElement::Art::Polylinie:
            for (const DxfScheitel &s : e.scheitel) {
                summe += s.bulge == 0 ? 1 : DxfBogenschritte(360, gamma);
            }
            break;
        case DxfElement::Art::Ellipse:
        case DxfElement::Art::Spline:
            summe += DxfKurvenschaetzung(e, gamma);
            break;
        case DxfElement::Art::Fremd:
            break;
        }
    }
    return summe;
}

DxfKettenErgebnis DxfKetten(const std::vector<DxfElement> &elemente, double gamma)
{
    DxfKettenErgebnis ergebnis;
    std::vector<std::vector<DxfPunkt>> punkte;
    double xmin = HUGE_VAL;
    double xmax = -HUGE_VAL;
    double ymin = HUGE_VAL;
    double ymax = -HUGE_VAL;
    for (const DxfElement &e : elemente) {
        punkte.push_back(Punkte(e, gamma));
        DxfAbbilden(punkte.back(), e.abbildung);
        for (const DxfPunkt &p : punkte.back()) {
            Erweitern(xmin, xmax, p.x);
            Erweitern(ymin, ymax, p.y);
        }
    }
    const double ausdehnung = std::max(xmax - xmin, ymax - ymin);
    const double tol = ausdehnung > 0 ? 1e-6 * ausdehnung : 0.0;

    auto schleifeAufnehmen = [&](std::vector<DxfPunkt> s) {
        Bereinigen(s, tol, true);
        if (s.size() < 3 || std::abs(Flaeche(s)) <= tol * tol) {
            ++ergebnis.flachen;
            return;
        }
        ergebnis.schleifen.push_back(std::move(s));
    };

    // Closed polylines and circles are loops of their own; the rest have two ends.
    std::vector<Ende> enden;
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        const DxfElement &e = elemente[i];
        if (punkte[i].empty()) {
            continue;
        }
        if (e.art == DxfElement::Art::Kreis
            || (e.art == DxfElement::Art::Polylinie && e.geschlossen)) {
            schleifeAufnehmen(punkte[i]);
            continue;
        }
        enden.push_back({i, true, punkte[i].front()});
        enden.push_back({i, false, punkte[i].back()});
    }

    // Ends within tol of each other form one knot (sweep along x).
    std::vector<std::size_t> reihenfolge(enden.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    std::sort(reihenfolge.begin(), reihenfolge.end(),
              [&](std::size_t a, std::size_t b) { return enden[a].ort.x < enden[b].ort.x; });
    std::vector<std::size_t> eltern(enden.size());
    std::iota(eltern.begin(), eltern.end(), 0);
    for (std::size_t a = 0; a < reihenfolge.size(); ++a) {
        for (std::size_t b = a + 1; b < reihenfolge.size(); ++b) {
            const Ende &ea = enden[reihenfolge[a]];
            const Ende &eb = enden[reihenfolge[b]];
            if (eb.ort.x - ea.ort.x > tol) {
                break;
            }
            if (Abstand(ea.ort, eb.ort) <= tol) {
                eltern[Wurzel(eltern, reihenfolge[a])] = Wurzel(eltern, reihenfolge[b]);
            }
        }
    }
    std::vector<std::vector<std::size_t>> knoten(enden.size());
    for (std::size_t i = 0; i < enden.size(); ++i) {
        knoten[Wurzel(eltern, i)].push_back(i);
    }
    for (const std::vector<std::size_t> &k : knoten) {
        if (k.size() > 2) {
            ergebnis.fehler = QStringLiteral("Bei %1 treffen sich %2 Linienenden; die Kette ist "
                                             "dort nicht eindeutig.")
                                  .arg(DxfOrt(enden[k.front()].ort))
                                  .arg(k.size());
            return ergebnis;
        }
    }
    // The other end at the same knot, or none.
    auto partner = [&](std::size_t ende) -> std::ptrdiff_t {
        for (std::size_t i : knoten[Wurzel(eltern, ende)]) {
            if (i != ende) {
                return static_cast<std::ptrdiff_t>(i);
            }
        }
        return -1;
    };

    std::vector<bool> besucht(elemente.size(), false);
    // Walks from the end start into its element and on through the knots; true when it came
    // back to where it started.
    auto gehen = [&](std::size_t start, std::vector<DxfPunkt> &kette, DxfOffeneKette &art) {
        std::size_t ende = start;
        while (true) {
            const std::size_t el = enden[ende].element;
            besucht[el] = true;
            switch (elemente[el].art) {
            case DxfElement::Art::Linie:
                ++art.linien;
                break;
            case DxfElement::Art::Bogen:
                ++art.boegen;
                break;
            case DxfElement::Art::Ellipse:
                ++art.ellipsen;
                break;
            case DxfElement::Art::Spline:
                ++art.splines;
                break;
            default:
                ++art.polylinien;
            }
            std::vector<DxfPunkt> teil = punkte[el];
            if (!enden[ende].amAnfang) {
                std::reverse(teil.begin(), teil.end());
            }
            kette.insert(kette.end(), teil.begin() + (kette.empty() ? 0 : 1), teil.end());
            const std::size_t anderes = enden[ende].amAnfang ? ende + 1 : ende - 1;
            const std::ptrdiff_t weiter = partner(anderes);
            if (weiter < 0) {
                return false;
            }
            if (static_cast<std::size_t>(weiter) == start) {
                return true;
            }
            ende = static_cast<std::size_t>(weiter);
        }
    };
    // Open chains first, from an end that meets no other.
    for (std::size_t i = 0; i < enden.size(); ++i) {
        if (besucht[enden[i].element] || partner(i) >= 0) {
            continue;
        }
        std::vector<DxfPunkt> kette;
        DxfOffeneKette offen;
        gehen(i, kette, offen);
        offen.ende = kette.back();
        offen.luecke = Abstand(kette.front(), kette.back());
        ergebnis.offen.push_back(offen);
    }
    for (std::size_t i = 0; i < enden.size(); ++i) {
        if (besucht[enden[i].element]) {
            continue;
        }
        std::vector<DxfPunkt> kette;
        DxfOffeneKette art;
        gehen(i, kette, art);
        schleifeAufnehmen(std::move(kette));
    }
    return ergebnis;
}

QString DxfKettenName(const DxfOffeneKette &kette)
{
    QStringList teile;
    auto teil = [&](int anzahl, const char *einzahl, const char *mehrzahl) {
        if (anzahl > 0) {
            teile << QString::number(anzahl) + QLatin1Char(' ')
                         + QString::fromUtf8(anzahl == 1 ? einzahl : mehrzahl);
        }
    };
    teil(kette.linien, "Linie", "Linien");
    teil(kette.boegen, "Bogen", "Bögen");
    teil(kette.polylinien, "Polylinie", "Polylinien");
    teil(kette.ellipsen, "Ellipse", "Ellipsen");
    teil(kette.splines, "Spline", "Splines");
    QString text = QStringLiteral("Die Kette aus ");
    for (qsizetype i = 0; i < teile.size(); ++i) {
        if (i > 0) {
            text += i + 1 == teile.size() ? QStringLiteral(" und ") : QStringLiteral(", ");
        }
        text += teile[i];
    }
    return text;
}

QString DxfZahl(double wert)
{
    if (std::abs(wert) < 1e-9) {
        wert = 0;
    }
    return QString::number(wert, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString DxfOrt(const DxfPunkt &p)
{
    return QLatin1Char('(') + DxfZahl(p.x) + QStringLiteral("; ") + DxfZahl(p.y) + QLatin1Char(')');
}
