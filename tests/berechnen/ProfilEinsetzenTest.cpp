// A rolled section as a sub-section, as a rounded outline and as a polygon, computed back to the
// steel table's values.
#include "ProfilEinsetzen.h"
#include "Ausrunden.h"
#include "PolygonWerte.h"
#include "SkriptDialog.h"
#include "TeilflaechenWerte.h"
#include "Vorgaben.h"
#include "Walzprofile.h"
#include "Zustaende.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

const Walzprofil &Profil(const char *name)
{
    const Profilsuche suche = ProfilSuchen(QString::fromLatin1(name));
    EXPECT_NE(suche.profil, nullptr) << name;
    return *suche.profil;
}

Projektzustand Projekt(const QString &typ, const QString &einheit = QStringLiteral("cm"))
{
    Projektzustand p;
    p.Typ = typ;
    Vorgaben(p);
    p.EinheitLaenge = einheit;
    return p;
}

// Relative difference of a computed value from the table's.
double Abweichung(double wert, double tabelle)
{
    return std::fabs(wert / tabelle - 1);
}

// The inputs the three uses write, compared field by field.
bool GleicheEingaben(const Projektzustand &a, const Projektzustand &b)
{
    return a.Typ == b.Typ && a.n == b.n && a.nE == b.nE && a.hG == b.hG && a.gamma == b.gamma
           && a.Profil == b.Profil && a.b == b.b && a.h == b.h && a.zS == b.zS && a.y == b.y
           && a.z == b.z && a.r == b.r && a.alfa == b.alfa && a.l == b.l && a.beta == b.beta
           && a.Ergebnisse == b.Ergebnisse;
}

// The smallest, a middle and the largest section of each series.
const char *const Auswahl[] = {"IPE 80",  "IPE 300", "IPE 600",  "HEA 100", "HEA 300", "HEA 1000",
                               "HEB 100", "HEB 300", "HEB 1000", "HEM 100", "HEM 300", "HEM 1000"};

// Every section of the catalogue, as the rounded outline at gamma 2 and as a polygon of the
// points that outline gives, reproduces the table's A, Iy and Iz within 0.3 %.
TEST(ProfilEinsetzen, UmrissUndPolygonTreffenDieTabellenwerte)
{
    for (const Walzprofil &w : Walzprofile()) {
        const std::string name = w.Name().toStdString();
        Projektzustand a = Projekt(QStringLiteral("A"));
        a.gamma = 2;
        ASSERT_EQ(ProfilAlsAusrundung(a, w), QString()) << name;
        EXPECT_EQ(a.nE, 12);
        SkriptDialog dialog;
        ASSERT_TRUE(Ausrunden(a, dialog)) << name;
        EXPECT_TRUE(dialog.meldungen.isEmpty()) << name; // the walk closes
        EXPECT_EQ(a.n, 8 + 4 * 46) << name;
        EXPECT_LT(Abweichung(a.A, w.A), 0.003) << name << " A " << a.A;
        EXPECT_LT(Abweichung(a.Iy, w.Iy), 0.003) << name << " Iy " << a.Iy;
        EXPECT_LT(Abweichung(a.Iz, w.Iz), 0.003) << name << " Iz " << a.Iz;
        // Standing on z = 0 with its left edge at y = 0.
        EXPECT_NEAR(a.zs, w.h / 20, 1e-4 * w.h) << name;
        EXPECT_NEAR(a.ys, w.b / 20, 1e-4 * w.b) << name;

        // The polygon has the same points, without the rounding of the walk's single-precision
        // steps and its five-digit pi.
        Projektzustand p = Projekt(QStringLiteral("P"));
        ASSERT_EQ(ProfilAlsPolygon(p, w, 2), QString()) << name;
        ASSERT_EQ(p.n, a.n) << name;
        const double genau = 1e-5 * w.h / 10;
        for (std::size_t i = 1; i <= static_cast<std::size_t>(p.n); ++i) {
            ASSERT_NEAR(p.y[i], a.y[i], genau) << name << " Punkt " << i;
            ASSERT_NEAR(p.z[i], a.z[i], genau) << name << " Punkt " << i;
        }
        ASSERT_TRUE(PolygonWerte(p, dialog)) << name;
        EXPECT_LT(Abweichung(p.A, a.A), 1e-4) << name;
        EXPECT_LT(Abweichung(p.Iy, a.Iy), 1e-4) << name;
        EXPECT_LT(Abweichung(p.Iz, a.Iz), 1e-4) << name;
    }
}

