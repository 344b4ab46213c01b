// Zeichnen on the recording surface: scale, offsets, rounding, colours, axes and failures.
#include "Zeichnen.h"
#include "Aufzeichnung.h"
#include "Projektzustand.h"
#include "SkriptDialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// One corner of a section: y runs to the right and z upwards, as the axis test checks on the
// surface.
struct Punkt {
    float y;
    float z;
};

// A polygon section with its closing copy at n+1, as the calculation leaves it.
Projektzustand polygon(const std::vector<Punkt> &punkte)
{
    Projektzustand p;
    p.Typ = QStringLiteral("P");
    // Corners are stored from index 1 to n, so index 0 stays unused. The same 1-based layout holds
    // for sig in the stress tests.
    p.n = static_cast<qint16>(punkte.size());
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        p.y[i + 1] = punkte[i].y;
        p.z[i + 1] = punkte[i].z;
    }
    // The closing copy makes the last edge, from n to n + 1, end at corner 1. The 200-point test
    // relies on it.
    p.y[p.n + 1] = p.y[1];
    p.z[p.n + 1] = p.z[1];
    // Any value but 1 makes zeichne record on Art::Bild, the input picture, which starts with Cls.
    p.Ausgabeziel = -1;
    p.Hauptachsen = true;
    return p;
}

// The default triangle with its centroid.
Projektzustand dreieck()
{
    Projektzustand p = polygon({{0, 0}, {20, 0}, {10, 10}});
    // The centroid of (0, 0), (20, 0), (10, 10) is ((0 + 20 + 10) / 3, (0 + 0 + 10) / 3) = (10,
    // 3.333).
    p.ys = 10;
    p.zs = 10.0F / 3.0F;
    p.phi = 0;
    return p;
}

// Draws p on a fresh Aufzeichnung of the given size and returns its recorded lines. The surface is
// Papier only when Ausgabeziel is 1. Without a dialog of the caller's, any message fails the test.
// With one, the caller checks the messages itself. p is taken by reference because Zeichnen may
// write back into it, as it does with sigMax.
QStringList zeichne(Projektzustand &p, double breite = 6975, double hoehe = 3735,
                    SkriptDialog *dialog = nullptr)
{
    Aufzeichnung flaeche(breite, hoehe,
                         p.Ausgabeziel == 1 ? Aufzeichnung::Art::Papier : Aufzeichnung::Art::Bild);
    SkriptDialog eigener;
    Zeichnen(p, flaeche, dialog ? *dialog : eigener);
    if (!dialog) {
        EXPECT_TRUE(eigener.meldungen.isEmpty()) << eigener.meldungen.join(u'|').toStdString();
    }
    return flaeche.zeilen();
}

QStringList umriss(const QStringList &zeilen)
{
    // Keeps the blue lines. On the picture these are the outline alone, but on paper the stress
    // lines are blue as well.
    return zeilen.filter(QStringLiteral(" #0000ff"));
}

TEST(Zeichnen, WorkedExampleOnTheInputPicture)
{
    Projektzustand p = dreieck();
    const QStringList erwartet{
        QStringLiteral("Cls"),
        QStringLiteral("ScaleMode 1"),
        QStringLiteral("Circle 1152,3035 r69.75"),
        QStringLiteral("Line 1152,3035 -> 5822,3035 #0000ff"),
        QStringLiteral("Line 5822,3035 -> 3488,700 #0000ff"),
        QStringLiteral("Line 3488,700 -> 1152,3035 #0000ff"),
        QStringLiteral("DrawStyle 3"),
        // Axes through the centroid (10, 3.333), 0.6 * dy = 12 to each side; 685.5 gives 686.
        QStringLiteral("Line 686,2257 -> 6290,2257 #640000"),
        QStringLiteral("Line 3488,-545 -> 3488,5059 #640000"),
        QStringLiteral("DrawStyle 0"),
    };
    // The height decides the scale: 3735 - 2 * 700 = 2335 for dz 10 gives 233.5 per unit. The
    // width would give (6975 - 1400) / 20 = 278.75. The figure is 4670 wide and is centred at
    // (6975 - 4670) / 2 = 1152.5. Halves go to the even neighbour, so 1152.5 gives 1152, 3487.5
    // gives 3488 and 5822.5 gives 5822. The circle radius 69.75 is 6975 / 100.
    EXPECT_EQ(zeichne(p), erwartet);
}

