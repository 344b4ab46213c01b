// Drawings as CAD programs of three dimensions and of circuit boards write them: a section in any
// plane of space, outlines drawn with a line width, the unit named by $MEASUREMENT or not at
// all, coordinates of six significant digits, and chains that do not close.
#include "DxfEinlesen.h"
#include "DxfKetten.h"
#include "DxfLesen.h"
#include "Einlesen.h"
#include "PolygonWerte.h"
#include "Projektzustand.h"
#include "SkriptDialog.h"
#include "Zeichnung.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using V3 = std::array<double, 3>;

V3 Kreuz(const V3 &a, const V3 &b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Skalar(const V3 &a, const V3 &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

V3 Normiert(const V3 &a)
{
    const double l = std::sqrt(Skalar(a, a));
    return {a[0] / l, a[1] / l, a[2] / l};
}

// A plane of space: its origin and two axes; the arcs' extrusion is u × v.
struct Lage {
    const char *name;
    V3 o;
    V3 u;
    V3 v;
};

// A tee of 100 × 100 mm (flange and web 10 mm, fillets of 5 mm) drawn with LINE and ARC in the
// plane; the arcs in their entity coordinate system (the arbitrary axis algorithm, written out
// here on its own).
QByteArray Tee(const Lage &l, const std::function<void(Zeichnung &)> &dazu = {})
{
    auto ort = [&](double a, double b) {
        return V3{l.o[0] + a * l.u[0] + b * l.v[0], l.o[1] + a * l.u[1] + b * l.v[1],
                  l.o[2] + a * l.u[2] + b * l.v[2]};
    };
    const V3 n = Normiert(Kreuz(l.u, l.v));
    const V3 ax =
        Normiert(std::abs(n[0]) < 1.0 / 64 && std::abs(n[1]) < 1.0 / 64 ? Kreuz({0, 1, 0}, n)
                                                                        : Kreuz({0, 0, 1}, n));
    const V3 ay = Kreuz(n, ax);
    Zeichnung z(4);
    const double ecken[][4] = {{-50, 100, -50, 90}, {-50, 90, -10, 90}, {-5, 85, -5, 0},
                               {-5, 0, 5, 0},       {5, 0, 5, 85},      {10, 90, 50, 90},
                               {50, 90, 50, 100},   {50, 100, -50, 100}};
    for (const auto &e : ecken) {
        const V3 a = ort(e[0], e[1]);
        const V3 b = ort(e[2], e[3]);
        z.Linie3(a[0], a[1], a[2], b[0], b[1], b[2]);
    }
    const double boegen[][4] = {{-10, 85, 0, 90}, {10, 85, 90, 180}};
    for (const auto &b : boegen) {
        const V3 c = ort(b[0], b[1]);
        auto winkel = [&](double grad) {
            const double t = grad * M_PI / 180;
            const V3 d{std::cos(t) * l.u[0] + std::sin(t) * l.v[0],
                       std::cos(t) * l.u[1] + std::sin(t) * l.v[1],
                       std::cos(t) * l.u[2] + std::sin(t) * l.v[2]};
            return std::atan2(Skalar(d, ay), Skalar(d, ax)) * 180 / M_PI;
        };
        z.BogenImRaum(Skalar(c, ax), Skalar(c, ay), Skalar(c, n), 5, winkel(b[2]), winkel(b[3]),
                      n[0], n[1], n[2]);
    }
    if (dazu) {
        dazu(z);
    }
    return z.Datei();
}

Projektzustand Berechnet(const DxfUmriss &u)
{
    Projektzustand p;
    p.Typ = QStringLiteral("T");
    p.EinheitKraft = QStringLiteral("kN");
    p.Hauptachsen = true;
    DxfInsProjekt(p, u, QStringLiteral("cm"));
    SkriptDialog dialog;
    EXPECT_TRUE(PolygonWerte(p, dialog)) << dialog.meldungen.join(u'\n').toStdString();
    return p;
}

const double C30 = std::cos(M_PI / 6);
const double S30 = std::sin(M_PI / 6);

TEST(DxfRaum, DasselbeTInJederEbeneGibtDieselbenWerte)
{
    const DxfUmriss xy = Einlesen(Tee({"XY", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    ASSERT_TRUE(xy.ok) << xy.fehler.toStdString();
    const Projektzustand soll = Berechnet(xy);
    EXPECT_NEAR(soll.A, 19.0 + 0.5 * (1 - M_PI / 4), 0.01); // cm²
    EXPECT_FALSE(xy.hinweise.join(u'\n').contains(u"Ebene"));
    const Lage lagen[] = {
        {"YZ", {700, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"XZ", {0, -20, 0}, {1, 0, 0}, {0, 0, 1}},
        {"30°", {10, 20, 30}, {1, 0, 0}, {0, C30, S30}},
        {"XY in der Höhe 5", {0, 0, 5}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Lage &l : lagen) {
        SCOPED_TRACE(l.name);
        const DxfUmriss u = Einlesen(Tee(l));
        ASSERT_TRUE(u.ok) << u.fehler.toStdString();
        const Projektzustand p = Berechnet(u);
        EXPECT_NEAR(p.A, soll.A, 1e-5 * soll.A);
        EXPECT_NEAR(p.I1, soll.I1, 1e-5 * soll.I1);
        EXPECT_NEAR(p.I2, soll.I2, 1e-5 * soll.I2);
        const QString hinweise = u.hinweise.join(u'\n');
        EXPECT_EQ(hinweise.contains(u"; ihre Koordinaten in dieser Ebene wurden übernommen."),
                  l.v[1] != 1)
            << hinweise.toStdString();
    }
    // The section plane of a beam along X keeps Y and Z as they are.
    const DxfUmriss yz = Einlesen(Tee({"YZ", {700, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
    EXPECT_TRUE(yz.hinweise.join(u'\n').contains(u"Die Zeichnung liegt in der Ebene YZ (x = 700)"));
    ASSERT_EQ(yz.punkte.size(), xy.punkte.size());
    for (std::size_t i = 0; i < xy.punkte.size(); ++i) {
        EXPECT_EQ(yz.punkte[i].x, xy.punkte[i].x);
        EXPECT_EQ(yz.punkte[i].y, xy.punkte[i].y);
    }
}

TEST(DxfRaum, AusserhalbDerEbeneWirdMitOrtAbgelehnt)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const Lage xy{"XY", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // The web's foot lifted 1 mm: the other entities are in the XY plane.
    const DxfUmriss gehoben = Einlesen(Tee(xy, [](Zeichnung &z) {
        z.Linie3(-30, 20, 1, -20, 20, 1).Linie3(-20, 20, 1, -20, 30, 1);
        z.Linie3(-20, 30, 1, -30, 20, 1);
    }));
    EXPECT_FALSE(gehoben.ok);
    EXPECT_TRUE(gehoben.fehler.startsWith(
        u"Die Zeichnung liegt nicht in einer Ebene: die LINE auf Ebene „0“ bei (-30; 20; 1) "
        u"liegt 1 mm außerhalb. Die übrigen Elemente liegen in der Ebene XY (z = 0)."))
        << gehoben.fehler.toStdString();
    // An arc of the drawing's outline in a plane of its own.
    const DxfUmriss gedreht =
        Einlesen(Tee(xy, [](Zeichnung &z) { z.BogenImRaum(0, 50, 0, 20, 0, 90, 1, 0, 0); }));
    EXPECT_FALSE(gedreht.ok);
    EXPECT_TRUE(gedreht.fehler.contains(u"der ARC auf Ebene „0“ bei ("))
        << gedreht.fehler.toStdString();
    EXPECT_TRUE(
        gedreht.fehler.contains(u"ARC liegt in seiner eigenen Ebene mit der Normalen (1; 0; 0)"))
        << gedreht.fehler.toStdString();
    QLocale::setDefault(QLocale::c());
}

// A rectangle's centre line of 100 × 50 mm drawn with a line of 0,1 mm as its two contours: the
// outer one rounded at the corners, the inner one sharp.
QByteArray Strich()
{
    const double b = std::tan(M_PI / 8);
    return Zeichnung(4)
        .Polylinie({{0, -0.05, 0},
                    {100, -0.05, b},
                    {100.05, 0, 0},
                    {100.05, 50, b},
                    {100, 50.05, 0},
                    {0, 50.05, b},
                    {-0.05, 50, 0},
                    {-0.05, 0, b}})
        .Polylinie({{0.05, 0.05}, {99.95, 0.05}, {99.95, 49.95}, {0.05, 49.95}})
        .Datei();
}

TEST(DxfRaum, UmrissMitStrichbreite)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const DxfUmriss abgelehnt = Einlesen(Strich());
    EXPECT_FALSE(abgelehnt.ok);
    EXPECT_EQ(abgelehnt.fehler,
              u"Die Zeichnung zeigt die Umrisslinie mit einer Strichbreite von 0,1 mm (zwei "
              u"Umrisse im Abstand 0,1 mm): bitte ohne Strichbreite ausgeben, oder nur die äußere "
              u"Kontur wählen.");
    DxfOptionen aussen;
    aussen.aussen = true;
    const DxfUmriss u = Einlesen(Strich(), aussen);
    ASSERT_TRUE(u.ok) << u.fehler.toStdString();
    EXPECT_EQ(u.schleifen.size(), 1U);
    EXPECT_NEAR(Berechnet(u).A, (100.1 * 50.1 - (4 - M_PI) * 0.0025) / 100, 1e-4);
    // A polyline of a constant width (group 43) would be a strip: the same choice.
    const QByteArray breit =
        Zeichnung(4).Polylinie({{0, 0}, {100, 0}, {100, 50}, {0, 50}}).Gruppe(43, "0.1").Datei();
    const DxfUmriss streifen = Einlesen(breit);
    EXPECT_FALSE(streifen.ok);
    EXPECT_TRUE(streifen.strichbreite);
    EXPECT_TRUE(streifen.fehler.startsWith(
        u"Die Zeichnung zeigt die Umrisslinie mit einer Strichbreite von 0,1 mm"))
        << streifen.fehler.toStdString();
    const DxfUmriss mitte = Einlesen(breit, aussen);
    ASSERT_TRUE(mitte.ok) << mitte.fehler.toStdString();
    EXPECT_NEAR(Berechnet(mitte).A, 50, 1e-9);
    // A real wall, thicker than 2 % of the section, stays a hole.
    const DxfUmriss rohr = Einlesen(Zeichnung(4).Kreis(0, 0, 50).Kreis(0, 0, 47).Datei());
    EXPECT_TRUE(rohr.ok) << rohr.fehler.toStdString();
    // A tube 508 × 6,3 mm, its wall 1,24 % of its size, looks like a drawn line: refused, and
    // wand takes both loops (the polygons of 72 corners on the circles), never the polylines'
    // width.
    const QByteArray duenn = Zeichnung(4).Kreis(0, 0, 254).Kreis(0, 0, 247.7).Datei();
    const DxfUmriss zweiUmrisse = Einlesen(duenn);
    EXPECT_FALSE(zweiUmrisse.ok);
    EXPECT_TRUE(zweiUmrisse.strichbreite && zweiUmrisse.zweiUmrisse);
    EXPECT_FALSE(streifen.zweiUmrisse);
    DxfOptionen wand;
    wand.wand = true;
    const DxfUmriss duenneWand = Einlesen(duenn, wand);
    ASSERT_TRUE(duenneWand.ok) << duenneWand.fehler.toStdString();
    EXPECT_EQ(duenneWand.schleifen.size(), 2U);
    EXPECT_TRUE(duenneWand.hinweise.contains(
        u"Beide Umrisse als dünne Wand übernommen: 1 innere(r) Umriss(e) im Abstand 6,29 mm."_qs))
        << duenneWand.hinweise.join(u'|').toStdString();
    EXPECT_NEAR(Berechnet(duenneWand).A,
                36 * std::sin(M_PI / 36) * (254 * 254 - 247.7 * 247.7) / 100, 1e-3);
    EXPECT_FALSE(Einlesen(breit, wand).ok);
    QLocale::setDefault(QLocale::c());
}

TEST(DxfRaum, EinheitAusMeasurementOderMm)
{
    const struct {
        const char *name;
        int insunits;
        int messung;
        double A; // cm² of a square of 10 drawing units
        const char *hinweis;
    } faelle[] = {
        {"$MEASUREMENT 0: Zoll", -1, 0, 645.16, "in Zoll angelegt; umgerechnet in cm."},
        {"$MEASUREMENT 1: mm", -1, 1, 1, "in mm angelegt; umgerechnet in cm."},
        {"$INSUNITS 0 mit $MEASUREMENT 0", 0, 0, 645.16, "in Zoll angelegt"},
        {"$INSUNITS vor $MEASUREMENT", 6, 0, 1e6, "in m angelegt"},
        {"weder noch", -1, -1, 1,
         "Die Zeichnung nennt keine Einheit; angenommen: mm (--einheit cm, falls sie in cm "
         "gezeichnet ist)."},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        Zeichnung z(f.insunits);
        z.Messung(f.messung).Polylinie({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        const DxfUmriss u = EinlesenWieGegeben(z.Datei());
        ASSERT_TRUE(u.ok) << u.fehler.toStdString();
        EXPECT_NEAR(Berechnet(u).A, f.A, 1e-6 * f.A);
        EXPECT_TRUE(u.hinweise.join(u'\n').contains(QString::fromUtf8(f.hinweis)))
            << u.hinweise.join(u'\n').toStdString();
    }
}

// A sector of a circle with its numbers rounded to six significant digits, as circuit board
// programs write them: the arc's computed ends miss the lines' by more than 1e-6 of the size.
QByteArray SechsStellen()
{
    const double r = 100.0 / 3;
    const double a1 = 10.1234;
    const double a2 = 79.8765;
    auto zahl = [](double v) { return QByteArray::number(v, 'g', 6); };
    auto punkt = [&](double grad, int achse) {
        const double t = grad * M_PI / 180;
        return zahl(achse == 0 ? r * std::cos(t) : r * std::sin(t));
    };
    Zeichnung z(4);
    z.Gruppe(0, "LINE").Gruppe(8, "0").Gruppe(10, "0").Gruppe(20, "0");
    z.Gruppe(11, punkt(a1, 0)).Gruppe(21, punkt(a1, 1));
    z.Gruppe(0, "ARC").Gruppe(8, "0").Gruppe(10, "0").Gruppe(20, "0").Gruppe(40, zahl(r));
    z.Gruppe(50, zahl(a1)).Gruppe(51, zahl(a2));
    z.Gruppe(0, "LINE").Gruppe(8, "0").Gruppe(10, punkt(a2, 0)).Gruppe(20, punkt(a2, 1));
    z.Gruppe(11, "0").Gruppe(21, "0");
    return z.Datei();
}

TEST(DxfRaum, SechsStellenSchliessenDenUmriss)
{
    QString fehler;
    const DxfZeichnung z = DxfLesen(SechsStellen(), QStringLiteral("k.dxf"), fehler);
    ASSERT_TRUE(fehler.isEmpty());
    EXPECT_FALSE(DxfKetten(z.elemente, 5).offen.empty()); // at the finest tolerance
    const DxfUmriss u = Einlesen(SechsStellen());
    ASSERT_TRUE(u.ok) << u.fehler.toStdString();
    EXPECT_NEAR(Berechnet(u).A, M_PI * 100 / 9 * (79.8765 - 10.1234) / 360, 0.01);
}

TEST(DxfRaum, OffenerUmrissNenntDieWahreLuecke)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // A rectangle of 30 × 10 mm open at two places: 0,002 mm on the right, 0,003 mm on the left.
    const DxfUmriss u = Einlesen(Zeichnung(4)
                                     .Linie(30, 5.002, 30, 10)
                                     .Linie(30, 10, 0, 10)
                                     .Linie(0, 10, 0, 5.003)
                                     .Linie(0, 5, 0, 0)
                                     .Linie(0, 0, 30, 0)
                                     .Linie(30, 0, 30, 5)
                                     .Datei());
    EXPECT_FALSE(u.ok);
    EXPECT_TRUE(
        u.fehler.contains(u"offen, Lücke 0,002 mm zum Ende einer anderen Kette bei (30; 5)"))
        << u.fehler.toStdString();
    EXPECT_FALSE(u.fehler.contains(u"Lücke 10")) << u.fehler.toStdString();
    QLocale::setDefault(QLocale::c());
}

} // namespace
