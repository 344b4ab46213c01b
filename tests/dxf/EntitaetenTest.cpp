// Splines, ellipses, blocks and hatches become outlines; entities the import cannot read are named
// and refused where they would change the section.
#include "DxfLesen.h"
#include "DxfUmriss.h"
#include "Einlesen.h"
#include "Umrissgeometrie.h"
#include "Zeichnung.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

const double Pi = 3.14159265358979;

struct Kontrollpunkt {
    double x;
    double y;
    double w = 1;
};

Zeichnung &Ellipse(Zeichnung &z, double cx, double cy, double mx, double my, double verhaeltnis,
                   double t1, double t2, double extrusion = 1)
{
    z.Gruppe(0, "ELLIPSE").Gruppe(8, "0").Zahl(10, cx).Zahl(20, cy).Zahl(30, 0);
    z.Zahl(11, mx).Zahl(21, my).Zahl(31, 0).Zahl(210, 0).Zahl(220, 0).Zahl(230, extrusion);
    return z.Zahl(40, verhaeltnis).Zahl(41, t1).Zahl(42, t2);
}

// A SPLINE from control points (with weights) and knots, or from fit points alone.
Zeichnung &Spline(Zeichnung &z, int grad, const std::vector<double> &knoten,
                  const std::vector<Kontrollpunkt> &punkte,
                  const std::vector<Kontrollpunkt> &passpunkte = {}, int flags = 8)
{
    z.Gruppe(0, "SPLINE").Gruppe(8, "0").Gruppe(70, QByteArray::number(flags));
    z.Gruppe(71, QByteArray::number(grad)).Gruppe(72, QByteArray::number(knoten.size()));
    z.Gruppe(73, QByteArray::number(punkte.size()));
    z.Gruppe(74, QByteArray::number(passpunkte.size()));
    for (const double k : knoten) {
        z.Zahl(40, k);
    }
    // Weights for all control points or for none.
    const bool rational =
        std::any_of(punkte.begin(), punkte.end(), [](const Kontrollpunkt &p) { return p.w != 1; });
    for (const Kontrollpunkt &p : punkte) {
        z.Zahl(10, p.x).Zahl(20, p.y).Zahl(30, 0);
        if (rational) {
            z.Zahl(41, p.w);
        }
    }
    for (const Kontrollpunkt &p : passpunkte) {
        z.Zahl(11, p.x).Zahl(21, p.y).Zahl(31, 0);
    }
    return z;
}

// A cubic Bezier quarter of the circle around (cx, cy), from angle a (degrees) anticlockwise,
// as drawing programs write circles.
Zeichnung &Viertelkreis(Zeichnung &z, double cx, double cy, double r, double a)
{
    const double k = 0.5522847498 * r;
    const double c = std::cos(a * Pi / 180);
    const double s = std::sin(a * Pi / 180);
    const std::vector<Kontrollpunkt> p{{cx + r * c, cy + r * s},
                                       {cx + r * c - k * s, cy + r * s + k * c},
                                       {cx - r * s + k * c, cy + r * c + k * s},
                                       {cx - r * s, cy + r * c}};
    return Spline(z, 3, {0, 0, 0, 0, 1, 1, 1, 1}, p);
}

Zeichnung &Einfuegen(Zeichnung &z, const char *block, double x, double y, double sx = 1,
                     double sy = 1, double winkel = 0, const char *ebene = "0")
{
    z.Gruppe(0, "INSERT").Gruppe(8, ebene).Gruppe(2, block).Zahl(10, x).Zahl(20, y).Zahl(30, 0);
    return z.Zahl(41, sx).Zahl(42, sy).Zahl(43, 1).Zahl(50, winkel);
}

// A drawing of one INSERT.
Zeichnung Einfuegung(const char *block, double x, double y, double sx = 1, double sy = 1,
                     double winkel = 0, const char *ebene = "0")
{
    Zeichnung z;
    Einfuegen(z, block, x, y, sx, sy, winkel, ebene);
    return z;
}