TEST(Zeichnen, EdgeCasesOfTheScale)
{
    struct Fall {
        const char *name;
        std::vector<Punkt> punkte;
        QStringList umriss;
    };
    // Example for the first case: 5575 / 20 = 278.75 per unit, so the middle corner lands at 700 +
    // 2787.5 = 3487.5, which rounds to 3488. In the narrow case, 2335 / 20 = 116.75, so the 2-unit
    // width takes 233.5 and starts at (6975 - 233.5) / 2 = 3370.75, which rounds to 3371.
    const Fall faelle[] = {
        {"dz 0: scaled by the width, centred vertically",
         {{0, 0}, {10, 0}, {20, 0}},
         {QStringLiteral("Line 700,2007 -> 3488,2007 #0000ff"),
          QStringLiteral("Line 3488,2007 -> 6275,2007 #0000ff"),
          QStringLiteral("Line 6275,2007 -> 700,2007 #0000ff")}},
        {"dy 0: taken as 1, scaled by the height",
         {{5, 0}, {5, 10}},
         {QStringLiteral("Line 3371,3035 -> 3371,700 #0000ff"),
          QStringLiteral("Line 3371,700 -> 3371,3035 #0000ff")}},
        {"tall and narrow: the height wins, centred horizontally",
         {{0, 0}, {2, 0}, {2, 20}, {0, 20}},
         {QStringLiteral("Line 3371,3035 -> 3604,3035 #0000ff"),
          QStringLiteral("Line 3604,3035 -> 3604,700 #0000ff"),
          QStringLiteral("Line 3604,700 -> 3371,700 #0000ff"),
          QStringLiteral("Line 3371,700 -> 3371,3035 #0000ff")}},
    };
    for (const Fall &fall : faelle) {
        Projektzustand p = polygon(fall.punkte);
        EXPECT_EQ(umriss(zeichne(p)), fall.umriss) << fall.name;
    }
}

TEST(Zeichnen, PaperHasTheWiderMarginTheLowerFigureAndItsColours)
{
    Projektzustand p = dreieck();
    p.Ausgabeziel = 1;
    p.MitSpannungen = 1;
    p.Ergebnisse = Ergsig;
    p.sig = {0, 1, 1, 1, 1};
    p.sigMax = 1;
    // W 11000: R = 20 * 110 = 2200; m = 330; oz = 3650 - R / 2 = 2550.
    const QStringList zeilen = zeichne(p, 11000, 15000);
    // Unlike the picture, the page is not cleared with Cls.
    EXPECT_EQ(zeilen.first(), QStringLiteral("ScaleMode 1")); // the page header stays
    // The radius is 11000 / 100. The first outline edge spans 6600 for dy 20, and the apex lies 10
    // * 330 above 10250, at 6950.
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Circle 2200,10250 r110")));
    EXPECT_EQ(umriss(zeilen).mid(0, 1),
              QStringList{QStringLiteral("Line 2200,10250 -> 8800,10250 #0000ff")});
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Line 5500,6950 -> 2200,10250 #0000ff")));
    // Stresses blue too, axes black, nothing red or dark red.
    EXPECT_EQ(zeilen.filter(QStringLiteral(" #000000")).size(), 2);
    EXPECT_TRUE(zeilen.filter(QStringLiteral("#ff0000")).isEmpty());
    EXPECT_TRUE(zeilen.filter(QStringLiteral("#640000")).isEmpty());
    // Three outline edges and six stress lines: for each corner one stress edge and one line to
    // its shifted point.
    EXPECT_EQ(zeilen.filter(QStringLiteral(" #0000ff")).size(), 3 + 6);
}