// The polygon of a doubly symmetric section is symmetric to the last bit its dimensions allow:
// edges on the section's lines, centroid in the middle, no product moment.
TEST(ProfilEinsetzen, PolygonLiegtGenauAufDenKanten)
{
    const struct {
        const char *name;
        const char *einheit;
        float h, b;
    } faelle[] = {
        {"IPE 300", "cm", 30, 15}, {"HEB 200", "mm", 200, 200}, {"HEM 1000", "m", 1.008F, 0.302F}};
    for (const auto &fall : faelle) {
        Projektzustand p = Projekt(QStringLiteral("P"), QString::fromLatin1(fall.einheit));
        ASSERT_EQ(ProfilAlsPolygon(p, Profil(fall.name)), QString());
        const auto erste = p.y.begin() + 1;
        const auto ende = erste + p.n;
        EXPECT_EQ(*std::min_element(erste, ende), 0.0F) << fall.name;
        EXPECT_EQ(*std::max_element(erste, ende), fall.b) << fall.name;
        EXPECT_EQ(*std::min_element(p.z.begin() + 1, p.z.begin() + 1 + p.n), 0.0F) << fall.name;
        EXPECT_EQ(*std::max_element(p.z.begin() + 1, p.z.begin() + 1 + p.n), fall.h) << fall.name;
        // The four flange tips on each side lie exactly on the outer edges.
        EXPECT_EQ(std::count(erste, ende, 0.0F), 4) << fall.name;
        EXPECT_EQ(std::count(erste, ende, fall.b), 4) << fall.name;

        SkriptDialog dialog;
        ASSERT_TRUE(PolygonWerte(p, dialog));
        EXPECT_NEAR(p.zs, fall.h / 2, 1e-6 * fall.h) << fall.name;
        EXPECT_NEAR(p.ys, fall.b / 2, 1e-6 * fall.b) << fall.name;
        EXPECT_LT(std::fabs(p.Iyz), 1e-5 * p.Iz) << fall.name << " Iyz " << p.Iyz;
    }
}

// The outline in the three length units: lengths scale by 10, areas by 100 and moments by 10⁴.
TEST(ProfilEinsetzen, UmrissInDenDreiEinheiten)
{
    for (const char *name : Auswahl) {
        const Walzprofil &w = Profil(name);
        const struct {
            const char *einheit;
            double cm; // 1 cm in the unit
        } einheiten[] = {{"mm", 10}, {"cm", 1}, {"m", 0.01}};
        for (const auto &e : einheiten) {
            Projektzustand a = Projekt(QStringLiteral("A"), QString::fromLatin1(e.einheit));
            a.gamma = 2;
            ASSERT_EQ(ProfilAlsAusrundung(a, w), QString());
            EXPECT_FLOAT_EQ(a.l[1], static_cast<float>(w.b * e.cm / 10)) << name << e.einheit;
            EXPECT_FLOAT_EQ(a.r[4], static_cast<float>(w.r * e.cm / 10)) << name << e.einheit;
            SkriptDialog dialog;
            ASSERT_TRUE(Ausrunden(a, dialog));
            const double flaeche = e.cm * e.cm;
            EXPECT_LT(Abweichung(a.A, w.A * flaeche), 0.003) << name << e.einheit;
            EXPECT_LT(Abweichung(a.Iy, w.Iy * flaeche * flaeche), 0.003) << name << e.einheit;
            EXPECT_LT(Abweichung(a.Iz, w.Iz * flaeche * flaeche), 0.003) << name << e.einheit;
        }
    }
}

TEST(ProfilEinsetzen, TeilflaecheInDenDreiEinheiten)
{
    const Walzprofil &ipe = Profil("IPE 300"); // A 53.81 cm², Iy 8356 cm⁴, h 300 mm
    const struct {
        const char *einheit;
        float A, Iy, zS;
    } faelle[] = {
        {"mm", 5381, 8.356e7F, 150},
        {"cm", 53.81F, 8356, 15},
        {"m", 0.005381F, 8.356e-5F, 0.15F},
    };
    for (const auto &fall : faelle) {
        Projektzustand p = Projekt(QStringLiteral("T"), QString::fromLatin1(fall.einheit));
        ASSERT_EQ(ProfilAlsTeilflaeche(p, ipe, 1), QString()) << fall.einheit;
        EXPECT_EQ(p.n, 1);
        EXPECT_EQ(p.Profil[1], 2);
        EXPECT_FLOAT_EQ(p.b[1], fall.A) << fall.einheit;
        EXPECT_FLOAT_EQ(p.h[1], fall.Iy) << fall.einheit;
        EXPECT_FLOAT_EQ(p.zS[1], fall.zS) << fall.einheit;
        EXPECT_FLOAT_EQ(p.hG, 2 * fall.zS) << fall.einheit; // the profile's top edge
        TeilflaechenWerte(p);
        EXPECT_FLOAT_EQ(p.A, fall.A) << fall.einheit;
        EXPECT_FLOAT_EQ(p.zs, fall.zS) << fall.einheit;
        EXPECT_NEAR(p.Iy, fall.Iy, 1e-5 * fall.Iy) << fall.einheit;
        EXPECT_NEAR(p.Wu, fall.Iy / fall.zS, 1e-5 * fall.Iy / fall.zS) << fall.einheit;
    }
}

