// Crossing edges, slits and the sense of rotation of polygon outlines.
#include "Umlaufpruefung.h"

#include "Anzeige.h"
#include "Berechnen.h"
#include "Erlaeuterungen.h"
#include "SkriptDialog.h"
#include "Zustaende.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Punkte = std::initializer_list<std::pair<float, float>>;

// A box 10 × 10 with a hole 4 × 4, joined by a slit from (0, 5) to (3, 5) and back.
Projektzustand KastenMitSchlitz()
{
    return Polygon({{0, 0},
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
}

std::vector<int> Schlitze(const Projektzustand &p)
{
    std::vector<int> nummern;
    const std::vector<bool> schlitz = Schlitzkanten(p);
    for (std::size_t k = 1; k < schlitz.size(); ++k) {
        if (schlitz[k]) {
            nummern.push_back(static_cast<int>(k));
        }
    }
    return nummern;
}

// Calculates as the window does; the explanation text as it would show it.
QString Berechnet(Projektzustand &p)
{
    SkriptDialog dialog;
    Anzeige anzeige;
    Berechnen(p, dialog, anzeige);
    return Erlaeuterungen(p);
}

} // namespace

TEST(Umlaufpruefung, ErsteKreuzung)
{
    struct Fall {
        const char *name;
        Projektzustand p;
        std::optional<std::pair<int, int>> erwartet;
    };
    const Fall faelle[] = {
        {"square", Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), std::nullopt},
        {"clockwise square", Polygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}}), std::nullopt},
        {"bow tie", Polygon({{0, 0}, {10, 0}, {0, 10}, {10, 10}}), std::pair{2, 4}},
        {"box with slit and hole", KastenMitSchlitz(), std::nullopt},
        // A corner lying on another edge: the outline touches it from above and goes back up...
        {"touch", Polygon({{0, 0}, {10, 0}, {10, 10}, {6, 10}, {5, 0}, {4, 10}, {0, 10}}),
         std::nullopt},
        // ...or passes through the edge there.
        {"through a corner", Polygon({{0, 0}, {10, 0}, {10, 10}, {5, 0}, {5, -5}, {0, -5}}),
         std::pair{1, 3}},
        {"walked twice",
         Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}}),
         std::pair{1, 5}},
        // Zero-length edges (a repeated point) are no edges.
        {"repeated point", Polygon({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}), std::nullopt},
        // Two crossings: the pair with the lowest edge is named.
        {"two crossings",
         Polygon({{0, 0}, {4, 0}, {4, 4}, {8, 4}, {8, 8}, {6, 8}, {6, 2}, {2, 2}, {2, 6}, {0, 6}}),
         std::pair{2, 7}},
    };
    for (const Fall &fall : faelle) {
        EXPECT_EQ(ErsteKreuzung(fall.p), fall.erwartet) << fall.name;
    }
}

TEST(Umlaufpruefung, SlitsAreTheEdgesWalkedBothWays)
{
    EXPECT_EQ(Schlitze(KastenMitSchlitz()), (std::vector<int>{5, 11}));
    EXPECT_EQ(Schlitze(Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}})), std::vector<int>{});
    // A spike out and back, whole or along part of its way, is a slit too.
    EXPECT_EQ(Schlitze(Polygon({{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 15}, {5, 10}, {0, 10}})),
              (std::vector<int>{4, 5}));
    EXPECT_EQ(Schlitze(Polygon({{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 15}, {5, 12}, {0, 10}})),
              (std::vector<int>{4, 5}));
}

TEST(Umlaufpruefung, WarningsFollowTheExplanationAndLeaveTheValues)
{
    QLocale::setDefault(QLocale::c());
    const QString kreuzung = QStringLiteral("Achtung: die Kanten 2–3 und 4–1 kreuzen sich; die "
                                            "Werte gelten nicht für einen einfachen Querschnitt.");
    const QString uhrzeiger =
        QStringLiteral("Umlaufsinn im Uhrzeigersinn: Fläche und Flächenmomente sind negativ.");

    // Two triangles of 33.33 and, walked clockwise, -8.33: the formulas' 25 stays.
    Projektzustand fliege = Polygon({{0, 0}, {10, 0}, {0, 10}, {5, 10}});
    EXPECT_TRUE(Berechnet(fliege).endsWith(QStringLiteral("extremale Spannungen\r\n") + kreuzung));
    EXPECT_FLOAT_EQ(fliege.A, 25);

    Projektzustand rechts = Polygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    EXPECT_TRUE(Berechnet(rechts).endsWith(QStringLiteral("Spannungen\r\n") + uhrzeiger));
    EXPECT_FLOAT_EQ(rechts.A, -100);
    EXPECT_LT(rechts.Iy, 0);

    Projektzustand links = Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_EQ(Berechnet(links).count(QStringLiteral("\r\n")), 6);
    Projektzustand kasten = KastenMitSchlitz();
    EXPECT_EQ(Berechnet(kasten).count(QStringLiteral("\r\n")), 6);
    EXPECT_FLOAT_EQ(kasten.A, 84);

    // Nothing is said before a calculation, nor for type "T".
    Projektzustand ungerechnet = Polygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    EXPECT_TRUE(Umrisswarnungen(ungerechnet).isEmpty());
}

TEST(Umlaufpruefung, ReversingPolygonAndRoundedOutline)
{
    Projektzustand p = Polygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    ASSERT_TRUE(UmlaufsinnUmkehren(p));
    EXPECT_EQ(p.y[1], 10);
    EXPECT_EQ(p.z[1], 0);
    EXPECT_EQ(p.y[4], 0);
    Berechnet(p);
    EXPECT_FLOAT_EQ(p.A, 100);

    // The default rounded outline walked the other way: same values with the sign of the area
    // changed, and twice reversed it is the input it was.
    Projektzustand a = Umriss(-90, 10, {{1, 90, 10}, {2, 135, 14.142F}, {0, 135, 10}});
    const Projektzustand vorher = a;
    Berechnet(a);
    ASSERT_TRUE(UmlaufsinnUmkehren(a));
    EXPECT_EQ(a.beta[0], 180);
    EXPECT_EQ(a.r[1], 1);
    EXPECT_EQ(a.alfa[1], -90);
    EXPECT_EQ(a.l[1], 10);
    EXPECT_EQ(a.r[2], 0);
    EXPECT_EQ(a.l[2], 14.142F);
    EXPECT_EQ(a.r[3], 2);
    Projektzustand umgekehrt = a;
    EXPECT_TRUE(Berechnet(umgekehrt).endsWith(QStringLiteral("negativ.")));
    Projektzustand original = vorher;
    Berechnet(original);
    EXPECT_NEAR(umgekehrt.A, -original.A, 1e-3);
    EXPECT_NEAR(umgekehrt.Iy, -original.Iy, 1e-2);
    EXPECT_NEAR(umgekehrt.zs, original.zs, 1e-4);
    ASSERT_TRUE(UmlaufsinnUmkehren(a));
    EXPECT_EQ(a.beta[0], vorher.beta[0]);
    for (std::size_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(a.r[k], vorher.r[k]);
        EXPECT_EQ(a.alfa[k], vorher.alfa[k]);
        EXPECT_EQ(a.l[k], vorher.l[k]);
    }

    Projektzustand t;
    t.Typ = QStringLiteral("T");
    t.n = 2;
    EXPECT_FALSE(UmlaufsinnUmkehren(t));
}
