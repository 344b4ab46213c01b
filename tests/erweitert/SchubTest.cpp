// Shear areas, shear and normal stresses of load cases against closed forms, the series solution
// of the rectangle and the corner stresses of the section values.
#include "ErweiterteWerte.h"
#include "Formen.h"
#include "PolygonWerte.h"
#include "Projektzustand.h"
#include "Schnittspannungen.h"
#include "SkriptDialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The stresses converge more slowly than It, which stops the refinement: the closed forms get
// finer meshes than the default.
ErweiterteWerte Rechnen(const std::vector<Punkt2> &umriss, double nu, double zielFehler = 1e-4)
{
    ErweiterteOptionen optionen;
    optionen.nu = nu;
    optionen.zielFehler = zielFehler;
    const ErweiterteWerte w = ErweiterteWerteBerechnen(umriss, optionen);
    EXPECT_TRUE(w.gueltig && w.torsion) << w.meldung.toStdString();
    return w;
}

// The node nearest to p.
size_t Knoten(const ErweiterteWerte &w, const Punkt2 &p)
{
    size_t beste = 0;
    double abstand = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < w.netz.knoten.size(); ++i) {
        const double d = std::hypot(w.netz.knoten[i].y - p.y, w.netz.knoten[i].z - p.z);
        if (d < abstand) {
            abstand = d;
            beste = i;
        }
    }
    return beste;
}

double TauAmSchwerpunkt(const ErweiterteWerte &w, const Schnittgroessen &s)
{
    return SpannungenAnKnoten(w, s).tau[Knoten(w, {w.ys, w.zs})];
}

Schnittgroessen Last(double Vy, double Vz, double Mt = 0)
{
    Schnittgroessen s;
    s.Vy = Vy;
    s.Vz = Vz;
    s.Mt = Mt;
    return s;
}

} // namespace

// Closed forms: with nu = 0 the rectangle's flexure solution is the elementary parabola
// (Az = 5/6 A, tau = 1.5 V/A at the centroid); the circle has Az = 6/7 A and 1.5 V/A at the
// centre, with nu the centre gets (3 + 2 nu) / (2 (1 + nu)) V/A and the energy gives
// A_s / A = 6 (1 + nu)^2 / (7 + 14 nu + 8 nu^2). The rectangles' values with nu = 0.3 come from
// the series solution of the flexure problem (harmonic correction in cosines across the width).
TEST(Schub, SchubflaechenUndSchwerpunktspannung)
{
    struct Fall {
        const char *name;
        std::vector<Punkt2> umriss;
        double nu;
        double AzDurchA;
        double tauMitteMalADurchVz;
        double toleranz;
        double tauToleranz;
    };
    const auto kreis = [](double nu) {
        return 6 * std::pow(1 + nu, 2) / (7 + 14 * nu + 8 * nu * nu);
    };
    const std::vector<Fall> faelle = {
        {"Rechteck 2 x 4", Rechteck(2, 4, 3, -1), 0, 5.0 / 6, 1.5, 2e-3, 2e-3},
        // The 96-gon's refinement stops at the first two meshes (It equal on both): the stress
        // at the centre keeps about 1 % of discretisation error there.
        {"Kreis", Vieleck(96, 1), 0, kreis(0), 1.5, 5e-3, 0.015},
        {"Kreis nu = 0,3", Vieleck(96, 1), 0.3, kreis(0.3), 3.6 / 2.6, 5e-3, 0.015},
        {"Rechteck 2 x 4 nu = 0,3", Rechteck(2, 4), 0.3, 0.8329417, -1, 2e-3, 0},
        {"Quadrat nu = 0,3", Rechteck(2, 2), 0.3, 0.8282160, -1, 2e-3, 0},
        {"Rechteck 4 x 2 nu = 0,3", Rechteck(4, 2), 0.3, 0.7844419, -1, 2e-3, 0},
    };
    for (const Fall &f : faelle) {
        const ErweiterteWerte w = Rechnen(f.umriss, f.nu);
        ASSERT_TRUE(w.schub) << f.name;
        EXPECT_NEAR(w.Az / w.A / f.AzDurchA, 1, f.toleranz) << f.name;
        if (f.tauMitteMalADurchVz > 0) {
            EXPECT_NEAR(TauAmSchwerpunkt(w, Last(0, 10)) * w.A / 10 / f.tauMitteMalADurchVz, 1,
                        f.tauToleranz)
                << f.name;
        }
    }
}