TEST(Zeichnen, SlitsAreDrawnDashedInALightColour)
{
    // A box with a hole, joined by the slit (0, 5) - (3, 5) walked out and back.
    Projektzustand p = polygon({{0, 0},
                                {10, 0},
                                {10, 10},
                                {0, 10},
                                {0, 5},
                                {3, 5},
                                {3, 7},
                                {7, 7},
                                {7, 3},
                                {3, 3},
                                {3, 5},
                                {0, 5}});
    // Both surfaces are checked with the same state. Ausgabeziel has to follow the surface type
    // here, because Zeichnen is called directly, not through zeichne.
    for (const Aufzeichnung::Art art : {Aufzeichnung::Art::Bild, Aufzeichnung::Art::Papier}) {
        p.Ausgabeziel = art == Aufzeichnung::Art::Papier ? 1 : -1;
        Aufzeichnung flaeche(6975, 3735, art);
        SkriptDialog dialog;
        Zeichnen(p, flaeche, dialog);
        std::vector<Aufzeichnung::Eintrag> hell;
        int durchgezogen = 0;
        for (const auto &e : flaeche.eintraege()) {
            if (e.farbe == QColor(150, 170, 255)) {
                hell.push_back(e);
            } else if (e.farbe == QColor(0, 0, 255)) {
                EXPECT_EQ(e.stil, 0);
                ++durchgezogen;
            }
        }
        // Of the 12 edges, 5→6 and 11→12 run along the slit at z = 5. They alone are light and
        // dashed, and the other 10 are solid blue.
        ASSERT_EQ(hell.size(), 2U);
        for (const auto &e : hell) {
            EXPECT_EQ(e.stil, 1);  // dashed
            EXPECT_EQ(e.y1, e.y2); // the horizontal slit, out and back
        }
        // The first slit edge leaves the outer wall at y = 0, and the second returns to that same
        // x.
        EXPECT_EQ(hell[0].x1, hell[1].x2);
        EXPECT_EQ(durchgezogen, 10);
        // With stresses, no stress line runs along the slit either.
        p.MitSpannungen = 1;
        p.Ergebnisse = Ergsig;
        p.sigMax = 1;
        Aufzeichnung mitSpannungen(6975, 3735, art);
        Zeichnen(p, mitSpannungen, dialog);
        const QColor spannung =
            art == Aufzeichnung::Art::Papier ? QColor(0, 0, 255) : QColor(255, 0, 0);
        int linien = 0;
        for (const auto &e : mitSpannungen.eintraege()) {
            linien += e.farbe == spannung && e.stil == 0 ? 1 : 0;
        }
        // The stress edges skip the slit just like the outline: 10 stress edges, plus one line
        // from each of the 12 corners to its shifted point. On paper the 10 solid blue outline
        // edges also count, because they share the stress colour.
        EXPECT_EQ(linien, art == Aufzeichnung::Art::Papier ? 10 + 10 + 12 : 10 + 12);
        // Resets the stress flag so that the next surface type starts with the plain drawing
        // again.
        p.MitSpannungen = 0;
        // After the dashed slit and the dash-dot axes, the drawing ends with the style back at 0.
        EXPECT_EQ(flaeche.zeilen().last(), QStringLiteral("DrawStyle 0"));
    }
}

