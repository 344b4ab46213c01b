// The stress maxima beside re-entrant corners, outlines covered twice, yield strengths at the
// edges of the number range and the utilisations at their limit.
#include "Formen.h"
#include "Interaktion.h"
#include "Projektzustand.h"
#include "Schnittspannungen.h"
#include "Tragfaehigkeit.h"
#include "Vorgaben.h"
#include "Werkstoff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A flat bar 10 x 1 with a stub 0,4 x 0,3 on top of its middle.
std::vector<Punkt2> Stummel()
{
    return {{0, 0}, {10, 0}, {10, 1}, {5.2, 1}, {5.2, 1.3}, {4.8, 1.3}, {4.8, 1}, {0, 1}};
}

// An angle 10 x 8 with legs 1 thick: its re-entrant corner (1; 1).
std::vector<Punkt2> Winkel()
{
    return {{0, 0}, {10, 0}, {10, 1}, {1, 1}, {1, 8}, {0, 8}};
}

// A type "P" project of the points with the loads.
std::unique_ptr<Projektzustand> Projekt(const std::vector<Punkt2> &punkte, const Schnittgroessen &s)
{
    auto p = std::make_unique<Projektzustand>();
    p->Typ = QStringLiteral("P");
    Vorgaben(*p);
    p->n = static_cast<qint16>(punkte.size());
    for (size_t i = 0; i < punkte.size(); ++i) {
        p->y[i + 1] = static_cast<float>(punkte[i].y);
        p->z[i + 1] = static_cast<float>(punkte[i].z);
    }
    p->N = static_cast<float>(s.N);
    p->My = static_cast<float>(s.My);
    p->Mz = static_cast<float>(s.Mz);
    return p;
}

struct Fall {
    const char *name;
    std::vector<Punkt2> umriss;
    Schnittgroessen last;
    double sigmaMax; // 0: only against the corner stresses
    Punkt2 ecke;     // a place of sigmaMax (with sigmaMax)
};