// The entity groups a Zeichnung holds, for a block.
QByteArray Gruppen(const Zeichnung &z)
{
    const QByteArray datei = z.Datei();
    const qsizetype anfang = datei.indexOf("ENTITIES\n") + 9;
    return datei.mid(anfang, datei.lastIndexOf("0\nENDSEC\n") - anfang);
}

QByteArray Block(const char *name, double bx, double by, const Zeichnung &inhalt)
{
    return QByteArray("0\nBLOCK\n8\n0\n2\n") + name + "\n70\n0\n10\n" + QByteArray::number(bx)
           + "\n20\n" + QByteArray::number(by) + "\n30\n0\n3\n" + name + "\n" + Gruppen(inhalt)
           + "0\nENDBLK\n8\n0\n";
}

// The drawing with a BLOCKS section before its entities.
QByteArray MitBloecken(const Zeichnung &z, const QByteArray &bloecke)
{
    QByteArray datei = z.Datei();
    return datei.replace("0\nSECTION\n2\nENTITIES\n", "0\nSECTION\n2\nBLOCKS\n" + bloecke
                                                          + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n");
}

// The area of the region the loops bound (holes clockwise after the import).
double Flaeche(const DxfUmriss &u)
{
    double a = 0;
    for (const DxfSchleife &s : u.schleifen) {
        a += Schleifenflaeche(s);
    }
    return a;
}

struct Rahmen {
    double xmin = HUGE_VAL;
    double ymin = HUGE_VAL;
    double xmax = -HUGE_VAL;
    double ymax = -HUGE_VAL;
};

Rahmen Umgebung(const DxfUmriss &u)
{
    Rahmen r;
    for (const DxfSchleife &s : u.schleifen) {
        for (const DxfPunkt &p : s) {
            r = {std::min(r.xmin, p.x), std::min(r.ymin, p.y), std::max(r.xmax, p.x),
                 std::max(r.ymax, p.y)};
        }
    }
    return r;
}

// The area of a polygon of n equal parameter steps on an ellipse with half axes a and b.
double Vieleck(int n, double a, double b)
{
    return n / 2.0 * a * b * std::sin(2 * Pi / n);
}

std::vector<Ecke> Rechteck(double x, double y, double b, double h)
{
    return {{x, y}, {x + b, y}, {x + b, y + h}, {x, y + h}};
}

} // namespace

TEST(DxfEntitaeten, KreisAusVierSplinesUmEinQuadratischesLoch)
{
    Zeichnung z(5);
    for (const double a : {0, 90, 180, 270}) {
        Viertelkreis(z, 10, 10, 5, a);
    }
    z.Polylinie(Rechteck(8, 8, 4, 4));
    const DxfUmriss u = Einlesen(z.Datei());
    ASSERT_TRUE(u.ok) << u.fehler.toStdString();
    // Each quarter turns 90°: 18 steps of 5°, as an arc would get; the ends meet exactly.
    ASSERT_EQ(u.schleifen.size(), 2U);
    EXPECT_EQ(u.schleifen[0].size() + u.schleifen[1].size(), 72U + 4U);
    // The Bezier circle lies up to 0,03 % outside the true one; the 72 corners cut it by 0,13 %.
    EXPECT_NEAR(Flaeche(u), Vieleck(72, 5, 5) - 16, 0.05);
    EXPECT_GT(Flaeche(u), 62.4);
}