TEST(Zeichnen, StressPolygonMovesEachCornerBySigTimesF)
{
    Projektzustand p = dreieck();
    p.MitSpannungen = 1;
    p.Ergebnisse = Ergsig;
    // Index 4 is the closing copy of corner 1 and carries the same -10. With sigMax 10, the
    // largest magnitude shifts its corner by the full d.
    p.sig = {0, -10, 5, 10, -10};
    p.sigMax = 10;
    Aufzeichnung flaeche(6975, 3735);
    SkriptDialog dialog;
    Zeichnen(p, flaeche, dialog);

    std::vector<Aufzeichnung::Eintrag> rot;
    for (const auto &e : flaeche.eintraege()) {
        if (e.farbe == QColor(255, 0, 0)) {
            rot.push_back(e);
        }
    }
    // Three corners give three stress edges and three connecting lines, interleaved.
    ASSERT_EQ(rot.size(), 6U);
    // The largest stress moves its corner by R / 1.5 to the right and upwards, a negative one
    // to the left and downwards. Corner 1 (1152, 3035) has -10, corner 3 (3488, 700) has 10.
    const double d = 700 / 1.5;
    // Surface y grows downwards, so the negative stress of corner 1 adds d to y and subtracts it
    // from x.
    EXPECT_NEAR(rot[0].x1, 1152 - d, 1e-3);
    EXPECT_NEAR(rot[0].y1, 3035 + d, 1e-3);
    // In order: stress edge 1-2, corner 1 to its shifted point, stress edge 2-3, ...
    EXPECT_NEAR(rot[2].x2, 3488 + d, 1e-3);
    EXPECT_NEAR(rot[2].y2, 700 - d, 1e-3);
    // Every corner is joined to its shifted point.
    EXPECT_EQ(rot[1].x1, 1152);
    EXPECT_EQ(rot[1].y1, 3035);
    EXPECT_NEAR(rot[1].x2, 1152 - d, 1e-3);
    // Corner 2 has 5 = sigMax / 2, so it moves half of d to the right.
    EXPECT_NEAR(rot[2].x1, 5822 + d / 2, 1e-3);
}

TEST(Zeichnen, SigMaxZeroBecomesOneAndTheStressPolygonLiesOnTheOutline)
{
    Projektzustand p = dreieck();
    p.MitSpannungen = 1;
    p.Ergebnisse = Ergsig;
    p.sigMax = 0;
    const QStringList zeilen = zeichne(p);
    // The zero is replaced in the state itself, not only for this drawing.
    EXPECT_EQ(p.sigMax, 1.0F);
    const QStringList rot = zeilen.filter(QStringLiteral("#ff0000"));
    ASSERT_EQ(rot.size(), 6);
    // The first stress edge equals the outline edge, and the first connecting line has zero
    // length, so no corner moved.
    EXPECT_EQ(rot[0], QStringLiteral("Line 1152,3035 -> 5822,3035 #ff0000"));
    EXPECT_EQ(rot[1], QStringLiteral("Line 1152,3035 -> 1152,3035 #ff0000"));
}

TEST(Zeichnen, StressesOfNoCalculationAreNotDrawn)
{
    Projektzustand p = dreieck();
    p.MitSpannungen = 1;
    p.sig = {0, 5, 5, 5, 5};
    p.sigMax = 5;
    // Without Ergsig among the results, sig is ignored even though MitSpannungen is set and sig
    // holds values.
    p.Ergebnisse = ErgA | ErgIy; // a result set without the stresses
    EXPECT_TRUE(zeichne(p).filter(QStringLiteral("#ff0000")).isEmpty());
}

TEST(Zeichnen, OneAxisAlongPhiWithoutPrincipalAxes)
{
    Projektzustand p = dreieck();
    p.phi = 30;
    p.Hauptachsen = false;
    Aufzeichnung flaeche(6975, 3735);
    SkriptDialog dialog;
    Zeichnen(p, flaeche, dialog);
    const auto &e = flaeche.eintraege();
    std::vector<Aufzeichnung::Eintrag> achsen;
    for (const auto &eintrag : e) {
        // Colour (100, 0, 0) is the #640000 of the axis lines in the worked example.
        if (eintrag.farbe == QColor(100, 0, 0)) {
            achsen.push_back(eintrag);
        }
    }
    ASSERT_EQ(achsen.size(), 1U);
    // Style 3 is the dash-dot style that the worked example switches on before its axes.
    EXPECT_EQ(achsen[0].stil, 3);
    // z grows upwards on the surface: the axis rises to the right at 30 degrees.
    const double winkel =
        std::atan2(achsen[0].y1 - achsen[0].y2, achsen[0].x2 - achsen[0].x1) * 180 / M_PI;
    EXPECT_NEAR(winkel, 30, 0.1);
    EXPECT_EQ(e.back().zeile, QStringLiteral("DrawStyle 0"));
}

