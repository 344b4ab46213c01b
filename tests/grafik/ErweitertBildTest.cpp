// The picture of the extended values on the recording surface, and its colour scale.
#include "ErweitertBild.h"
#include "Aufzeichnung.h"
#include "ErweiterteBeispiele.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

double Helligkeit(const QColor &c)
{
    return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
}

TEST(Viridis, EndsAndSteadilyLighter)
{
    EXPECT_EQ(Viridis(0).name(), QStringLiteral("#440154"));
    EXPECT_EQ(Viridis(1).name(), QStringLiteral("#fde725"));
    EXPECT_EQ(Viridis(-3), Viridis(0));
    EXPECT_EQ(Viridis(7), Viridis(1));
    EXPECT_EQ(Viridis(std::numeric_limits<double>::quiet_NaN()), Viridis(0));
    // Lightness grows with the value, so that a grey print keeps the order.
    for (int i = 1; i <= 100; ++i) {
        EXPECT_GT(Helligkeit(Viridis(i / 100.0)), Helligkeit(Viridis((i - 1) / 100.0))) << i;
    }
}

// A rectangle b x h meshed by a regular grid of 2k x k squares, each as two six-node triangles,
// with a stress growing linearly from 0 at y = 0 to 1 / Wt at y = b.
ErweiterteWerte FeinesRechteck(int k, double b = 20, double h = 10)
{
    ErweiterteWerte w = RechteckWerte(b, h);
    w.netz = {};
    w.tau.clear();
    const int nx = 4 * k + 1; // nodes along y, corners and mid-side nodes
    const int nz = 2 * k + 1;
    for (int j = 0; j < nz; ++j) {
        for (int i = 0; i < nx; ++i) {
            const double y = b * i / (nx - 1);
            w.netz.knoten.push_back({y, h * j / (nz - 1)});
            w.tau.push_back(y / b / w.Wt);
        }
    }
    const auto n = [nx](int i, int j) { return j * nx + i; };
    for (int d = 0; d < k; ++d) {
        for (int c = 0; c < 2 * k; ++c) {
            const int i = 2 * c;
            const int j = 2 * d;
            w.netz.dreiecke.push_back({n(i, j), n(i + 2, j), n(i + 2, j + 2), n(i + 1, j),
                                       n(i + 2, j + 1), n(i + 1, j + 1)});
            w.netz.dreiecke.push_back({n(i, j), n(i + 2, j + 2), n(i, j + 2), n(i + 1, j + 1),
                                       n(i + 1, j + 2), n(i, j + 1)});
        }
    }
    return w;
}

// The picture on the recording surface, its entries sorted by kind. The colour bar's 64 steps
// are the last opaque polygons; halos are the translucent ones.
struct Bild {
    static constexpr double Breite = 6000;
    static constexpr double Hoehe = 4000;
    Aufzeichnung a{Breite, Hoehe};
    QStringList texte;
    std::vector<Aufzeichnung::Eintrag> karte, balken, hoefe, gestrichelt, netz, umriss;

    explicit Bild(const ErweiterteWerte &w, bool mitNetz = false, const QTransform &ansicht = {},
                  double breite = Breite)
    {
        a.FontName(QStringLiteral("arial"));
        a.FontSize(8);
        ErweitertZeichnen(w, a, QRectF(0, 0, breite, Hoehe), QStringLiteral("cm"), mitNetz,
                          ansicht);
        for (const auto &e : a.eintraege()) {
            if (e.art == u"Print") {
                texte << e.text;
            } else if (e.art == u"Polygon" && e.farbe->alpha() < 255) {
                hoefe.push_back(e);
            } else if (e.art == u"Polygon" && *e.farbe != QColor(Qt::white)) {
                karte.push_back(e);
            } else if (e.art == u"Line" && e.stil == 1) {
                gestrichelt.push_back(e);
            } else if (e.art == u"Line" && e.farbe && e.farbe->alpha() < 255) {
                netz.push_back(e);
            } else if (e.art == u"Line" && gestrichelt.empty()) {
                umriss.push_back(e); // drawn before the axes
            }
        }
        if (karte.size() >= 64) {
            balken.assign(karte.end() - 64, karte.end());
            karte.resize(karte.size() - 64);
        }
    }