// Closed outlines of ellipses and splines against the area their points must have.
TEST(DxfEntitaeten, EllipsenUndSplines)
{
    const double w = std::sqrt(0.5);
    struct Fall {
        const char *name;
        QByteArray datei;
        double flaeche;
        double toleranz;
        double xmin; // where the outline begins on the left
    };
    std::vector<Fall> faelle;
    {
        // Axis turned by 30°: area and extent of the ellipse 10 by 5.
        Zeichnung z;
        Ellipse(z, 0, 0, 10 * std::cos(Pi / 6), 10 * std::sin(Pi / 6), 0.5, 0, 2 * Pi);
        faelle.push_back({"volle Ellipse", z.Datei(), Vieleck(72, 10, 5), 1e-9,
                          -std::sqrt(100 * 0.75 + 25 * 0.25)});
    }
    {
        // The upper half, closed by its axis; seen from below it opens to the other side.
        for (const double extrusion : {1.0, -1.0}) {
            Zeichnung z;
            Ellipse(z, 0, 0, 10, 0, 0.5, 0, Pi, extrusion).Linie(-10, 0, 10, 0);
            faelle.push_back({extrusion > 0 ? "halbe Ellipse" : "halbe Ellipse von unten",
                              z.Datei(), Vieleck(72, 10, 5) / 2, 1e-9, -10});
        }
    }
    {
        // A rational quadratic quarter circle per span: exactly a circle of radius 5.
        Zeichnung z;
        Spline(z, 2, {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4},
               {{5, 0},
                {5, 5, w},
                {0, 5},
                {-5, 5, w},
                {-5, 0},
                {-5, -5, w},
                {0, -5},
                {5, -5, w},
                {5, 0}},
               {}, 8 | 1);
        faelle.push_back({"rationaler Kreis", z.Datei(), Vieleck(72, 5, 5), 5e-3, -5});
    }
    {
        // Degree 1 with a knot at every control point: the square itself.
        Zeichnung z;
        Spline(z, 1, {0, 0, 1, 2, 3, 4, 4}, {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
        faelle.push_back({"Spline vom Grad 1", z.Datei(), 16, 1e-12, 0});
    }
    {
        // A double knot in a quadratic spline: a corner, kept exactly, so the triangle is whole.
        Zeichnung z;
        Spline(z, 2, {0, 0, 0, 1, 1, 2, 2, 2}, {{0, 0}, {2, 0}, {4, 0}, {4, 2}, {4, 4}});
        z.Linie(4, 4, 0, 0);
        faelle.push_back({"Spline mit Ecke", z.Datei(), 8, 1e-12, 0});
    }
    {
        // Without knots: clamped and uniform, so this is the same square.
        Zeichnung z;
        Spline(z, 1, {}, {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
        faelle.push_back({"Spline ohne Knoten", z.Datei(), 16, 1e-12, 0});
    }
    {
        // Only fit points, eight on a circle of radius 5, closed: a smooth curve through them.
        Zeichnung z;
        std::vector<Kontrollpunkt> pass;
        for (int i = 0; i < 8; ++i) {
            pass.push_back({5 * std::cos(i * Pi / 4), 5 * std::sin(i * Pi / 4)});
        }
        Spline(z, 3, {}, {}, pass, 8 | 1);
        faelle.push_back({"Spline aus Passpunkten", z.Datei(), Pi * 25, 0.01 * Pi * 25, -5});
    }
    for (const Fall &f : faelle) {
        const DxfUmriss u = Einlesen(f.datei);
        ASSERT_TRUE(u.ok) << f.name << ": " << u.fehler.toStdString();
        EXPECT_NEAR(std::abs(Flaeche(u)), f.flaeche, f.toleranz) << f.name;
        EXPECT_NEAR(Umgebung(u).xmin, f.xmin, 0.01 + f.toleranz) << f.name;
    }
}

TEST(DxfEntitaeten, FehlerhafteSplinesWerdenAbgelehnt)
{
    const std::vector<std::pair<QByteArray, const char *>> faelle{
        {Spline(Zeichnung().Linie(0, 0, 1, 1), 3, {0, 0, 0, 0, 1, 1, 1},
                {{0, 0}, {1, 0}, {1, 1}, {0, 1}})
             .Datei(),
         "7 Knoten statt 8"},
        {Spline(Zeichnung().Linie(0, 0, 1, 1), 3, {}, {{0, 0}, {1, 0}, {1, 1}}).Datei(),
         "3 Kontrollpunkte sind für den Grad 3 zu wenige"},
        {Spline(Zeichnung().Linie(0, 0, 1, 1), 1, {0, 1, 0, 1}, {{0, 0}, {1, 0}}).Datei(),
         "Knoten steigen nicht an"},
        {Spline(Zeichnung().Linie(0, 0, 1, 1), 1, {0, 0, 0, 0}, {{0, 0}, {1, 0}}).Datei(),
         "keinen Bereich"},
        {Spline(Zeichnung().Linie(0, 0, 1, 1), 2, {}, {{0, 0}, {1, 0, -1}, {1, 1}}).Datei(),
         "Gewicht"},
        {Spline(Zeichnung().Linie(0, 0, 1, 1), 3, {}, {}, {{1, 1}, {1, 1}}).Datei(),
         "zwei verschiedene Passpunkte"},
    };
    for (const auto &[datei, grund] : faelle) {
        QString fehler;
        DxfLesen(datei, QStringLiteral("t.dxf"), fehler);
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(grund))) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(QStringLiteral("SPLINE"))) << fehler.toStdString();
    }
}

namespace {

// A HATCH whose boundary paths the caller writes (after 91, the number of paths).
Zeichnung &Schraffur(Zeichnung &z, int pfade, double extrusion = 1)
{
    z.Gruppe(0, "HATCH").Gruppe(8, "0").Zahl(10, 0).Zahl(20, 0).Zahl(30, 0).Zahl(210, 0);
    return z.Zahl(220, 0)
        .Zahl(230, extrusion)
        .Gruppe(2, "SOLID")
        .Gruppe(70, "1")
        .Gruppe(71, "0")
        .Gruppe(91, QByteArray::number(pfade));
}

Zeichnung &Schraffurende(Zeichnung &z)
{
    return z.Gruppe(75, "0").Gruppe(76, "1").Gruppe(98, "0");
}

Zeichnung &Polylinienpfad(Zeichnung &z, const std::vector<Ecke> &ecken)
{
    z.Gruppe(92, "3").Gruppe(72, "1").Gruppe(73, "1").Gruppe(93, QByteArray::number(ecken.size()));
    for (const Ecke &e : ecken) {
        z.Zahl(10, e.x).Zahl(20, e.y).Zahl(42, e.bulge);
    }
    return z.Gruppe(97, "0");
}

// An edge path: its edges follow, then Pfadende.
Zeichnung &Kantenpfad(Zeichnung &z, int kanten)
{
    return z.Gruppe(92, "1").Gruppe(93, QByteArray::number(kanten));
}

Zeichnung &Pfadende(Zeichnung &z)
{
    return z.Gruppe(97, "0");
}

Zeichnung &Kantenlinie(Zeichnung &z, double x1, double y1, double x2, double y2)
{
    return z.Gruppe(72, "1").Zahl(10, x1).Zahl(20, y1).Zahl(11, x2).Zahl(21, y2);
}

// An arc edge; clockwise ones are stored with the angles of the arc mirrored in x.
Zeichnung &Kantenbogen(Zeichnung &z, double cx, double cy, double r, double a1, double a2, bool ccw)
{
    z.Gruppe(72, "2").Zahl(10, cx).Zahl(20, cy).Zahl(40, r).Zahl(50, a1).Zahl(51, a2);
    return z.Gruppe(73, ccw ? "1" : "0");
}

Zeichnung &Kantenellipse(Zeichnung &z, double cx, double cy, double mx, double my, double v,
                         double a1, double a2)
{
    z.Gruppe(72, "3").Zahl(10, cx).Zahl(20, cy).Zahl(11, mx).Zahl(21, my).Zahl(40, v);
    return z.Zahl(50, a1).Zahl(51, a2).Gruppe(73, "1");
}

// A spline edge of degree 1 from a to b.
Zeichnung &Kantenstrecke(Zeichnung &z, Ecke a, Ecke b)
{
    z.Gruppe(72, "4").Gruppe(94, "1").Gruppe(73, "0").Gruppe(74, "0").Gruppe(95, "4");
    z.Gruppe(96, "2").Zahl(40, 0).Zahl(40, 0).Zahl(40, 1).Zahl(40, 1);
    return z.Zahl(10, a.x).Zahl(20, a.y).Zahl(10, b.x).Zahl(20, b.y).Gruppe(97, "0");
}

} // namespace

// Hatch boundaries against the same outline drawn with lines, arcs and polylines.
TEST(DxfEntitaeten, SchraffurraenderSindUmrisse)
{
    const std::vector<Ecke> mitBogen{{0, 0}, {10, 0, 0.5}, {10, 10}, {0, 10}};
    Zeichnung polylinie;
    Polylinienpfad(Schraffur(polylinie, 1), mitBogen);
    Schraffurende(polylinie);

    // A slot drawn anticlockwise, and the same slot with clockwise arcs.
    Zeichnung links;
    Kantenpfad(Schraffur(links, 1), 4);
    Kantenlinie(links, 2, 2, 4, 2);
    Kantenbogen(links, 4, 3, 1, 270, 90, true);
    Kantenlinie(links, 4, 4, 2, 4);
    Kantenbogen(links, 2, 3, 1, 90, 270, true);
    Schraffurende(Pfadende(links));
    Zeichnung rechts;
    Kantenpfad(Schraffur(rechts, 1), 4);
    Kantenlinie(rechts, 2, 4, 4, 4);
    Kantenbogen(rechts, 4, 3, 1, 270, 90, false);
    Kantenlinie(rechts, 4, 2, 2, 2);
    Kantenbogen(rechts, 2, 3, 1, 90, 270, false);
    Schraffurende(Pfadende(rechts));
    Zeichnung langloch;
    langloch.Linie(2, 2, 4, 2).Bogen(4, 3, 1, 270, 90).Linie(4, 4, 2, 4).Bogen(2, 3, 1, 90, 270);

    // Half an ellipse closed by a straight spline edge.
    Zeichnung ellipse;
    Kantenpfad(Schraffur(ellipse, 1), 2);
    Kantenellipse(ellipse, 0, 0, 10, 0, 0.5, 0, 180);
    Kantenstrecke(ellipse, {-10, 0}, {10, 0});
    Schraffurende(Pfadende(ellipse));

    const struct {
        const char *name;
        QByteArray datei;
        double flaeche;
    } faelle[] = {
        {"Polylinie", polylinie.Datei(),
         Flaeche(Einlesen(Zeichnung().Polylinie(mitBogen).Datei()))},
        {"Kanten links", links.Datei(), Flaeche(Einlesen(langloch.Datei()))},
        {"Kanten rechts", rechts.Datei(), Flaeche(Einlesen(langloch.Datei()))},
        {"Ellipse", ellipse.Datei(), Vieleck(72, 10, 5) / 2},
    };
    for (const auto &f : faelle) {
        const DxfUmriss u = Einlesen(f.datei);
        ASSERT_TRUE(u.ok) << f.name << ": " << u.fehler.toStdString();
        EXPECT_NEAR(std::abs(Flaeche(u)), f.flaeche, 1e-9) << f.name;
    }
    EXPECT_GT(Flaeche(Einlesen(langloch.Datei())), 4 + 3);

    // Next to a closed outline the hatch is only its filling; next to open lines it is the outline.
    Zeichnung beides = polylinie;
    beides.Polylinie(Rechteck(20, 0, 2, 3));
    DxfUmriss u = Einlesen(beides.Datei());
    ASSERT_TRUE(u.ok) << u.fehler.toStdString();
    EXPECT_DOUBLE_EQ(Flaeche(u), 6);
    EXPECT_TRUE(u.hinweise.contains(
        QStringLiteral("Nicht eingelesen: 1 Schraffurkante(n); die anderen Elemente schließen den "
                       "Umriss.")))
        << u.hinweise.join(u'\n').toStdString();
    Zeichnung offen = polylinie;
    offen.Linie(0, -2, 10, -2).Linie(0, -2, 0, -3);
    u = Einlesen(offen.Datei());
    ASSERT_TRUE(u.ok) << u.fehler.toStdString();
    EXPECT_NEAR(Flaeche(u), faelle[0].flaeche, 1e-9);
    EXPECT_TRUE(u.hinweise.contains(
        QStringLiteral("Nicht eingelesen: 2 Element(e) ohne geschlossenen Umriss; er kommt aus den "
                       "Rändern der Schraffuren.")))
        << u.hinweise.join(u'\n').toStdString();
}

// A 2 by 1 rectangle in a block with base point (1, 1), placed in every way an INSERT can.
TEST(DxfEntitaeten, BloeckeWerdenEingesetzt)
{
    const QByteArray rechteck = Block("R", 1, 1, Zeichnung().Polylinie(Rechteck(1, 1, 2, 1)));
    const QByteArray doppelt = Block("N", 0, 0, Einfuegung("R", 0, 0, 2, 2));
    const QByteArray kreis = Block("K", 0, 0, Zeichnung().Kreis(0, 0, 1));
    Zeichnung anordnung;
    Einfuegen(anordnung, "r", 0, 0).Gruppe(70, "2").Gruppe(71, "1").Zahl(44, 5).Zahl(45, 0);
    const struct {
        const char *name;
        Zeichnung zeichnung;
        double flaeche;
        Rahmen rahmen;
    } faelle[] = {
        {"verschoben", Einfuegung("R", 10, 0, 1, 1, 0, "Profil"), 2, {10, 0, 12, 1}},
        {"gestreckt", Einfuegung("R", 0, 0, 2, 3), 12, {0, 0, 4, 3}},
        {"gedreht", Einfuegung("R", 0, 0, 1, 1, 90), 2, {-1, 0, 0, 2}},
        {"gespiegelt", Einfuegung("R", 0, 0, -1, 1), -2, {-2, 0, 0, 1}},
        {"Anordnung", anordnung, 4, {0, 0, 7, 1}},
        {"verschachtelt", Einfuegung("N", 5, 5, 1, 1, 180), 8, {1, 3, 5, 5}},
        {"Kreis gestreckt", Einfuegung("K", 0, 0, 2, 1), Vieleck(72, 2, 1), {-2, -1, 2, 1}},
    };
    for (const auto &f : faelle) {
        const DxfUmriss u = Einlesen(MitBloecken(f.zeichnung, rechteck + doppelt + kreis));
        ASSERT_TRUE(u.ok) << f.name << ": " << u.fehler.toStdString();
        double flaeche = 0;
        for (const DxfSchleife &s : u.schleifen) {
            flaeche += std::abs(Schleifenflaeche(s));
        }
        EXPECT_NEAR(flaeche, std::abs(f.flaeche), 1e-9) << f.name;
        const Rahmen r = Umgebung(u);
        EXPECT_NEAR(r.xmin, f.rahmen.xmin, 1e-9) << f.name;
        EXPECT_NEAR(r.ymin, f.rahmen.ymin, 1e-9) << f.name;
        EXPECT_NEAR(r.xmax, f.rahmen.xmax, 1e-9) << f.name;
        EXPECT_NEAR(r.ymax, f.rahmen.ymax, 1e-9) << f.name;
    }
    // Entities on layer 0 of a block take the layer of the insert.
    DxfOptionen profil;
    profil.ebene = QStringLiteral("Profil");
    EXPECT_TRUE(Einlesen(MitBloecken(faelle[0].zeichnung, rechteck), profil).ok);
}

TEST(DxfEntitaeten, BloeckeOhneEnde)
{
    Zeichnung selbst;
    Einfuegen(selbst, "A", 0, 0);
    const DxfUmriss u = Einlesen(MitBloecken(
        selbst, Block("A", 0, 0, Einfuegen(Zeichnung().Polylinie(Rechteck(0, 0, 1, 1)), "B", 0, 0))
                    + Block("B", 0, 0, Einfuegung("a", 1, 1))));
    EXPECT_EQ(u.fehler, QStringLiteral("Die Zeichnung „t.dxf“ kann nicht eingelesen werden: der "
                                       "Block „a“ enthält sich selbst."));

    // Twenty blocks, each inserting the next.
    QByteArray bloecke;
    for (int i = 0; i < 20; ++i) {
        Zeichnung inhalt;
        if (i < 19) {
            Einfuegen(inhalt, QByteArray("T" + QByteArray::number(i + 1)).constData(), 0, 0);
        } else {
            inhalt.Polylinie(Rechteck(0, 0, 1, 1));
        }
        bloecke += Block(QByteArray("T" + QByteArray::number(i)).constData(), 0, 0, inhalt);
    }
    Zeichnung tief;
    Einfuegen(tief, "T0", 0, 0);
    EXPECT_TRUE(Einlesen(MitBloecken(tief, bloecke))
                    .fehler.contains(QStringLiteral("tiefer als 16 Stufen")));
}

namespace {

Zeichnung &Flaeche3d(Zeichnung &z, double x, double y, double b = 1, double h = 1)
{
    z.Gruppe(0, "3DFACE").Gruppe(8, "0").Zahl(10, x).Zahl(20, y).Zahl(30, 0);
    z.Zahl(11, x + b).Zahl(21, y).Zahl(31, 0).Zahl(12, x + b).Zahl(22, y + h).Zahl(32, 0);
    return z.Zahl(13, x).Zahl(23, y + h).Zahl(33, 0);
}

} // namespace

// Faces, regions and 3D polylines are not read: named in the notes, refused where they could be
// part of the section.
TEST(DxfEntitaeten, NichtGeleseneFlaechen)
{
    const Zeichnung rechteck = Zeichnung().Polylinie(Rechteck(0, 0, 10, 10));
    Zeichnung innen = rechteck;
    Flaeche3d(innen, 4, 4);
    Zeichnung quer = rechteck;
    Flaeche3d(quer, -1, 4, 12, 1);
    Zeichnung darueber = rechteck;
    Flaeche3d(darueber, -1, -1, 12, 12);
    Zeichnung polylinie3d = rechteck;
    polylinie3d.Gruppe(0, "POLYLINE").Gruppe(8, "0").Gruppe(66, "1").Gruppe(70, "8");
    for (const double x : {2, 3}) {
        polylinie3d.Gruppe(0, "VERTEX").Gruppe(8, "0").Zahl(10, x).Zahl(20, 5).Zahl(30, x);
    }
    polylinie3d.Gruppe(0, "SEQEND").Gruppe(8, "0");
    Zeichnung region = rechteck;
    region.Gruppe(0, "REGION").Gruppe(8, "Schnitt").Gruppe(1, "acis");
    const std::vector<std::pair<Zeichnung, QString>> abgelehnt{
        {innen, QStringLiteral("Ein 3DFACE auf der Ebene „0“ berührt bei (4; 4) den Umriss")},
        {quer, QStringLiteral("Ein 3DFACE auf der Ebene „0“ berührt bei (0; 4) den Umriss")},
        {darueber, QStringLiteral("Ein 3DFACE auf der Ebene „0“ berührt bei (10; 10) den Umriss")},
        {polylinie3d, QStringLiteral("Ein POLYLINE (3D) auf der Ebene „0“ berührt bei (2; 5)")},
        {region, QStringLiteral("auf der Ebene „Schnitt“ ein REGION, dessen Lage")},
    };
    for (const auto &[zeichnung, text] : abgelehnt) {
        const DxfUmriss u = Einlesen(zeichnung.Datei());
        EXPECT_FALSE(u.ok);
        EXPECT_TRUE(u.fehler.contains(text)) << u.fehler.toStdString();
    }

    // Apart from the outline, or on a layer not chosen, they are only named.
    Zeichnung daneben = region;
    Flaeche3d(Flaeche3d(daneben, 20, 0), 20, 5);
    DxfOptionen ebene0;
    ebene0.ebene = QStringLiteral("0");
    const DxfUmriss u = Einlesen(daneben.Datei(), ebene0);
    ASSERT_TRUE(u.ok) << u.fehler.toStdString();
    EXPECT_TRUE(u.hinweise.contains(QStringLiteral(
        "Nicht eingelesen: 2 3DFACE (Flächen, Körper oder Raumkurven, die das Programm nicht "
        "liest).")))
        << u.hinweise.join(u'\n').toStdString();
}
