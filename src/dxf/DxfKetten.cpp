// Arcs to points and entity ends to chains.
#include "DxfKetten.h"

#include "Anzeigezahl.h"
#include "DxfKurven.h"
#include "Umrissgeometrie.h"

#include <algorithm>
#include <cmath>
#include <map>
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

} // namespace

std::vector<DxfPunkt> DxfElementpunkte(const DxfElement &e, double gamma)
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

namespace {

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

// The directions from a point kept in which a straight run may go on: every point passed since
// lies within tol of the line from it to the next, which leaves a cone of directions; a point
// nearer than one passed would turn back and is no part of the run.
class Kegel {
  public:
    Kegel(const DxfPunkt &anfang, double tol) : anfang_(anfang), tol_(tol) {}

    // true when c can end the run; its own place then narrows the cone.
    bool Nimmt(const DxfPunkt &c)
    {
        const double d = Abstand(anfang_, c);
        const double winkel = std::atan2(c.y - anfang_.y, c.x - anfang_.x);
        if (leer_) {
            basis_ = winkel;
            leer_ = false;
        }
        const double t = std::remainder(winkel - basis_, 2 * M_PI);
        if (t < unten_ || t > oben_ || d < weiteste_) {
            return false;
        }
        const double spiel = d > tol_ ? std::asin(tol_ / d) : M_PI;
        unten_ = std::max(unten_, t - spiel);
        oben_ = std::min(oben_, t + spiel);
        weiteste_ = d;
        return true;
    }