    // Where the section point (y, z) of the rectangle with its corner at the origin is drawn,
    // from the outline's lines.
    QPointF ort(double y, double z, double b = 20) const
    {
        double links = 1e300;
        double rechts = -1e300;
        double unten = -1e300;
        for (const auto &l : umriss) {
            links = std::min({links, l.x1, l.x2});
            rechts = std::max({rechts, l.x1, l.x2});
            unten = std::max({unten, l.y1, l.y2});
        }
        const double m = (rechts - links) / b;
        return {links + m * y, unten - m * z};
    }

    // The map cell whose centre lies nearest to a point of the picture.
    const Aufzeichnung::Eintrag &zelleBei(QPointF stelle) const
    {
        const Aufzeichnung::Eintrag *beste = &karte.front();
        double abstand = 1e300;
        for (const auto &z : karte) {
            const QPointF mitte = (z.punkte[0] + z.punkte[1] + z.punkte[2]) / 3;
            const double d = std::hypot(mitte.x() - stelle.x(), mitte.y() - stelle.y());
            if (d < abstand) {
                abstand = d;
                beste = &z;
            }
        }
        return *beste;
    }
};

struct Deutsch {
    QLocale vorher;
    Deutsch() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~Deutsch() { QLocale::setDefault(vorher); }
};

TEST(ErweitertZeichnen, ColourMapAxesLabelsAndBar)
{
    const Deutsch deutsch;
    const ErweiterteWerte w = RechteckWerte(20, 10);
    const Bild bild(w);
    ASSERT_EQ(bild.balken.size(), 64U);
    ASSERT_FALSE(bild.karte.empty());

    // The plastic neutral axes dashed, to scale: z = zpl horizontal through the middle, y = ypl
    // vertical.
    const QPointF mitte = bild.ort(10, 5);
    ASSERT_EQ(bild.gestrichelt.size(), 2U);
    EXPECT_DOUBLE_EQ(bild.gestrichelt[0].y1, bild.gestrichelt[0].y2);
    EXPECT_NEAR(bild.gestrichelt[0].y1, mitte.y(), 1e-9);
    EXPECT_DOUBLE_EQ(bild.gestrichelt[1].x1, bild.gestrichelt[1].x2);
    EXPECT_NEAR(bild.gestrichelt[1].x1, mitte.x(), 1e-9);
    EXPECT_EQ(bild.a.stil(), 0);

    for (const char *name : {"S", "M", "zpl", "ypl", "τ bei Mt = 1", "in 1/cm³"}) {
        EXPECT_TRUE(bild.texte.contains(QString::fromUtf8(name))) << name;
    }
    // The bar ends at tau_max of a unit torque, 1 / Wt = 0,002033; it is marked at round values.
    for (const char *wert : {"0", "0,0005", "0,0010", "0,0015", "0,0020"}) {
        EXPECT_TRUE(bild.texte.contains(QString::fromLatin1(wert)))
            << wert << bild.texte.join(u'|').toStdString();
    }
    EXPECT_FALSE(bild.texte.contains(QStringLiteral("0,002033")));
    EXPECT_TRUE(bild.netz.empty());
}

// The stress varies within an element as its quadratic shape functions say; flat patches would
// give the cell at a mid-side node the mean of three nodes.
TEST(ErweitertZeichnen, ColourMapIsSmoothWithinEachElement)
{
    const ErweiterteWerte w = RechteckWerte(20, 10);
    const Bild bild(w);
    // Node 4, the middle of the bottom edge, carries the top of the scale, the corner 0 nothing.
    const QColor spitze = *bild.zelleBei(bild.ort(10, 0.01)).farbe;
    const QColor ecke = *bild.zelleBei(bild.ort(0.01, 0.01)).farbe;
    EXPECT_GT(Helligkeit(spitze), Helligkeit(Viridis(0.85))) << spitze.name().toStdString();
    EXPECT_LT(Helligkeit(ecke), Helligkeit(Viridis(0.15))) << ecke.name().toStdString();
    // Large elements are cut finer than the four cells between their nodes.
    EXPECT_GT(bild.karte.size(), 2U * 4);
    // Small ones are not cut without need: a fine mesh drawn small.
    const ErweiterteWerte fein = FeinesRechteck(30);
    EXPECT_LE(Bild(fein).karte.size(), fein.netz.dreiecke.size() * 4);
}