// The shear areas and stresses follow the section when it turns: Vy on the rectangle turned by
// 90 degrees acts as Vz on the upright one, and a force along the turned long side gives the
// same stress at the centroid at any angle. The normal stress of a load case at the outline's
// corners is the program's corner stress.
TEST(Schub, GedrehterQuerschnittUndEckspannungen)
{
    const double nu = 0.3;
    const ErweiterteWerte aufrecht = Rechnen(Rechteck(2, 4), nu);
    const ErweiterteWerte quer = Rechnen(Gedreht90(Rechteck(2, 4)), nu);
    EXPECT_NEAR(quer.Ay / aufrecht.Az, 1, 1e-3);
    EXPECT_NEAR(quer.Az / aufrecht.Ay, 1, 1e-3);
    const double tau = TauAmSchwerpunkt(aufrecht, Last(0, 1));
    for (const double grad : {30.0, 90.0, 200.0}) {
        const double a = grad * std::numbers::pi / 180;
        std::vector<Punkt2> gedreht = Rechteck(2, 4, -1, -2);
        for (Punkt2 &p : gedreht) {
            p = {p.y * std::cos(a) - p.z * std::sin(a), p.y * std::sin(a) + p.z * std::cos(a)};
        }
        const ErweiterteWerte w = Rechnen(gedreht, nu);
        EXPECT_NEAR(TauAmSchwerpunkt(w, Last(-std::sin(a), std::cos(a))) / tau, 1, 2e-3) << grad;
    }

    // An angle of unequal legs: principal axes turned against y, z.
    const std::vector<std::pair<float, float>> ecken = {{0, 0}, {8, 0}, {8, 1},
                                                        {1, 1}, {1, 5}, {0, 5}};
    Projektzustand p;
    p.Typ = QStringLiteral("P");
    p.n = static_cast<qint16>(ecken.size());
    std::vector<Punkt2> umriss;
    for (size_t i = 0; i < ecken.size(); ++i) {
        p.y[i + 1] = ecken[i].first;
        p.z[i + 1] = ecken[i].second;
        umriss.push_back({ecken[i].first, ecken[i].second});
    }
    p.N = 12;
    p.My = 30;
    p.Mz = -17;
    p.Hauptachsen = true;
    SkriptDialog dialog;
    ASSERT_TRUE(PolygonWerte(p, dialog));
    const ErweiterteWerte w = Rechnen(umriss, nu, 1e-3);
    Schnittgroessen s;
    s.N = p.N;
    s.My = p.My;
    s.Mz = p.Mz;
    const Knotenspannungen k = SpannungenAnKnoten(w, s);
    for (size_t i = 0; i < umriss.size(); ++i) {
        const size_t knoten = Knoten(w, umriss[i]);
        EXPECT_NEAR(k.sigma[knoten], p.sig[i + 1], 1e-4 * p.sigMax) << i;
    }
    EXPECT_NEAR(k.sigmaMax.wert, p.sigMax, 1e-4 * p.sigMax);
}

// The von Mises stress of Vz alone at the rectangle's centroid is sqrt(3) 1.5 Vz/A; torsion
// alone has tau_max = Mt/Wt where the torsion values put it; the I section's web shear at the
// centroid is within 3 % of V S / (I t).
TEST(Schub, VergleichsspannungTorsionUndSteg)
{
    const ErweiterteWerte r = Rechnen(Rechteck(2, 4), 0);
    const Knotenspannungen vz = SpannungenAnKnoten(r, Last(0, 8));
    EXPECT_NEAR(vz.sigmaV[Knoten(r, {1, 2})], std::sqrt(3.0) * 1.5 * 8 / 8, 3e-3 * 1.5);
    EXPECT_NEAR(vz.sigmaVMax.wert, std::sqrt(3.0) * 1.5, 3e-3 * 1.5);

    const ErweiterteWerte l = Rechnen(UProfil(6, 10, 1), 0.3, 1e-3);
    const Knotenspannungen mt = SpannungenAnKnoten(l, Last(0, 0, 5));
    EXPECT_NEAR(mt.tauMax.wert, 5 / l.Wt, 1e-9 * mt.tauMax.wert);
    EXPECT_EQ(mt.tauMax.ort.y, l.tauMaxOrt.y);
    EXPECT_EQ(mt.tauMax.ort.z, l.tauMaxOrt.z);

    // I 200 x 100, flanges 10, web 6.
    const double b = 100, h = 200, tf = 10, tw = 6;
    const std::vector<Punkt2> i = {
        {0, 0}, {b, 0}, {b, tf},     {(b + tw) / 2, tf},     {(b + tw) / 2, h - tf}, {b, h - tf},
        {b, h}, {0, h}, {0, h - tf}, {(b - tw) / 2, h - tf}, {(b - tw) / 2, tf},     {0, tf}};
    const ErweiterteWerte w = Rechnen(i, 0.3, 1e-3);
    const double Iy = b * h * h * h / 12 - (b - tw) * std::pow(h - 2 * tf, 3) / 12;
    const double S = b * tf * (h - tf) / 2 + tw * (h / 2 - tf) * (h / 2 - tf) / 2;
    const double V = 1000;
    EXPECT_NEAR(TauAmSchwerpunkt(w, Last(0, V)) / (V * S / (Iy * tw)), 1, 0.03);
}

TEST(Schub, GetrennteTeileUndQuerdehnzahl)
{
    std::vector<Punkt2> zwei = Rechteck(1, 1);
    zwei.push_back({0, 0});
    for (const Punkt2 &p : Rechteck(1, 1, 3, 0)) {
        zwei.push_back(p);
    }
    zwei.push_back({3, 0});
    const ErweiterteWerte w = Rechnen(zwei, 0.3);
    EXPECT_FALSE(w.schub);
    EXPECT_TRUE(w.tauVy.empty());
    EXPECT_FALSE(w.schubHinweis.isEmpty());
    EXPECT_TRUE(w.meldung.contains(w.schubHinweis));
    Schnittgroessen s = Last(5, 5, 2);
    s.N = 3;
    const Knotenspannungen k = SpannungenAnKnoten(w, s);
    ASSERT_TRUE(k.gueltig);
    EXPECT_NEAR(k.sigmaMax.wert, 3 / w.A, 1e-9);
    EXPECT_NEAR(k.tauMax.wert, 2 / w.Wt, 1e-9);

    for (const double nu : {-0.1, 0.5, std::nan("")}) {
        ErweiterteOptionen optionen;
        optionen.nu = nu;
        const ErweiterteWerte f = ErweiterteWerteBerechnen(Rechteck(1, 1), optionen);
        EXPECT_FALSE(f.gueltig) << nu;
        EXPECT_TRUE(f.meldung.contains(QStringLiteral("Querdehnzahl"))) << nu;
    }
}