TEST(Zeichnen, TypeTDrawsNothing)
{
    Projektzustand p = dreieck();
    p.Typ = QStringLiteral("T");
    // On the picture only the clearing is recorded. On paper nothing at all appears in the
    // recorded lines.
    EXPECT_EQ(zeichne(p), QStringList{QStringLiteral("Cls")});
    p.Ausgabeziel = 1;
    EXPECT_TRUE(zeichne(p).isEmpty()); // the page keeps its header alone
}

TEST(Zeichnen, TwoHundredPointsUseTheClosingCopyAt201)
{
    std::vector<Punkt> kreis;
    // The points lie on a circle of radius 10 with MaxZeilen corners, the most a section holds.
    // polygon puts their closing copy at MaxZeilen + 1.
    for (int i = 0; i < MaxZeilen; ++i) {
        const double w = 2 * M_PI * i / MaxZeilen;
        kreis.push_back(
            {static_cast<float>(10 * std::cos(w)), static_cast<float>(10 * std::sin(w))});
    }
    Projektzustand p = polygon(kreis);
    const QStringList linien = umriss(zeichne(p));
    ASSERT_EQ(linien.size(), MaxZeilen);
    // The last edge returns to the first point.
    EXPECT_TRUE(
        linien.last().endsWith(linien.first().section(u' ', 1, 1) + QStringLiteral(" #0000ff")))
        << linien.last().toStdString();
}

// A surface that fails at its k-th line and otherwise records.
class Versagende final : public Zeichenflaeche {
  public:
    // k is the 1-based number of the Line call that throws. The Circle, DrawStyle and text calls
    // do not count.
    Versagende(int k) : k_(k) {}
    Aufzeichnung innen{6975, 3735};
    void Cls() override { innen.Cls(); }
    void ScaleMode(Einheit e) override { innen.ScaleMode(e); }
    double ScaleWidth() const override { return innen.ScaleWidth(); }
    double ScaleHeight() const override { return innen.ScaleHeight(); }
    double CurrentX() const override { return innen.CurrentX(); }
    double CurrentY() const override { return innen.CurrentY(); }
    void CurrentX(double x) override { innen.CurrentX(x); }
    void CurrentY(double y) override { innen.CurrentY(y); }
    void FontName(const QString &name) override { innen.FontName(name); }
    void FontSize(double punkte) override { innen.FontSize(punkte); }
    double FontSize() const override { return innen.FontSize(); }
    void FontBold(bool fett) override { innen.FontBold(fett); }
    void Print(const QString &text, bool zeilenende) override { innen.Print(text, zeilenende); }
    double TextWidth(const QString &text) const override { return innen.TextWidth(text); }
    // The plain overload goes through the coloured one with a default QColor, so both count
    // towards k.
    void Line(double x1, double y1, double x2, double y2) override { Line(x1, y1, x2, y2, {}); }
    void Line(double x1, double y1, double x2, double y2, const QColor &farbe) override
    {
        // The counter is decremented before each check. With k 4, three lines reach the recording
        // and the fourth throws.
        if (--k_ == 0) {
            throw Grafikfehler("Gerät nicht bereit");
        }
        innen.Line(x1, y1, x2, y2, farbe);
    }
    void Circle(double x, double y, double r) override { innen.Circle(x, y, r); }
    void Polygon(const QPolygonF &punkte, const QColor &fuellung) override
    {
        innen.Polygon(punkte, fuellung);
    }
    void DrawStyle(int stil) override { innen.DrawStyle(stil); }
    void EndDoc() override { innen.EndDoc(); }
    void Fortsetzung(std::function<void()> kopf) override { innen.Fortsetzung(std::move(kopf)); }

  private:
    int k_;
};

TEST(Zeichnen, FailuresEndWithTheMessageAndLeaveWhatWasDrawn)
{
    Projektzustand p = dreieck();
    // The triangle's Circle does not count, so the three outline edges pass and the first axis
    // line fails.
    Versagende flaeche(4); // the first axis
    SkriptDialog dialog;
    Zeichnen(p, flaeche, dialog);
    EXPECT_EQ(dialog.meldungen,
              QStringList{QStringLiteral("Fehler Gerät nicht bereit bei der Grafikausgabe")});
    EXPECT_EQ(flaeche.innen.zeilen(QStringLiteral("Line")).size(), 3);
    // The failure hits after DrawStyle 3 was set for the axes, yet the surface is left at style 0.
    EXPECT_EQ(flaeche.innen.stil(), 0); // the next drawing does not start in dash-dot
}