TEST(RundeTeilung, StepsOfOneTwoOrFiveInTheLocale)
{
    const Deutsch deutsch;
    struct Fall {
        double grenze;
        std::vector<double> teilung;
        const char *letzter;
    };
    for (const Fall &f : std::initializer_list<Fall>{
             {1.0, {0, 0.2, 0.4, 0.6, 0.8, 1.0}, "1,0"},
             {0.0020333, {0, 0.0005, 0.001, 0.0015, 0.002}, "0,0020"},
             {7.3, {0, 2, 4, 6}, "6"},
             {45, {0, 10, 20, 30, 40}, "40"},
             {0.95, {0, 0.2, 0.4, 0.6, 0.8}, "0,8"},
             {2.5e-5, {0, 5e-6, 1e-5, 1.5e-5, 2e-5, 2.5e-5}, "2,5E-05"},
             {3.2e6, {0, 1e6, 2e6, 3e6}, "3000000"},
         }) {
        const std::vector<double> teilung = RundeTeilung(f.grenze);
        ASSERT_EQ(teilung.size(), f.teilung.size()) << f.grenze;
        for (std::size_t i = 0; i < teilung.size(); ++i) {
            EXPECT_NEAR(teilung[i], f.teilung[i], 1e-12 * f.grenze) << f.grenze;
        }
        EXPECT_EQ(Teilungstext(teilung.back(), teilung[1]), QString::fromLatin1(f.letzter))
            << f.grenze;
    }
    EXPECT_EQ(RundeTeilung(0), std::vector<double>{0.0});

    // A scale across 0 (a normal stress) or away from it marks the round values within it.
    struct Spanne {
        double unten, oben;
        std::vector<double> teilung;
    };
    for (const Spanne &f : std::initializer_list<Spanne>{
             {-3.2, 6.3, {-2, 0, 2, 4, 6}},
             {-12.5, -2.5, {-12, -10, -8, -6, -4}},
             {1.05, 1.95, {1.2, 1.4, 1.6, 1.8}},
             {-1, 1, {-1, -0.5, 0, 0.5, 1}},
         }) {
        const std::vector<double> teilung = RundeTeilungZwischen(f.unten, f.oben);
        ASSERT_EQ(teilung.size(), f.teilung.size()) << f.unten << ' ' << f.oben;
        for (std::size_t i = 0; i < teilung.size(); ++i) {
            EXPECT_NEAR(teilung[i], f.teilung[i], 1e-12) << f.unten << ' ' << f.oben;
        }
    }
    EXPECT_EQ(Teilungstext(-0.5, 0.5), QStringLiteral("-0,5"));
    EXPECT_EQ(RundeTeilungZwischen(2, 2), std::vector<double>{2.0});
}

// zpl, ypl, S and M stay whole inside the picture, left of the colour bar, each on a light halo,
// whether the section is fitted, zoomed, panned or squeezed into a narrow picture.
TEST(ErweitertZeichnen, LabelsStayInsideOnAHalo)
{
    const ErweiterteWerte w = RechteckWerte(20, 10);
    const QPointF mitte(2500, 2000);
    const QTransform zoom = QTransform::fromTranslate(-mitte.x(), -mitte.y())
                            * QTransform::fromScale(3, 3)
                            * QTransform::fromTranslate(mitte.x(), mitte.y());
    struct Fall {
        const char *name;
        QTransform ansicht;
        double breite;
    };
    for (const Fall &f : std::initializer_list<Fall>{
             {"eingepasst", {}, Bild::Breite},
             {"vergrößert", zoom, Bild::Breite},
             {"verschoben", zoom * QTransform::fromTranslate(-1500, 900), Bild::Breite},
             {"schmal", {}, 2600},
         }) {
        const Bild bild(w, false, f.ansicht, f.breite);
        ASSERT_EQ(bild.balken.size(), 64U) << f.name;
        const double balkenLinks = bild.balken.front().punkte.boundingRect().left();
        const auto &eintraege = bild.a.eintraege();
        QStringList gefunden;
        for (std::size_t i = 0; i < eintraege.size(); ++i) {
            const auto &e = eintraege[i];
            if (e.art == u"Print" && (e.text.startsWith(u"τ") || e.text.startsWith(u"in 1/"))) {
                // The bar's heading stays whole inside the picture too.
                EXPECT_LE(e.x1 + bild.a.TextWidth(e.text), f.breite) << f.name;
            }
            if (e.art != u"Print"
                || !QStringList{QStringLiteral("zpl"), QStringLiteral("ypl"), QStringLiteral("S"),
                                QStringLiteral("M")}
                        .contains(e.text)) {
                continue;
            }
            gefunden << e.text;
            const double breite = bild.a.TextWidth(e.text);
            EXPECT_GE(e.x1, 0) << f.name << ' ' << e.text.toStdString();
            EXPECT_LE(e.x1 + breite, balkenLinks) << f.name << ' ' << e.text.toStdString();
            EXPECT_GE(e.y1, 0) << f.name << ' ' << e.text.toStdString();
            EXPECT_LE(e.y1, Bild::Hoehe - 150) << f.name << ' ' << e.text.toStdString();
            ASSERT_GT(i, 0U);
            const auto &hof = eintraege[i - 1];
            ASSERT_EQ(hof.art, QStringLiteral("Polygon")) << f.name << ' ' << e.text.toStdString();
            EXPECT_LT(hof.farbe->alpha(), 255);
            EXPECT_GT(Helligkeit(*hof.farbe), 0.9);
            const QRectF r = hof.punkte.boundingRect();
            EXPECT_LE(r.left(), e.x1);
            EXPECT_GE(r.right(), e.x1 + breite);
            EXPECT_NEAR(r.top(), e.y1, 1e-9);
        }
        // All four are in view in each of these pictures.
        EXPECT_EQ(gefunden.size(), 4) << f.name << ' ' << gefunden.join(u',').toStdString();
    }
}

