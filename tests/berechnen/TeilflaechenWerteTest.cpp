// Composite section values and edge stresses.
#include "TeilflaechenWerte.h"
#include "Zustaende.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct Zeile {
    float Profil, b, h, zS;
};

Projektzustand Verbund(const std::vector<Zeile> &zeilen, float hG, float N = 0, float My = 0)
{
    Projektzustand p;
    p.Typ = QStringLiteral("T");
    p.n = static_cast<qint16>(zeilen.size());
    std::size_t i = 1;
    for (const Zeile &z : zeilen) {
        p.Profil[i] = z.Profil;
        p.b[i] = z.b;
        p.h[i] = z.h;
        p.zS[i] = z.zS;
        ++i;
    }
    p.hG = hG;
    p.N = N;
    p.My = My;
    return p;
}

TEST(TeilflaechenWerte, WorkedExamples)
{
    struct Fall {
        const char *name;
        Projektzustand p;
        double A, zs, Iy, Wo, Wu, sigo, sigu, toleranz;
    };
    const Fall faelle[] = {
        // Wo is positive: the total height 0.24 lies below the centroid of the rectangle 24 high.
        {"default", Verbund({{1, 12, 24, 12}}, 0.24f), 288, 12, 13824, 1175.5103, 1152, 0, 0, 5e-5},
        {"two rectangles", Verbund({{1, 10, 2, 1}, {1, 10, 2, 9}}, 10, 0, 100), 40, 5, 653.33,
         -130.67, 130.67, -0.765, 0.765, 5e-3},
        // A profile contributes its area b and own moment h, whatever its kind code but 1.
        {"profile", Verbund({{2, 50, 1000, 5}, {1, 10, 10, 15}}, 20), 150, 11.6667, 5166.67,
         -619.999, 442.857, 0, 0, 5e-3},
        {"kind code 3", Verbund({{3, 50, 1000, 5}, {1, 10, 10, 15}}, 20), 150, 11.6667, 5166.67,
         -619.999, 442.857, 0, 0, 5e-3},
        {"kind code 0", Verbund({{0, 50, 1000, 5}, {1, 10, 10, 15}}, 20), 150, 11.6667, 5166.67,
         -619.999, 442.857, 0, 0, 5e-3},
        // A negative profile area subtracts: a hole 2 x 2 at mid-height.
        {"hole", Verbund({{1, 10, 10, 5}, {2, -4, -4.0f / 3, 5}}, 10, 96, 0), 96, 5, 832, -166.4,
         166.4, 1, 1, 5e-3},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        Projektzustand p = f.p;
        p.Mz = 1000; // plays no part in a composite section
        TeilflaechenWerte(p);
        EXPECT_NEAR(p.A, f.A, f.toleranz);
        EXPECT_NEAR(p.zs, f.zs, f.toleranz);
        EXPECT_NEAR(p.Iy, f.Iy, f.toleranz);
        EXPECT_NEAR(p.Wo, f.Wo, f.toleranz);
        EXPECT_NEAR(p.Wu, f.Wu, f.toleranz);
        EXPECT_NEAR(p.sigo, f.sigo, f.toleranz);
        EXPECT_NEAR(p.sigu, f.sigu, f.toleranz);
        const unsigned alle = ErgA | Ergzs | ErgIy | ErgWo | ErgWu | Ergsigo | Ergsigu;
        EXPECT_EQ(p.Ergebnisse, alle);
    }
}

// What a failed guard leaves: the value 0 and no mark, never a value of an earlier calculation.
TEST(TeilflaechenWerte, FailedGuardsLeaveNothingStale)
{
    struct Fall {
        const char *name;
        Projektzustand p;
        unsigned ergebnisse;
    };
    const Fall faelle[] = {
        {"area 0", Verbund({{1, 0, 10, 5}}, 10), ErgA},
        {"negative area", Verbund({{2, -5, 10, 5}}, 10), ErgA},
        {"top edge at the centroid", Verbund({{1, 10, 10, 5}}, 5), ErgA | Ergzs | ErgIy | ErgWu},
        {"centroid at the lower edge", Verbund({{1, 10, 10, 0}}, 10), ErgA | Ergzs | ErgIy | ErgWo},
        // A profile with no own moment: Iy = 0 gives Wo = Wu = 0, and no stresses.
        {"no bending stiffness", Verbund({{2, 10, 0, 5}}, 10),
         ErgA | Ergzs | ErgIy | ErgWo | ErgWu},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        Projektzustand p = f.p;
        p.N = 10;
        p.zs = 7;
        p.Iy = 8;
        p.Wo = 9;
        p.Wu = 10;
        p.sigo = 11;
        p.sigu = 12;
        p.Ergebnisse = ErgI1 | ErgI2 | Ergphi;
        TeilflaechenWerte(p);
        EXPECT_EQ(p.Ergebnisse, f.ergebnisse);
        const std::pair<float, unsigned> felder[] = {{p.zs, Ergzs},     {p.Iy, ErgIy},
                                                     {p.Wo, ErgWo},     {p.Wu, ErgWu},
                                                     {p.sigo, Ergsigo}, {p.sigu, Ergsigu}};
        for (const auto &[wert, bit] : felder) {
            if ((f.ergebnisse & bit) == 0) {
                EXPECT_EQ(wert, 0) << "bit " << bit;
            }
        }
    }
}

TEST(TeilflaechenWerte, ResultsBeyondTheNumberRangeAreNotMarked)
{
    Projektzustand p = Verbund({{1, 1e30f, 1e30f, 1}}, 10);
    TeilflaechenWerte(p);
    EXPECT_EQ(p.Ergebnisse, 0U);
    EXPECT_EQ(p.A, 0);
}

} // namespace
