// The section drawing: outline, centroidal axes and stress diagram of a polygon section.
#include "Zeichnen.h"

#include "Dialog.h"
#include "Projektzustand.h"
#include "Runden.h"
#include "Umlaufpruefung.h"
#include "Zeichenflaeche.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

namespace {

constexpr double GradInRad = 0.017453277777777776; // 3.14159 / 180

const QColor Blau(0, 0, 255);
const QColor Rot(255, 0, 0);
const QColor Dunkelrot(100, 0, 0);
const QColor Schwarz(0, 0, 0);
const QColor Hellblau(150, 170, 255); // a slit: no material, only the path to a hole or part

[[noreturn]] void ueberlauf()
{
    throw Grafikfehler("Überlauf");
}

// A working value stored in single precision; beyond its range the drawing fails.
float einfach(double wert)
{
    if (!std::isfinite(wert) || std::fabs(wert) > std::numeric_limits<float>::max()) {
        ueberlauf();
    }
    return static_cast<float>(wert);
}

// A whole-number working value: rounded half to even, within the 16-bit range.
int ganz(double wert)
{
    if (!std::isfinite(wert)) {
        ueberlauf();
    }
    const double gerundet = RundenGerade(wert);
    if (gerundet < std::numeric_limits<qint16>::min()
        || gerundet > std::numeric_limits<qint16>::max()) {
        ueberlauf();
    }
    return static_cast<int>(gerundet);
}

// Section coordinates to twips on the surface.
struct Abbildung {
    int R = 0;
    float m = 0;
    float ymin = 0;
    float zmin = 0;
    float oy = 0;
    float oz = 0;

    int X(double y) const
    {
        return ganz(R + static_cast<double>(m) * (y - static_cast<double>(ymin))
                    + static_cast<double>(oy));
    }
    int V(double z) const
    {
        return ganz(R + static_cast<double>(m) * (z - static_cast<double>(zmin))
                    + static_cast<double>(oz));
    }
};

// The number of corners, checked against the arrays.
int eckenzahl(const Projektzustand &p)
{
    const int n = p.n < 0 ? 0 : p.n;
    if (n > MaxZeilen) {
        throw Grafikfehler("Index außerhalb des gültigen Bereichs");
    }
    return n;
}

// The scale and place of the figure of corners 1..n on a surface W by H twips; dy is the figure's
// y extent (1 when it has none), which sets the length of the axes.
Abbildung abbilden(const Projektzustand &p, int n, int W, int H, bool papier, float &dy)
{
    const Reihe &Y = p.y;
    const Reihe &Z = p.z;
    Abbildung a;
    a.R = (papier ? 20 : 10) * ganz(W / 100.0);
    const int Bw = W - 2 * a.R;
    const int Bh = H - 2 * a.R;

    float ymax = -100000;
    float zmax = -100000;
    a.ymin = 100000;
    a.zmin = 100000;
    for (int i = 1; i <= n; ++i) {
        if (Y[i] < a.ymin) {
            a.ymin = Y[i];
        }
        if (Y[i] > ymax) {
            ymax = Y[i];
        }
        if (Z[i] < a.zmin) {
            a.zmin = Z[i];
        }
        if (Z[i] > zmax) {
            zmax = Z[i];
        }
    }
    dy = einfach(std::fabs(static_cast<double>(ymax) - a.ymin));
    float dz = einfach(std::fabs(static_cast<double>(zmax) - a.zmin));
    if (dy == 0) {
        dy = 1;
    }
    if (dz == 0) {
        dz = 1;
    }

    a.m = einfach(Bw / static_cast<double>(dy));
    if (a.m > Bh / static_cast<double>(dz)) {
        a.m = einfach(Bh / static_cast<double>(dz));
    }
    a.oy = einfach((Bw - static_cast<double>(dy) * a.m) / 2);
    a.oz = einfach((Bh - static_cast<double>(dz) * a.m) / 2);
    if (papier) {
        a.oz = einfach(a.oz - a.R / 2.0); // the figure sits lower, below the page header
    }
    return a;
}

void zeichnen(Projektzustand &p, Zeichenflaeche &flaeche)
{
    const bool papier = p.Ausgabeziel == 1;
    if (!papier) {
        flaeche.Cls();
    }
    if (p.Typ == u"T") {
        return;
    }
    flaeche.ScaleMode(Zeichenflaeche::Einheit::Twips);

    const int n = eckenzahl(p);
    const Reihe &Y = p.y;
    const Reihe &Z = p.z;

    const int H = ganz(flaeche.ScaleHeight());
    const int W = ganz(flaeche.ScaleWidth());
    float dy = 1;
    const Abbildung a = abbilden(p, n, W, H, papier, dy);

    if (p.sigMax == 0) {
        p.sigMax = 1;
    }
    const float f = einfach(a.R / static_cast<double>(p.sigMax) / 1.5);

    const QColor &spannungsfarbe = papier ? Blau : Rot;
    const QColor &achsenfarbe = papier ? Schwarz : Dunkelrot;
    // Stresses of an earlier calculation or of another section are never drawn.
    const bool spannungen = p.MitSpannungen == 1 && (p.Ergebnisse & Ergsig) != 0;
    std::vector<bool> schlitz = Schlitzkanten(p);
    // An outline of slits alone (a line out and back) encloses nothing: it is drawn as entered.
    if (std::find(schlitz.begin() + 1, schlitz.end(), false) == schlitz.end()) {
        schlitz.assign(schlitz.size(), false);
    }

    for (int i = 1; i <= n; ++i) {
        const int x1 = a.X(Y[i]);
        const int x2 = a.X(Y[i + 1]);
        const int q1 = a.V(Z[i]);
        const int q2 = a.V(Z[i + 1]);
        const int u1 = ganz(H - q1);
        const int u2 = ganz(H - q2);
        if (i == 1) {
            flaeche.Circle(x1, u1, W / 100.0); // marks the first corner point
        }
        if (schlitz[static_cast<std::size_t>(i)]) {
            // Thin, dashed and light, so that a box joined to its hole still reads as a box.
            flaeche.DrawStyle(1);
            flaeche.Line(x1, u1, x2, u2, Hellblau);
            flaeche.DrawStyle(0);
        } else {
            flaeche.Line(x1, u1, x2, u2, Blau);
        }
        if (spannungen) {
            // Each corner moves by f * sig to the right and upwards.
            const float s1 = einfach(x1 + static_cast<double>(f) * p.sig[i]);
            const float t1 = einfach(q1 + static_cast<double>(f) * p.sig[i]);
            const float s2 = einfach(x2 + static_cast<double>(f) * p.sig[i + 1]);
            const float t2 = einfach(q2 + static_cast<double>(f) * p.sig[i + 1]);
            // Along a slit there is no edge of material to carry a stress line.
            if (!schlitz[static_cast<std::size_t>(i)]) {
                flaeche.Line(s1, einfach(H - static_cast<double>(t1)), s2,
                             einfach(H - static_cast<double>(t2)), spannungsfarbe);
            }
            flaeche.Line(x1, u1, s1, einfach(H - static_cast<double>(t1)), spannungsfarbe);
        }
    }

    flaeche.DrawStyle(3);
    // Both axes are 1.2 times the y extent long.
    const double winkel = static_cast<double>(p.phi) * GradInRad;
    const float du = einfach(0.6 * dy * std::cos(winkel));
    const float dv = einfach(0.6 * dy * std::sin(winkel));
    const double ys = p.ys;
    const double zs = p.zs;
    flaeche.Line(a.X(ys - du), ganz(H - a.V(zs - dv)), a.X(ys + du), ganz(H - a.V(zs + dv)),
                 achsenfarbe);
    if (p.Hauptachsen) {
        flaeche.Line(a.X(ys - dv), ganz(H - a.V(zs + du)), a.X(ys + dv), ganz(H - a.V(zs - du)),
                     achsenfarbe);
    }
    flaeche.DrawStyle(0);
}

} // namespace

