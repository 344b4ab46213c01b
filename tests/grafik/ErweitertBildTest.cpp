// The picture of the extended values on the recording surface, and its colour scale.
#include "ErweitertBild.h"
#include "Aufzeichnung.h"
#include "ErweiterteBeispiele.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>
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

struct Bild {
    Aufzeichnung a{6000, 4000};
    QStringList texte;
    std::vector<Aufzeichnung::Eintrag> polygone, gestrichelt, netz;

    explicit Bild(const ErweiterteWerte &w, bool mitNetz = false)
    {
        a.FontName(QStringLiteral("arial"));
        a.FontSize(8);
        ErweitertZeichnen(w, a, QRectF(0, 0, 6000, 4000), QStringLiteral("cm"), mitNetz);
        for (const auto &e : a.eintraege()) {
            if (e.art == u"Print") {
                texte << e.text;
            } else if (e.art == u"Polygon") {
                polygone.push_back(e);
            } else if (e.art == u"Line" && e.stil == 1) {
                gestrichelt.push_back(e);
            } else if (e.art == u"Line" && e.farbe && e.farbe->alpha() < 255) {
                netz.push_back(e);
            }
        }
    }
};

TEST(ErweitertZeichnen, ColourMapAxesLabelsAndBar)
{
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const ErweiterteWerte w = RechteckWerte(20, 10);
    const Bild bild(w);
    QLocale::setDefault(vorher);
    // Four flat cells per six-node triangle, then the bar's 64 steps.
    ASSERT_EQ(bild.polygone.size(), 2U * 4 + 64);
    // The cell at the mid-side nodes 4, 5 of the first triangle carries their mean stress.
    EXPECT_EQ(*bild.polygone[1].farbe, Viridis((1 + 0.5 + 0) / 3.0)); // nodes 4, 1, 5
    EXPECT_EQ(bild.polygone[1].punkte.size(), 3);

    // The map is to scale: the first cell's corner 0 and the mid-side node 4 of the bottom edge
    // lie on one horizontal line, 10 units apart as the 20-unit width is twice the height.
    const QPointF ecke = bild.polygone[0].punkte[0];
    const QPointF mitte = bild.polygone[0].punkte[1];
    EXPECT_DOUBLE_EQ(ecke.y(), mitte.y());
    const double massstab = (mitte.x() - ecke.x()) / 10.0;
    EXPECT_GT(massstab, 0);

    // The plastic neutral axes dashed: z = zpl horizontal through the middle, y = ypl vertical.
    ASSERT_EQ(bild.gestrichelt.size(), 2U);
    EXPECT_DOUBLE_EQ(bild.gestrichelt[0].y1, bild.gestrichelt[0].y2);
    EXPECT_NEAR(bild.gestrichelt[0].y1, ecke.y() - 5 * massstab, 1e-9);
    EXPECT_DOUBLE_EQ(bild.gestrichelt[1].x1, bild.gestrichelt[1].x2);
    EXPECT_NEAR(bild.gestrichelt[1].x1, ecke.x() + 10 * massstab, 1e-9);
    EXPECT_EQ(bild.a.stil(), 0);

    for (const char *name : {"S", "M", "zpl", "ypl", "τ bei Mt = 1", "in 1/cm3", "0"}) {
        EXPECT_TRUE(bild.texte.contains(QString::fromUtf8(name))) << name;
    }
    // The bar ends at tau_max of a unit torque, 1 / Wt; its values in one column form.
    for (const char *wert : {"0,000508", "0,001017", "0,001525", "0,002033"}) {
        EXPECT_TRUE(bild.texte.contains(QString::fromLatin1(wert)))
            << wert << bild.texte.join(u'|').toStdString();
    }
    EXPECT_TRUE(bild.netz.empty());
}

TEST(ErweitertZeichnen, MeshOnRequestAndNoShearCentreForSeparateParts)
{
    ErweiterteWerte w = RechteckWerte();
    w.Iw.reset();
    w.yM.reset();
    w.zM.reset();
    const Bild bild(w, true);
    EXPECT_EQ(bild.netz.size(), 6U); // three edges of each of the two triangles
    EXPECT_TRUE(bild.texte.contains(QStringLiteral("S")));
    EXPECT_FALSE(bild.texte.contains(QStringLiteral("M")));
}

TEST(ErweitertZeichnen, InvalidValuesDrawTheirNoteAlone)
{
    ErweiterteWerte w;
    w.meldung = QStringLiteral("Die Kanten 2–3 und 4–1 kreuzen sich: keine erweiterten Werte.");
    const Bild bild(w);
    EXPECT_EQ(bild.texte, QStringList{w.meldung});
    EXPECT_TRUE(bild.polygone.empty());
    EXPECT_TRUE(bild.a.zeilen(QStringLiteral("Line")).isEmpty());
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