  private:
    DxfPunkt anfang_;
    double tol_;
    bool leer_ = true;
    double basis_ = 0;
    double unten_ = -HUGE_VAL;
    double oben_ = HUGE_VAL;
    double weiteste_ = 0;
};

// Leaves out the points of straight runs: a point goes when it and the others left out since the
// last point kept lie within tol of the line from that point to the next.
void GeradeZusammenfassen(std::vector<DxfPunkt> &s, double tol)
{
    if (s.size() < 4) {
        return;
    }
    // The right-most point is a corner of every loop: the walk starts there.
    std::rotate(s.begin(),
                std::max_element(s.begin(), s.end(),
                                 [](const auto &a, const auto &b) {
                                     return a.x < b.x || (a.x == b.x && a.y < b.y);
                                 }),
                s.end());
    const std::size_t n = s.size();
    std::vector<DxfPunkt> rein{s[0]};
    Kegel kegel(s[0], tol);
    for (std::size_t i = 1; i <= n; ++i) {
        const DxfPunkt &c = s[i % n];
        if (!kegel.Nimmt(c)) {
            rein.push_back(s[i - 1]);
            kegel = Kegel(s[i - 1], tol);
            kegel.Nimmt(c);
        }
    }
    s = std::move(rein);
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

// The steps from entities to loops: their points and the joining tolerance, the loops of their
// own, the knots where ends meet, and the walks along the chains.
class Verkettung {
  public:
    Verkettung(const std::vector<DxfElement> &elemente, double gamma, double toleranz)
        : elemente_(elemente)
    {
        PunkteBilden(gamma, toleranz);
    }

    DxfKettenErgebnis Ergebnis()
    {
        EndenSammeln();
        if (KnotenBilden()) {
            KettenGehen();
        }
        return std::move(ergebnis_);
    }

  private:
    // The points of every entity, and the tolerance within which ends meet: 1e-6 of the extent.
    void PunkteBilden(double gamma, double toleranz)
    {
        double xmin = HUGE_VAL;
        double xmax = -HUGE_VAL;
        double ymin = HUGE_VAL;
        double ymax = -HUGE_VAL;
        for (const DxfElement &e : elemente_) {
            punkte_.push_back(DxfElementpunkte(e, gamma));
            DxfAbbilden(punkte_.back(), e.abbildung);
            for (const DxfPunkt &p : punkte_.back()) {
                Erweitern(xmin, xmax, p.x);
                Erweitern(ymin, ymax, p.y);
            }
        }
        const double ausdehnung = std::max(xmax - xmin, ymax - ymin);
        tol_ = ausdehnung > 0 ? toleranz * ausdehnung : 0.0;
    }

    void SchleifeAufnehmen(std::vector<DxfPunkt> s)
    {
        Bereinigen(s, tol_, true);
        GeradeZusammenfassen(s, tol_);
        if (s.size() < 3 || std::abs(Schleifenflaeche(s)) <= tol_ * tol_) {
            ++ergebnis_.flachen;
            return;
        }
        ergebnis_.schleifen.push_back(std::move(s));
    }

    // Closed polylines and circles are loops of their own; the rest have two ends, unless they
    // are shorter than the tolerance (as some programs write lines of no length).
    void EndenSammeln()
    {
        for (std::size_t i = 0; i < elemente_.size(); ++i) {
            const DxfElement &e = elemente_[i];
            const std::vector<DxfPunkt> &p = punkte_[i];
            if (p.empty()) {
                continue;
            }
            if (e.art == DxfElement::Art::Kreis
                || (e.art == DxfElement::Art::Polylinie && e.geschlossen)) {
                SchleifeAufnehmen(p);
                continue;
            }
            if (std::all_of(p.begin(), p.end(),
                            [&](const DxfPunkt &q) { return Abstand(q, p.front()) <= tol_; })) {
                ++ergebnis_.ohneLaenge;
                continue;
            }
            enden_.push_back({i, true, p.front()});
            enden_.push_back({i, false, p.back()});
        }
    }

    // Ends within the tolerance of each other form one knot (found in a grid of cells as wide
    // as the tolerance); false, with the message, when more than two ends meet.
    bool KnotenBilden()
    {
        const double zelle = tol_ > 0 ? tol_ : 1.0;
        auto feld = [&](double wert) {
            return static_cast<long long>(std::clamp(std::floor(wert / zelle), -1e15, 1e15));
        };
        std::map<std::pair<long long, long long>, std::vector<std::size_t>> raster;
        eltern_.resize(enden_.size());
        std::iota(eltern_.begin(), eltern_.end(), 0);
        for (std::size_t a = 0; a < enden_.size(); ++a) {
            const DxfPunkt &ort = enden_[a].ort;
            const long long fx = feld(ort.x);
            const long long fy = feld(ort.y);
            for (long long x = fx - 1; x <= fx + 1; ++x) {
                for (long long y = fy - 1; y <= fy + 1; ++y) {
                    const auto zelleDort = raster.find({x, y});
                    if (zelleDort == raster.end()) {
                        continue;
                    }
                    for (const std::size_t b : zelleDort->second) {
                        if (Abstand(ort, enden_[b].ort) <= tol_) {
                            eltern_[Wurzel(eltern_, a)] = Wurzel(eltern_, b);
                        }
                    }
                }
            }
            raster[{fx, fy}].push_back(a);
        }
        knoten_.resize(enden_.size());
        for (std::size_t i = 0; i < enden_.size(); ++i) {
            knoten_[Wurzel(eltern_, i)].push_back(i);
        }
        for (const std::vector<std::size_t> &k : knoten_) {
            if (k.size() > 2) {
                ergebnis_.fehler = QStringLiteral("Bei %1 treffen sich %2 Linienenden; die Kette "
                                                  "ist dort nicht eindeutig.")
                                       .arg(DxfOrt(enden_[k.front()].ort))
                                       .arg(k.size());
                return false;
            }
        }
        return true;
    }

    // The other end at the same knot, or none.
    std::ptrdiff_t Partner(std::size_t ende)
    {
        for (std::size_t i : knoten_[Wurzel(eltern_, ende)]) {
            if (i != ende) {
                return static_cast<std::ptrdiff_t>(i);
            }
        }
        return -1;
    }

    // Walks from the end start into its element and on through the knots; true when it came
    // back to where it started.
    bool Gehen(std::size_t start, std::vector<DxfPunkt> &kette, DxfOffeneKette &art)
    {
        std::size_t ende = start;
        while (true) {
            const std::size_t el = enden_[ende].element;
            besucht_[el] = true;
            switch (elemente_[el].art) {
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
            std::vector<DxfPunkt> teil = punkte_[el];
            if (!enden_[ende].amAnfang) {
                std::reverse(teil.begin(), teil.end());
            }
            kette.insert(kette.end(), teil.begin() + (kette.empty() ? 0 : 1), teil.end());
            const std::size_t anderes = enden_[ende].amAnfang ? ende + 1 : ende - 1;
            const std::ptrdiff_t weiter = Partner(anderes);
            if (weiter < 0) {
                return false;
            }
            if (static_cast<std::size_t>(weiter) == start) {
                return true;
            }
            ende = static_cast<std::size_t>(weiter);
        }
    }

    // Open chains first, from an end that meets no other; then the closed ones.
    void KettenGehen()
    {
        besucht_.assign(elemente_.size(), false);
        for (std::size_t i = 0; i < enden_.size(); ++i) {
            if (besucht_[enden_[i].element] || Partner(i) >= 0) {
                continue;
            }
            std::vector<DxfPunkt> kette;
            DxfOffeneKette offen;
            Gehen(i, kette, offen);
            offen.anfang = kette.front();
            offen.ende = kette.back();
            offen.luecke = Abstand(kette.front(), kette.back());
            ergebnis_.offen.push_back(offen);
        }
        Nachbarn();
        for (std::size_t i = 0; i < enden_.size(); ++i) {
            if (besucht_[enden_[i].element]) {
                continue;
            }
            std::vector<DxfPunkt> kette;
            DxfOffeneKette art;
            Gehen(i, kette, art);
            SchleifeAufnehmen(std::move(kette));
        }
    }

    // The gap of an open chain is the way to the nearest end of another one when that is shorter
    // than the way back to its own first point.
    void Nachbarn()
    {
        std::vector<DxfOffeneKette> &offen = ergebnis_.offen;
        for (std::size_t i = 0; i < offen.size(); ++i) {
            for (std::size_t j = 0; j < offen.size(); ++j) {
                if (i == j) {
                    continue;
                }
                for (const DxfPunkt &a : {offen[i].anfang, offen[i].ende}) {
                    for (const DxfPunkt &b : {offen[j].anfang, offen[j].ende}) {
                        const double d = Abstand(a, b);
                        if (d < offen[i].luecke) {
                            offen[i].zuAnderer = true;
                            offen[i].luecke = d;
                            offen[i].nachbar = b;
                            gefunden_[i] = a;
                        }
                    }
                }
            }
        }
        for (auto &[i, ort] : gefunden_) {
            offen[i].ende = ort;
        }
    }

    std::map<std::size_t, DxfPunkt> gefunden_;
    const std::vector<DxfElement> &elemente_;
    std::vector<std::vector<DxfPunkt>> punkte_;
    double tol_ = 0;
    std::vector<Ende> enden_;
    std::vector<std::size_t> eltern_;
    std::vector<std::vector<std::size_t>> knoten_;
    std::vector<bool> besucht_;
    DxfKettenErgebnis ergebnis_;
};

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

DxfKettenErgebnis DxfKetten(const std::vector<DxfElement> &elemente, double gamma, double toleranz)
{
    Verkettung verkettung(elemente, gamma, toleranz);
    return verkettung.Ergebnis();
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
    return Anzeigezahl(wert, 6);
}

QString DxfOrt(const DxfPunkt &p)
{
    return QLatin1Char('(') + DxfZahl(p.x) + QStringLiteral("; ") + DxfZahl(p.y) + QLatin1Char(')');
}