TEST(Zeichnen, ArithmeticFailuresAreOverflows)
{
    struct Fall {
        const char *name;
        Projektzustand p;
        double breite;
    };
    Projektzustand nan = dreieck();
    nan.y[2] = std::nanf("");
    // Both coordinates fit in a float, but their span of 6e38 does not.
    Projektzustand weit = polygon({{-3e38F, 0}, {3e38F, 0}, {0, 1}});
    Projektzustand achse = dreieck();
    achse.ys = 1e6F; // the axis would lie far beyond the 16-bit range
    Projektzustand zuViele = dreieck();
    zuViele.n = MaxZeilen + 1;
    Fall faelle[] = {
        {"surface wider than 16 bits", dreieck(), 40000},
        {"NaN coordinate", nan, 6975},
        {"extent beyond single precision", weit, 6975},
        {"axis beyond 16 bits", achse, 6975},
    };
    // The reference is non-const because zeichne takes the state by non-const reference.
    for (Fall &fall : faelle) {
        SkriptDialog dialog;
        zeichne(fall.p, fall.breite, 3735, &dialog);
        EXPECT_EQ(dialog.meldungen,
                  QStringList{QStringLiteral("Fehler Überlauf bei der Grafikausgabe")})
            << fall.name;
    }
    SkriptDialog dialog;
    zeichne(zuViele, 6975, 3735, &dialog);
    // Too many corners also end with a single message, but only its "Fehler " prefix is fixed
    // here.
    EXPECT_EQ(dialog.meldungen.size(), 1);
    EXPECT_TRUE(dialog.meldungen.value(0).startsWith(QStringLiteral("Fehler ")));
}

} // namespace

TEST(Zeichnen, CornerPlacesAreTheStartsOfTheOutlineLines)
{
    Projektzustand schmal = polygon({{0, 0}, {2, 0}, {2, 20}, {0, 20}});
    Projektzustand gedreht = dreieck();
    gedreht.phi = 30; // the axes do not move the corners
    for (Projektzustand *p : {&schmal, &gedreht}) {
        for (const QSizeF groesse : {QSizeF(6975, 3735), QSizeF(30000, 14000)}) {
            const QStringList linien = umriss(zeichne(*p, groesse.width(), groesse.height()));
            QStringList starts;
            // Eckenlage gives the integer surface position of each corner. These must match the
            // rounded starts of the outline edges, for a narrow shape and for a rotated one, on a
            // small and on a large surface.
            for (const QPoint &ecke : Eckenlage(*p, groesse.width(), groesse.height())) {
                starts << QStringLiteral("Line %1,%2").arg(ecke.x()).arg(ecke.y());
            }
            ASSERT_EQ(starts.size(), linien.size());
            for (int i = 0; i < starts.size(); ++i) {
                EXPECT_TRUE(linien[i].startsWith(starts[i] + QStringLiteral(" ->")))
                    << linien[i].toStdString();
            }
        }
    }
}

TEST(Zeichnen, NoCornerPlacesWhereNothingCanBeDrawn)
{
    Projektzustand t = dreieck();
    t.Typ = QStringLiteral("T");
    Projektzustand zuViele = dreieck();
    zuViele.n = MaxZeilen + 1;
    Projektzustand nan = dreieck();
    nan.y[2] = std::nanf("");
    // Each case where Zeichnen draws no outline gives an empty list: type T, more corners than
    // MaxZeilen, a NaN coordinate, and a width beyond 16 bits.
    EXPECT_TRUE(Eckenlage(t, 6975, 3735).empty());
    EXPECT_TRUE(Eckenlage(zuViele, 6975, 3735).empty());
    EXPECT_TRUE(Eckenlage(nan, 6975, 3735).empty());
    EXPECT_TRUE(Eckenlage(dreieck(), 40000, 3735).empty());
}