// The mesh where its elements can be read; a note in its place where they cannot.
TEST(ErweitertZeichnen, MeshOnlyWhereReadableElseANote)
{
    const ErweiterteWerte fein = FeinesRechteck(60); // 14400 triangles
    const Bild eingepasst(fein, true);
    EXPECT_TRUE(eingepasst.netz.empty());
    EXPECT_TRUE(eingepasst.texte.contains(NetzZuFeinText));
    EXPECT_TRUE(Bild(fein, false).texte.filter(QStringLiteral("Netz")).isEmpty());

    const QTransform zoom = QTransform::fromTranslate(-2500, -2000) * QTransform::fromScale(8, 8)
                            * QTransform::fromTranslate(2500, 2000);
    const Bild vergroessert(fein, true, zoom);
    EXPECT_FALSE(vergroessert.netz.empty());
    EXPECT_FALSE(vergroessert.texte.contains(NetzZuFeinText));
    // Only the lines that reach into the picture are drawn.
    EXPECT_LT(vergroessert.netz.size(), fein.netz.dreiecke.size() * 3 / 8);

    const Bild grob(RechteckWerte(), true);
    EXPECT_EQ(grob.netz.size(), 6U); // three edges of each of the two triangles
}

TEST(ErweitertZeichnen, NoShearCentreForSeparateParts)
{
    ErweiterteWerte w = RechteckWerte();
    w.Iw.reset();
    w.yM.reset();
    w.zM.reset();
    const Bild bild(w);
    EXPECT_TRUE(bild.texte.contains(QStringLiteral("S")));
    EXPECT_FALSE(bild.texte.contains(QStringLiteral("M")));
}

TEST(ErweitertZeichnen, InvalidValuesDrawTheirNoteAlone)
{
    ErweiterteWerte w;
    w.meldung = QStringLiteral("Die Kanten 2–3 und 4–1 kreuzen sich: keine erweiterten Werte.");
    const Bild bild(w);
    EXPECT_EQ(bild.texte, QStringList{w.meldung});
    EXPECT_TRUE(bild.karte.empty());
    EXPECT_TRUE(bild.a.zeilen(QStringLiteral("Line")).isEmpty());
}