// A row after the last one is appended; hG only ever rises to the profile's top edge.
TEST(ProfilEinsetzen, TeilflaecheAnhaengenUndGesamthoehe)
{
    Projektzustand p = Projekt(QStringLiteral("T"));
    p.hG = 50;
    ASSERT_EQ(ProfilAlsTeilflaeche(p, Profil("HEB 200"), 2, 30.0F), QString());
    EXPECT_EQ(p.n, 2);
    EXPECT_EQ(p.b[1], 12); // the rectangle of row 1 stays
    EXPECT_EQ(p.zS[2], 30);
    EXPECT_EQ(p.hG, 50); // the top edge at 40 lies below it
    ASSERT_EQ(ProfilAlsTeilflaeche(p, Profil("HEB 200"), 1, 60.0F), QString());
    EXPECT_EQ(p.n, 2);
    EXPECT_EQ(p.Profil[1], 2);
    EXPECT_EQ(p.hG, 70);
}

// Every refusal names its reason and leaves the project as it was.
TEST(ProfilEinsetzen, AblehnungenLassenDasProjektUnveraendert)
{
    const Walzprofil &w = Profil("HEA 200");
    const auto teil = [&w](int zeile) {
        return [&w, zeile](Projektzustand &p) { return ProfilAlsTeilflaeche(p, w, zeile); };
    };
    const auto umriss = [&w](float gamma) {
        return [&w, gamma](Projektzustand &p) {
            p.gamma = gamma;
            return ProfilAlsAusrundung(p, w);
        };
    };
    const auto polygon = [&w](float gamma) {
        return [&w, gamma](Projektzustand &p) { return ProfilAlsPolygon(p, w, gamma); };
    };
    const struct {
        const char *typ, *einheit;
        std::function<QString(Projektzustand &)> einsetzen;
        const char *meldung;
    } faelle[] = {
        {"T", "in", teil(1),
         "Walzprofile gibt es nur in den Längeneinheiten mm, cm und m, nicht in \"in\"."},
        {"A", "CM", umriss(10),
         "Walzprofile gibt es nur in den Längeneinheiten mm, cm und m, nicht in \"CM\"."},
        {"P", "", polygon(5),
         "Walzprofile gibt es nur in den Längeneinheiten mm, cm und m, nicht in \"\"."},
        {"P", "cm", teil(1),
         "Das Profil so einzusetzen braucht ein Projekt vom Typ T; dieses ist vom Typ \"P\"."},
        {"T", "cm", polygon(5),
         "Das Profil so einzusetzen braucht ein Projekt vom Typ P; dieses ist vom Typ \"T\"."},
        {"T", "cm", teil(0), "Die Zeile 0 liegt außerhalb von 1 bis 2."},
        {"T", "cm", teil(3), "Die Zeile 3 liegt außerhalb von 1 bis 2."},
        {"A", "cm", umriss(0), "Der Winkel gamma = 0° liegt außerhalb von 0.001 bis 360."},
        {"P", "cm", polygon(361), "Der Winkel gamma = 361° liegt außerhalb von 0.001 bis 360."},
        {"P", "m", polygon(std::numeric_limits<float>::quiet_NaN()),
         "Der Winkel gamma ist keine Zahl."},
        // 90 / 1.91 = 47.1: 47 steps, 48 points on each of the four arcs.
        {"A", "mm", umriss(1.91F),
         "Der Winkel gamma = 1.91° ergäbe 200 Umrisspunkte, höchstens 199 sind möglich: einen "
         "größeren Winkel wählen."},
    };
    for (const auto &fall : faelle) {
        Projektzustand p =
            Projekt(QString::fromLatin1(fall.typ), QString::fromLatin1(fall.einheit));
        const Projektzustand vorher = p;
        Projektzustand q = p;
        EXPECT_EQ(fall.einsetzen(q).toStdString(), fall.meldung);
        q.gamma = vorher.gamma; // the case set it as the user would have
        EXPECT_TRUE(GleicheEingaben(q, vorher)) << fall.meldung;
    }
}

// The limit of 199 points: 46 steps per arc still fit, 47 do not.
TEST(ProfilEinsetzen, PunktgrenzeDesPolygons)
{
    EXPECT_EQ(Umrisspunkte(10), 8 + 4 * 10);
    EXPECT_EQ(Umrisspunkte(1.915F), 8 + 4 * 47);
    EXPECT_EQ(Umrisspunkte(1.914F), 8 + 4 * 48);
    EXPECT_EQ(Umrisspunkte(360), 8 + 4 * 2); // a turn smaller than gamma still gets one step
    Projektzustand p = Projekt(QStringLiteral("P"));
    ASSERT_EQ(ProfilAlsPolygon(p, Profil("HEM 1000"), 1.915F), QString());
    EXPECT_EQ(p.n, 196);
    EXPECT_NE(ProfilAlsPolygon(p, Profil("HEM 1000"), 1.914F), QString());
    EXPECT_EQ(p.n, 196);
}

} // namespace