// |sigma|max is never below a corner stress of the results table, and lies at the corner where
// it is largest; sigmaV is never below |sigma| at a node or in its maximum; with shear loads the
// re-entrant corners are named.
TEST(Spannungsspitzen, NormalspannungAnDenEcken)
{
    const Fall faelle[] = {
        {"Stummel", Stummel(), {0, -10, 0, 0, 0, 0}, 8.959, {5.2, 1.3}},
        {"Stummel mit Schub", Stummel(), {0, -10, 0, 0, 5, 1}, 8.959, {5.2, 1.3}},
        // Bending about the corner's diagonal: tension largest at the re-entrant corner.
        {"Winkel", Winkel(), {0, 0, 0, 2, 0, 0.5}, 0, {}},
        {"Kasten mit Schlitz", HohlkastenMitSchlitz(6, 4, 0.5), {3, 20, -5, 1, 2, 3}, 0, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        ErweiterteOptionen grob;
        grob.zielFehler = grob.zielFehlerSpannung = 0.05;
        const ErweiterteWerte w = ErweiterteWerteBerechnen(f.umriss, grob);
        ASSERT_TRUE(w.gueltig && w.torsion) << w.meldung.toStdString();
        const std::unique_ptr<Projektzustand> p = Projekt(f.umriss, f.last);
        const std::vector<Eckspannung> ecken = EckspannungenDesProjekts(*p, f.last);
        ASSERT_EQ(ecken.size(), f.umriss.size());
        const Knotenspannungen k = SpannungenAnKnoten(w, f.last, ecken);
        ASSERT_TRUE(k.gueltig);
        double groesste = 0;
        for (const Eckspannung &e : ecken) {
            EXPECT_GE(k.sigmaMax.wert, std::abs(e.sigma));
            groesste = std::max(groesste, std::abs(e.sigma));
        }
        EXPECT_EQ(k.sigmaMax.wert, groesste);
        if (f.sigmaMax > 0) {
            EXPECT_NEAR(k.sigmaMax.wert, f.sigmaMax, 5e-4);
            EXPECT_NEAR(std::abs(k.sigmaMax.ort.y - 5), 0.2, 1e-6);
            EXPECT_NEAR(k.sigmaMax.ort.z, f.ecke.z, 1e-6);
        }
        for (size_t i = 0; i < k.sigma.size(); ++i) {
            EXPECT_GE(k.sigmaV[i], std::abs(k.sigma[i]));
        }
        EXPECT_GE(k.sigmaVMax.wert, k.sigmaMax.wert);
        EXPECT_EQ(*std::max_element(k.sigmaV.begin(), k.sigmaV.end()) <= k.sigmaVMax.wert, true);
        const bool schub = f.last.Vy != 0 || f.last.Vz != 0 || f.last.Mt != 0;
        EXPECT_EQ(k.ausgelassen.size(), schub ? w.eckbereiche.size() : 0);
        for (const Ausgelassen &a : k.ausgelassen) {
            EXPECT_TRUE(a.grund.startsWith(QStringLiteral("einspringende Ecke")))
                << a.grund.toStdString();
        }
    }
}

// The corner stresses of an outline changed since the values were computed do not enter.
TEST(Spannungsspitzen, EckspannungenEinesGeaendertenUmrisses)
{
    const ErweiterteWerte w = ErweiterteWerteBerechnen(Rechteck(2, 1));
    const Schnittgroessen last{1, 0, 0, 0, 0, 0};
    std::vector<Punkt2> geaendert = Rechteck(2, 1);
    geaendert[2].z = 0.5; // a smaller section: larger stresses everywhere
    const std::unique_ptr<Projektzustand> p = Projekt(geaendert, last);
    const std::vector<Eckspannung> ecken = EckspannungenDesProjekts(*p, last);
    ASSERT_EQ(ecken.size(), 4U);
    EXPECT_NEAR(SpannungenAnKnoten(w, last, ecken).sigmaMax.wert, 0.5, 1e-12);
    const std::unique_ptr<Projektzustand> gleich = Projekt(Rechteck(2, 1), last);
    EXPECT_EQ(SpannungenAnKnoten(w, last, EckspannungenDesProjekts(*gleich, last)).sigmaMax.wert,
              static_cast<double>(0.5F));
}

// Near a re-entrant corner under torsion sigmaV takes the stand-in node's tau, which is bounded:
// the maximum does not follow the singular node values up.
TEST(Spannungsspitzen, VergleichsspannungMitErsatzknoten)
{
    const ErweiterteWerte w = ErweiterteWerteBerechnen(Winkel());
    ASSERT_TRUE(w.torsion);
    ASSERT_FALSE(w.eckbereiche.empty());
    const Schnittgroessen torsion{0, 0, 0, 0, 0, 1};
    const Knotenspannungen k = SpannungenAnKnoten(w, torsion);
    const Eckbereich &ecke = w.eckbereiche.front();
    EXPECT_NEAR(ecke.ort.y, 1, 1e-9);
    EXPECT_NEAR(ecke.ort.z, 1, 1e-9);
    ASSERT_GE(ecke.ersatz, 0);
    EXPECT_FALSE(w.eckennah[static_cast<size_t>(ecke.ersatz)]);
    // tau of the corner's nodes exceeds tau_max; sigmaV there does not.
    double tauEcke = 0;
    for (size_t i = 0; i < k.tau.size(); ++i) {
        if (w.eckennah[i]) {
            tauEcke = std::max(tauEcke, k.tau[i]);
        }
    }
    EXPECT_GT(tauEcke, k.tauMax.wert);
    EXPECT_NEAR(k.sigmaVMax.wert, std::sqrt(3.0) * k.tauMax.wert, 1e-9 * k.sigmaVMax.wert);
    EXPECT_FALSE(k.sigmaVTauVon);
}

// A lobe run clockwise and a hole run the same way as the outer edge: refused by the plastic
// values, the resistance and the curves with the extended values' words.
TEST(Spannungsspitzen, MehrfachUmlaufeneFlaechen)
{
    // A square 3 x 3 anticlockwise with a square 1 x 1 clockwise at its corner (3; 3).
    const std::vector<Punkt2> acht = {{0, 0}, {3, 0}, {3, 3}, {3, 4},
                                      {4, 4}, {4, 3}, {3, 3}, {0, 3}};
    const std::vector<Punkt2> kasten = {{3, 0}, {6, 0}, {6, 4}, {0, 4}, {0, 0}, {3, 0},
                                        {3, 1}, {5, 1}, {5, 3}, {1, 3}, {1, 1}, {3, 1}};
    const QString text =
        QStringLiteral("Der Umriss umläuft Teile der Fläche mehrfach oder gegensinnig");
    for (const auto &umriss : {acht, kasten}) {
        const ErweiterteWerte w = ErweiterteWerteBerechnen(umriss);
        EXPECT_FALSE(w.gueltig);
        EXPECT_TRUE(w.meldung.startsWith(text)) << w.meldung.toStdString();
        const Tragfaehigkeit t = TragfaehigkeitBerechnen(umriss, 23.5, {1, 2, 3});
        EXPECT_FALSE(t.gueltig);
        EXPECT_TRUE(t.meldung.startsWith(text)) << t.meldung.toStdString();
        const Interaktionskurve k =
            InteraktionskurveBerechnen(umriss, 23.5, Interaktionsebene::NMy, {});
        EXPECT_FALSE(k.gueltig);
        EXPECT_TRUE(k.meldung.startsWith(text)) << k.meldung.toStdString();
    }
    // The same box with its hole run the other way is one section.
    EXPECT_TRUE(TragfaehigkeitBerechnen(HohlkastenMitSchlitz(6, 4, 1), 23.5, {1, 2, 3}).gueltig);
}

// fy at the edges of the range of a double is refused with its value and the usable range; at
// the edges of the usable range every value is finite and not lost below the smallest double.
TEST(Spannungsspitzen, StreckgrenzeImZahlenbereich)
{
    const std::vector<Punkt2> r = Rechteck(10, 20);
    for (const double fy : {1.7e308, 4.9e-324, 1e101, 1e-101}) {
        SCOPED_TRACE(fy);
        const Festigkeit f = FestigkeitPruefen(fy);
        EXPECT_FALSE(f.gueltig);
        EXPECT_TRUE(f.meldung.contains(QStringLiteral("1e-100"))
                    && f.meldung.contains(QStringLiteral("1e+100")))
            << f.meldung.toStdString();
        EXPECT_FALSE(TragfaehigkeitBerechnen(r, fy, {1, 2, 3}).gueltig);
        EXPECT_FALSE(InteraktionskurveBerechnen(r, fy, Interaktionsebene::MyMz, {}).gueltig);
    }
    for (const double fy : {FyKleinst, FyGroesst}) {
        for (const Schnittkraefte last :
             {Schnittkraefte{1e-45, 0, 0}, Schnittkraefte{3.4e38, -3.4e38, 3.4e38}}) {
            const Tragfaehigkeit t = TragfaehigkeitBerechnen(r, fy, last);
            ASSERT_TRUE(t.gueltig) << t.meldung.toStdString();
            EXPECT_TRUE(std::isfinite(*t.etaPl) && *t.etaPl > 0);
            EXPECT_TRUE(std::isfinite(*t.etaEl) && *t.etaEl > 0);
        }
        const Interaktionskurve k = InteraktionskurveBerechnen(r, fy, Interaktionsebene::NMy, {});
        ASSERT_TRUE(k.gueltig);
        for (const Schnittkraefte &s : k.punkte) {
            EXPECT_TRUE(std::isfinite(s.N) && std::isfinite(s.My) && std::isfinite(s.Mz));
        }
    }
}

// A circle at exactly Npl: both utilisations are 1 after the same rounding.
TEST(Spannungsspitzen, AusnutzungenAmGrenzwert)
{
    const std::vector<Punkt2> kreis = Vieleck(96, 5, 3, -2);
    const double Npl = TragfaehigkeitBerechnen(kreis, 23.5, {}).Npl;
    for (const double N : {Npl, -Npl}) {
        const Tragfaehigkeit t = TragfaehigkeitBerechnen(kreis, 23.5, {N, 0, 0});
        ASSERT_TRUE(t.etaPl && t.etaEl);
        EXPECT_EQ(*t.etaPl, 1);
        EXPECT_EQ(*t.etaEl, 1);
    }
}

} // namespace
