// The round axes and the plot of an interaction curve on the recording surface.
#include "Interaktionsbild.h"
#include "Achsenteilung.h"
#include "Aufzeichnung.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <numbers>

namespace {

TEST(RundeAchse, CoversTheRangeWithRoundSteps)
{
    struct Fall {
        double min, max;
        int hoechstens;
        double von, bis, schritt;
    };
    // Each case gives a data range, the largest allowed number of steps and the expected axis. For
    // example, -1234..5678 with at most 6 steps gives -2000..6000 in steps of 2000, which is 4
    // steps.
    const Fall faelle[] = {
        {-1234, 5678, 6, -2000, 6000, 2000},
        {0, 1, 5, 0, 1, 0.2},
        {-14758.3, 14758.3, 5, -20000, 20000, 10000},
        {0.0013, 0.0091, 4, 0, 0.01, 0.005},
        {-3, -3, 6, -4.5, -1.5, 0.5}, // no width: a range around it
        {NAN, 4, 6, -0.6, 0.6, 0.2},  // not finite: around 0
    };
    for (const Fall &f : faelle) {
        const Achsenteilung a = RundeAchse(f.min, f.max, f.hoechstens);
        EXPECT_DOUBLE_EQ(a.von, f.von) << f.min << " " << f.max;
        EXPECT_DOUBLE_EQ(a.bis, f.bis) << f.min << " " << f.max;
        EXPECT_DOUBLE_EQ(a.schritt, f.schritt) << f.min << " " << f.max;
        // The number of steps is werte.size() - 1, and it must not exceed hoechstens. The first
        // and last values equal von and bis.
        EXPECT_LE(static_cast<int>(a.werte.size()) - 1, f.hoechstens);
        EXPECT_EQ(a.werte.front(), a.von);
        EXPECT_EQ(a.werte.back(), a.bis);
    }
}

TEST(RundeAchse, LargeAndSmallValuesGetAPowerOfTenInTheUnit)
{
    // The default locale is saved here and restored at the end. A failed EXPECT does not stop the
    // test, so the restore still runs.
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // For ±1.5e8, labels are divided by 10^6, so -1e8 shows as "-100" and the unit reads "10⁶
    // Nmm".
    const Achsenteilung gross = RundeAchse(-1.5e8, 1.5e8, 6);
    EXPECT_EQ(gross.zehnerpotenz(), 6);
    EXPECT_EQ(gross.text(-1e8), QStringLiteral("-100"));
    EXPECT_EQ(gross.einheit(QStringLiteral("Nmm")), QStringLiteral("10⁶ Nmm"));
    // For 0..0.0042, the power is -3, so 0.002 shows as "2".
    const Achsenteilung klein = RundeAchse(0, 0.0042, 4);
    EXPECT_EQ(klein.zehnerpotenz(), -3);
    EXPECT_EQ(klein.text(0.002), QStringLiteral("2"));
    EXPECT_EQ(klein.einheit(QStringLiteral("MNm")), QStringLiteral("10⁻³ MNm"));
    // Values of ordinary size get no power of ten and use the German decimal comma.
    const Achsenteilung gewoehnlich = RundeAchse(-0.3, 0.25, 6);
    EXPECT_EQ(gewoehnlich.zehnerpotenz(), 0);
    EXPECT_EQ(gewoehnlich.text(-0.2), QStringLiteral("-0,2"));
    EXPECT_EQ(gewoehnlich.einheit(QStringLiteral("kNm")), QStringLiteral("kNm"));
    QLocale::setDefault(vorher);
}

// A rectangle's N-My curve (My/Mpl + (N/Npl)^2 = 1) with a load at half its limit.
Interaktionsdiagramm Rechteckkurve()
{
    Interaktionsdiagramm d;
    d.titel = QStringLiteral("N–My bei Mz = 0");
    d.nameX = QStringLiteral("My");
    d.nameY = QStringLiteral("N");
    d.einheitX = QStringLiteral("kNcm");
    d.einheitY = QStringLiteral("kN");
    constexpr int Punkte = 72;
    // The curve has 72 points at equal angles t. n = 4700·sin t, and m = 23500·(1 − (n/4700)²)
    // takes the sign of cos t. At t = 0 the point is (23500, 0); at t = π/2 it is (0, 4700).
    for (int i = 0; i < Punkte; ++i) {
        const double t = 2 * std::numbers::pi * i / Punkte;
        const double n = 4700 * std::sin(t);
        const double m = 23500 * (1 - std::pow(n / 4700, 2)) * (std::cos(t) < 0 ? -1 : 1);
        d.kurve.emplace_back(m, n);
    }
    d.last = QPointF(5000, 1500);
    // The limit point is exactly twice the load, so both lie on one ray from the origin.
    d.grenze = QPointF(10000, 3000);
    return d;
}

struct Plot {
    Aufzeichnung a{6000, 4500};
    explicit Plot(const Interaktionsdiagramm &d)
    {
        // The font is set before drawing, so the labels are measured with arial at 8 pt.
        a.FontName(QStringLiteral("arial"));
        a.FontSize(8);
        InteraktionZeichnen(d, a, QRectF(0, 0, 6000, 4500));
    }
    QStringList texte() const
    {
        // The texts of all Print records are collected in drawing order, so front() is the first
        // text drawn.
        QStringList t;
        for (const auto &e : a.drucke()) {
            t << e.text;
        }
        return t;
    }
};

TEST(Interaktionsbild, AxesCurveLoadRayAndLimitPoint)
{
    const Plot plot(Rechteckkurve());
    const QStringList texte = plot.texte();
    EXPECT_EQ(texte.front(), QStringLiteral("N–My bei Mz = 0"));
    // Round values along both axes and the names with their units.
    for (const char *wert : {"-20000", "0", "20000", "-4000", "4000"}) {
        EXPECT_TRUE(texte.contains(QString::fromLatin1(wert)))
            << wert << texte.join(u'|').toStdString();
    }
    EXPECT_TRUE(texte.contains(QStringLiteral("My in kNcm")));
    EXPECT_TRUE(texte.contains(QStringLiteral("N in kN")));
    EXPECT_TRUE(texte.contains(LastpunktText));
    EXPECT_TRUE(texte.contains(GrenzpunktText));

    int kurve = 0;
    const Aufzeichnung::Eintrag *strahl = nullptr;
    for (const auto &e : plot.a.eintraege()) {
        // Curve segments are picked out by their colour (0, 70, 160). The last dashed line found
        // (stil 1) is taken as the ray.
        if (e.art == u"Line" && e.farbe == QColor(0, 70, 160)) {
            ++kurve;
        }
        if (e.art == u"Line" && e.stil == 1) {
            strahl = &e;
        }
    }
    // Closing the curve joins the last point to the first, so 72 points give 72 segments.
    EXPECT_EQ(kurve, 72); // closed: as many segments as points
    // The ray runs from the origin out to the limit point, beyond the load.
    ASSERT_NE(strahl, nullptr);
    const Aufzeichnung::Eintrag *grenze = nullptr;
    for (const auto &e : plot.a.eintraege()) {
        // The last Circle record is taken as the limit point, and the ray must end at its centre.
        if (e.art == u"Circle") {
            grenze = &e;
        }
    }
    ASSERT_NE(grenze, nullptr);
    EXPECT_NEAR(strahl->x2, grenze->x1, 1e-6);
    EXPECT_NEAR(strahl->y2, grenze->y1, 1e-6);
    // The origin lies where the axes cross: the value lines drawn black.
    bool nullX = false;
    for (const auto &e : plot.a.eintraege()) {
        // A black vertical line at the ray's starting X marks the zero of the horizontal axis.
        nullX = nullX
                || (e.art == u"Line" && e.farbe == QColor(0, 0, 0) && e.x1 == e.x2
                    && std::abs(e.x1 - strahl->x1) < 1e-6);
    }
    EXPECT_TRUE(nullX);
}

TEST(Interaktionsbild, ALoadBeyondTheCurveStaysInViewAndNoCurveShowsTheMessage)
{
    Interaktionsdiagramm d = Rechteckkurve();
    // A load far outside the curve must widen the axes so that a 40000 label appears.
    d.last = QPointF(40000, 12000); // exceeded: outside the curve
    const Plot aussen(d);
    const QStringList texte = aussen.texte();
    EXPECT_TRUE(texte.contains(QStringLiteral("40000"))) << texte.join(u'|').toStdString();

    // With no curve, only the title and the message are drawn, and no lines at all.
    Interaktionsdiagramm leer;
    leer.titel = QStringLiteral("My–Mz bei N = 5000 kN");
    leer.meldung = QStringLiteral("|N| erreicht Npl: keine Kurve.");
    const Plot ohne(leer);
    EXPECT_EQ(ohne.texte(), QStringList({leer.titel, leer.meldung}));
    EXPECT_TRUE(ohne.a.zeilen(QStringLiteral("Line")).isEmpty());
}

} // namespace