std::vector<QPoint> Eckenlage(const Projektzustand &p, double breite, double hoehe)
{
    std::vector<QPoint> ecken;
    if (p.Typ == u"T") {
        return ecken;
    }
    try {
        const int n = eckenzahl(p);
        const int H = ganz(hoehe);
        const int W = ganz(breite);
        float dy = 1;
        const Abbildung a = abbilden(p, n, W, H, false, dy);
        ecken.reserve(static_cast<std::size_t>(n));
        for (int i = 1; i <= n; ++i) {
            ecken.emplace_back(a.X(p.y[i]), ganz(H - a.V(p.z[i])));
        }
    } catch (const Grafikfehler &) {
        ecken.clear(); // what cannot be drawn has no corners to point at
    }
    return ecken;
}

void Zeichnen(Projektzustand &p, Zeichenflaeche &flaeche, Dialog &dialog)
{
    QString beschreibung;
    try {
        zeichnen(p, flaeche);
        return;
    } catch (const Grafikfehler &fehler) {
        beschreibung = QString::fromUtf8(fehler.what());
    } catch (const std::bad_alloc &) {
        beschreibung = QStringLiteral("Nicht genügend Speicher");
    } catch (const std::exception &fehler) {
        beschreibung = QString::fromUtf8(fehler.what());
    }
    // Later drawings on this surface must not start in dash-dot.
    try {
        flaeche.DrawStyle(0);
    } catch (...) { // NOLINT(bugprone-empty-catch): the failure is being reported already
    }
    dialog.Meldung(QStringLiteral("Fehler ") + beschreibung
                   + QStringLiteral(" bei der Grafikausgabe"));
}