// Each quantity colours its own node values on its own scale, under its heading and unit, and
// marks its largest value where the stresses say; loads that give nothing to colour say so.
TEST(ErweitertZeichnen, EachQuantityItsScaleUnitAndMarkedMaximum)
{
    const Deutsch deutsch;
    const ErweiterteWerte w = RechteckWerte(20, 10);
    Knotenspannungen s;
    const std::size_t n = w.netz.knoten.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Punkt2 k = w.netz.knoten[i];
        s.tau.push_back(0.5 * k.y / 20);      // 0 .. 0,5 from left to right
        s.sigma.push_back(-3 + 9 * k.z / 10); // -3 at the bottom .. 6 at the top
        s.sigmaV.push_back(2 + k.y / 20);     // 2 .. 3
    }
    s.tauMax = {0.5, {20, 0}};
    s.sigmaMax = {6, {0, 10}};
    s.sigmaVMax = {3, {20, 10}};
    struct Fall {
        Bildgroesse groesse;
        const char *ueberschrift;
        const char *einheit;
        double unten, oben;
        const char *maximum;
        Punkt2 ort;
    };
    for (const Fall &f : std::initializer_list<Fall>{
             {Bildgroesse::TauMtEins, "τ bei Mt = 1", "in 1/cm³", 0, 1 / 491.8, "τmax = 0,002033",
              w.tauMaxOrt},
             {Bildgroesse::TauLasten,
              "τ aus Vy, Vz, Mt",
              "in kN/cm²",
              0,
              0.5,
              "τmax = 0,5",
              {20, 0}},
             {Bildgroesse::Sigma, "σ aus N, My, Mz", "in kN/cm²", -3, 6, "|σ|max = 6", {0, 10}},
             {Bildgroesse::SigmaV, "σv = √(σ² + 3τ²)", "in kN/cm²", 0, 3, "σv,max = 3", {20, 10}},
         }) {
        const Bildfeld feld =
            ErweitertBildfeld(w, s, f.groesse, QStringLiteral("kN"), QStringLiteral("cm"));
        EXPECT_EQ(feld.skala.unten, f.unten) << f.ueberschrift;
        EXPECT_DOUBLE_EQ(feld.skala.oben, f.oben) << f.ueberschrift;
        Aufzeichnung a(Bild::Breite, Bild::Hoehe);
        a.FontName(QStringLiteral("arial"));
        a.FontSize(8);
        ErweitertZeichnen(w, feld, a, QRectF(0, 0, Bild::Breite, Bild::Hoehe), false);
        QStringList texte;
        const Aufzeichnung::Eintrag *marke = nullptr;
        for (const auto &e : a.eintraege()) {
            if (e.art == u"Print") {
                texte << e.text;
                if (e.text == QString::fromUtf8(f.maximum)) {
                    marke = &e;
                }
            }
        }
        EXPECT_TRUE(texte.contains(QString::fromUtf8(f.ueberschrift))) << f.ueberschrift;
        EXPECT_TRUE(texte.contains(QString::fromUtf8(f.einheit))) << f.ueberschrift;
        ASSERT_NE(marke, nullptr) << f.maximum << texte.join(u'|').toStdString();
        // The label sits beside its place, drawn to the same scale as the outline.
        const Bild umriss(w);
        const QPointF ort = umriss.ort(f.ort.y, f.ort.z);
        EXPECT_LT(std::hypot(marke->x1 - ort.x(), marke->y1 - ort.y()), 700) << f.maximum;
        if (f.groesse == Bildgroesse::Sigma) {
            EXPECT_TRUE(texte.contains(QStringLiteral("-2"))) << texte.join(u'|').toStdString();
        }
    }

    Knotenspannungen null;
    null.tau.assign(n, 0);
    null.sigma.assign(n, 0);
    null.sigmaV.assign(n, 0);
    const Bildfeld leer = ErweitertBildfeld(w, null, Bildgroesse::TauLasten, QStringLiteral("kN"),
                                            QStringLiteral("cm"));
    EXPECT_FALSE(leer.skala.gueltig());
    Aufzeichnung a(Bild::Breite, Bild::Hoehe);
    a.FontName(QStringLiteral("arial"));
    a.FontSize(8);
    ErweitertZeichnen(w, leer, a, QRectF(0, 0, Bild::Breite, Bild::Hoehe), false);
    EXPECT_TRUE(a.zeilen(QStringLiteral("Print"))
                    .join(u'|')
                    .contains(QStringLiteral("τ = 0: Vy, Vz und Mt sind 0.")));
    EXPECT_TRUE(a.zeilen(QStringLiteral("Polygon")).filter(QStringLiteral("#fde725")).isEmpty());
}

TEST(Aufzeichnung, RecordsAFilledPolygonInTheCurrentUnit)
{
    Aufzeichnung a(1440, 1440);
    a.ScaleMode(Zeichenflaeche::Einheit::Millimeter);
    a.Polygon(QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(10, 5.5)}), QColor(0x44, 1, 0x54));
    EXPECT_EQ(a.zeilen(QStringLiteral("Polygon")),
              QStringList{QStringLiteral("Polygon 0,0 10,0 10,5.5 #440154")});
}

} // namespace
