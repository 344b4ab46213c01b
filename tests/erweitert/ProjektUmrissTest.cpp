// The outline a project hands to the extended calculation.
#include "ErweiterteWerte.h"
#include "Projektzustand.h"
#include "Vorgaben.h"
#include "Walzprofil.h"

#include <gtest/gtest.h>

namespace {

TEST(ProjektUmriss, NachTyp)
{
    QString meldung;
    Projektzustand t;
    t.Typ = QStringLiteral("T");
    Vorgaben(t);
    EXPECT_TRUE(UmrissDesProjekts(t, &meldung).empty());
    EXPECT_EQ(meldung, QStringLiteral(
                           "Erweiterte Werte gibt es nur für die Querschnittstypen „P“ und „A“."));

    Projektzustand p;
    p.Typ = QStringLiteral("P");
    Vorgaben(p);
    const auto punkte = UmrissDesProjekts(p, &meldung);
    ASSERT_EQ(punkte.size(), static_cast<size_t>(p.n));
    EXPECT_EQ(punkte.back().y, p.y[p.n]);
    EXPECT_TRUE(meldung.isEmpty());

    // Type "A": the generated points, and the project itself stays as it was.
    Projektzustand a;
    a.Typ = QStringLiteral("A");
    Vorgaben(a);
    const Projektzustand vorher = a;
    const auto bogen = UmrissDesProjekts(a, &meldung);
    EXPECT_EQ(bogen.size(), 25U);
    EXPECT_EQ(a.n, vorher.n);
    EXPECT_EQ(a.y, vorher.y);

    // A rounded outline that would need more than 200 points: its stop is the message.
    a.gamma = 0.01F;
    EXPECT_TRUE(UmrissDesProjekts(a, &meldung).empty());
    EXPECT_EQ(meldung, QStringLiteral("Fehler: nmax > 200, Winkel gamma vergrößern!"));
}

// A section whose calculation stops (area below 1e-5) gets no extended values either: the results
// table and the extended values never disagree.
TEST(ProjektUmriss, WoDieBerechnungAbbrichtFehlenAuchDieErweitertenWerte)
{
    Projektzustand p;
    p.Typ = QStringLiteral("P");
    Vorgaben(p);
    for (int i = 1; i <= p.n; ++i) {
        p.y.at(i) *= 1e-4F;
        p.z.at(i) *= 1e-4F;
    }
    const ErweiterteWerte w = ErweiterteWerteDesProjekts(p);
    EXPECT_FALSE(w.gueltig);
    EXPECT_EQ(w.meldung, QStringLiteral("Die Querschnittswerte ließen sich nicht berechnen "
                                        "(Fläche A < 1e-5, Korrektur der Koordinaten!): keine "
                                        "erweiterten Werte."));
    Vorgaben(p);
    EXPECT_TRUE(ErweiterteWerteDesProjekts(p).gueltig);
}

} // namespace
