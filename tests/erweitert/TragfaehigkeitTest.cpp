// The fully plastic resistance under N, My and Mz: closed forms, a brute-force fibre sum, and the
// messages.
#include "Tragfaehigkeit.h"
#include "Formen.h"
#include "Interaktion.h"
#include "Projektzustand.h"
#include "Vorgaben.h"
#include "Walzprofil.h"
#include "Werkstoff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace {

constexpr double Genau = 1e-6;

// A doubly symmetric I section with sharp corners about the origin: flanges b x tf, web tw.
std::vector<Punkt2> IProfil(double b, double h, double tf, double tw)
{
    const double y = b / 2;
    const double w = tw / 2;
    const double z = h / 2;
    const double i = z - tf;
    return {{-y, -z}, {y, -z}, {y, -i}, {w, -i}, {w, i},   {y, i},
            {y, z},   {-y, z}, {-y, i}, {-w, i}, {-w, -i}, {-y, -i}};
}

// A T: flange b x tf on top of a web tw x hw.
std::vector<Punkt2> TProfil(double b, double tf, double tw, double hw)
{
    const double w = tw / 2;
    return {{-w, 0},           {w, 0},       {w, hw}, {b / 2, hw}, {b / 2, hw + tf},
            {-b / 2, hw + tf}, {-b / 2, hw}, {-w, hw}};
}

double Eta(const std::vector<Punkt2> &umriss, double fy, Schnittkraefte last)
{
    const Tragfaehigkeit t = TragfaehigkeitBerechnen(umriss, fy, last);
    EXPECT_TRUE(t.gueltig) << t.meldung.toStdString();
    return t.etaPl.value_or(-1);
}

TEST(Werkstoff, StahlsortenInDenEinheitenDesProjekts)
{
    EXPECT_EQ(Stahlsortennamen(),
              QStringLiteral("S235 S275 S355 S420 S460").split(QLatin1Char(' ')));
    struct Fall {
        const char *sorte, *laenge, *kraft;
        double fy;
    };
    for (const Fall &f : {Fall{"S235", "cm", "kN", 23.5}, Fall{"S235", "mm", "N", 235},
                          Fall{"S355", "m", "kN", 355000}, Fall{"S460", "m", "MN", 460},
                          Fall{"S275", "mm", "kN", 0.275}, Fall{"S420", "cm", "N", 42000}}) {
        const Festigkeit w =
            StahlsorteFestigkeit(QString::fromLatin1(f.sorte), QString::fromLatin1(f.laenge),
                                 QString::fromLatin1(f.kraft));
        ASSERT_TRUE(w.gueltig) << f.sorte << f.laenge << f.kraft;
        EXPECT_NEAR(w.fy, f.fy, 1e-12 * f.fy) << f.sorte << f.laenge << f.kraft;
    }
    EXPECT_EQ(Spannungseinheit(QStringLiteral("cm"), QStringLiteral("kN")),
              QStringLiteral("kN/cm²"));
}

TEST(Werkstoff, Meldungen)
{
    const Festigkeit einheiten =
        StahlsorteFestigkeit(QStringLiteral("S235"), QStringLiteral("in"), QStringLiteral("kp"));
    EXPECT_FALSE(einheiten.gueltig);
    EXPECT_EQ(
        einheiten.meldung,
        QStringLiteral("Die Stahlsorte lässt sich nicht in die Einheiten „in“ und „kp“ "
                       "umrechnen (nur mm, cm, m und N, kN, MN): fy bitte als Zahl angeben."));
    const Festigkeit sorte =
        StahlsorteFestigkeit(QStringLiteral("S900"), QStringLiteral("cm"), QStringLiteral("kN"));
    EXPECT_FALSE(sorte.gueltig);
    EXPECT_EQ(sorte.meldung, QStringLiteral("„S900“ ist keine Stahlsorte; bekannt sind S235, "
                                            "S275, S355, S420, S460."));
    for (const double fy : {0.0, -1.0, std::nan(""), double(INFINITY)}) {
        const Festigkeit f = FestigkeitPruefen(fy);
        EXPECT_FALSE(f.gueltig) << fy;
        EXPECT_EQ(f.meldung,
                  QStringLiteral("Die Streckgrenze fy muss eine Zahl größer als 0 sein."));
    }
    EXPECT_TRUE(FestigkeitPruefen(1e-3).gueltig);
}

// Rectangle b x h under N and My: |My|/Mpl + (N/Npl)^2 = 1; along a ray with n = N/Npl and
// m = |My|/Mpl the factor is eta = (m + sqrt(m^2 + 4 n^2)) / 2. Placed off the origin, so that
// the moments must be taken about the centroid.
TEST(Tragfaehigkeit, RechteckUnterNundMy)
{
    const double b = 2, h = 4, fy = 3;
    const auto r = Rechteck(b, h, 10, -7);
    const Tragfaehigkeit t = TragfaehigkeitBerechnen(r, fy, {});
    ASSERT_TRUE(t.gueltig);
    const double Npl = b * h * fy;
    const double Mpl = fy * b * h * h / 4;
    EXPECT_NEAR(t.Npl, Npl, 1e-12 * Npl);
    EXPECT_NEAR(t.Mply, Mpl, 1e-12 * Mpl);
    EXPECT_NEAR(t.Mplz, fy * h * b * b / 4, 1e-12 * Mpl);
    EXPECT_EQ(t.etaPl, 0.0);
    for (const auto &[n, m] : std::vector<std::pair<double, double>>{
             {0, 0.5}, {0.3, 0.4}, {-0.7, 0.1}, {0.999, 0.001}, {1.2, 0}, {-0.5, -2}}) {
        const double erwartet = (std::abs(m) + std::sqrt(m * m + 4 * n * n)) / 2;
        EXPECT_NEAR(Eta(r, fy, {n * Npl, m * Mpl, 0}), erwartet, Genau * erwartet) << n << " " << m;
    }
    const Interaktionskurve k =
        InteraktionskurveBerechnen(r, fy, Interaktionsebene::NMy, {0.2 * Npl, 0.3 * Mpl, 5});
    ASSERT_TRUE(k.gueltig);
    EXPECT_GE(k.punkte.size(), 72U);
    for (const Schnittkraefte &s : k.punkte) {
        EXPECT_NEAR(std::abs(s.My) / Mpl + std::pow(s.N / Npl, 2), 1, Genau);
        EXPECT_EQ(s.Mz, 0);
    }
    // The load in the plane (Mz dropped) and the limit on its ray.
    EXPECT_EQ(k.last.Mz, 0);
    ASSERT_TRUE(k.grenze);
    EXPECT_NEAR(k.grenze->My / k.grenze->N, 0.3 * Mpl / (0.2 * Npl), 1e-9);
    EXPECT_NEAR(std::abs(k.grenze->My) / Mpl + std::pow(k.grenze->N / Npl, 2), 1, Genau);
}

// Signs as the elastic stresses: My > 0 compresses the top (+fy below the line), Mz > 0 pulls
// the side y > ys.
TEST(Tragfaehigkeit, NulllinieMitDenVorzeichenDerSpannungen)
{
    const auto r = Rechteck(2, 4, 1, 1);
    const Tragfaehigkeit my = TragfaehigkeitBerechnen(r, 1, {0, 5, 0});
    ASSERT_TRUE(my.nulllinie);
    EXPECT_NEAR(my.nulllinie->winkel, -90, 1e-4);
    EXPECT_NEAR(my.nulllinie->abstand, 0, 1e-6);
    const Tragfaehigkeit mz = TragfaehigkeitBerechnen(r, 1, {2, 0, 1});
    ASSERT_TRUE(mz.nulllinie);
    EXPECT_NEAR(mz.nulllinie->winkel, 0, 1e-4);
    EXPECT_LT(mz.nulllinie->abstand, 0); // N > 0: more of the section in tension
    // The elastic utilisation: N/A + My/Wy at the far edge.
    const Tragfaehigkeit el = TragfaehigkeitBerechnen(r, 2, {8, 16, 0});
    ASSERT_TRUE(el.etaEl);
    EXPECT_NEAR(*el.etaEl, (8.0 / 8 + 16 / (2.0 * 16 / 6)) / 2, 1e-12);
}

// Rectangle under My and Mz at N = 0: |my| + 3/4 mz^2 = 1 where |mz| <= |my|, the same with the
// roles swapped elsewhere; corners where the two meet.
TEST(Tragfaehigkeit, RechteckZweiachsig)
{
    const double b = 3, h = 1, fy = 2;
    const auto r = Rechteck(b, h);
    const double Mply = fy * b * h * h / 4;
    const double Mplz = fy * h * b * b / 4;
    const auto flaeche = [](double my, double mz) {
        my = std::abs(my);
        mz = std::abs(mz);
        return my >= mz ? my + 0.75 * mz * mz : mz + 0.75 * my * my;
    };
    for (const auto &[my, mz] : std::vector<std::pair<double, double>>{
             {1, 0.5}, {0.2, -0.9}, {-1, 1}, {0.3, 0}, {0, -0.4}}) {
        // Along the ray: eta^2 - max eta - 3/4 min^2 = 0.
        const double gross = std::max(std::abs(my), std::abs(mz));
        const double klein = std::min(std::abs(my), std::abs(mz));
        const double erwartet = (gross + std::sqrt(gross * gross + 3 * klein * klein)) / 2;
        EXPECT_NEAR(Eta(r, fy, {0, my * Mply, mz * Mplz}), erwartet, Genau * erwartet)
            << my << " " << mz;
    }
    const Interaktionskurve k =
        InteraktionskurveBerechnen(r, fy, Interaktionsebene::MyMz, {0, 1, 1}, 0, 40);
    ASSERT_TRUE(k.gueltig);
    EXPECT_GE(k.punkte.size(), 40U);
    for (const Schnittkraefte &s : k.punkte) {
        EXPECT_NEAR(flaeche(s.My / Mply, s.Mz / Mplz), 1, Genau);
        EXPECT_EQ(s.N, 0);
    }
}

// A doubly symmetric I with sharp corners: with the neutral line in the web,
// My = Mpl - N^2 / (4 tw fy); pure N and the ray through a known surface point.
TEST(Tragfaehigkeit, DoppeltSymmetrischesIMitNormalkraftImSteg)
{
    const double b = 15, h = 30, tf = 1.1, tw = 0.7, fy = 23.5;
    const auto i = IProfil(b, h, tf, tw);
    const double hw = h - 2 * tf;
    const double Mpl = fy * (b * tf * (h - tf) + tw * hw * hw / 4);
    const double Nsteg = tw * hw * fy;
    const double Npl = fy * (2 * b * tf + tw * hw);
    for (const double n : {0.0, 0.3, -0.6, 0.95}) {
        const double N = n * Nsteg;
        const double My = Mpl - N * N / (4 * tw * fy);
        // Half the limit load: eta = 1/2.
        EXPECT_NEAR(Eta(i, fy, {N / 2, My / 2, 0}), 0.5, 0.5 * Genau) << n;
        EXPECT_NEAR(Eta(i, fy, {N / 2, -My / 2, 0}), 0.5, 0.5 * Genau) << n;
    }
    EXPECT_NEAR(Eta(i, fy, {-2 * Npl, 0, 0}), 2, 2 * Genau);
}

// An asymmetric T: its N-My curve is not symmetric in N (the plastic axis is not the centroid's),
// but the surface is symmetric through the origin.
TEST(Tragfaehigkeit, AsymmetrischesT)
{
    const auto t = TProfil(20, 2, 1, 18);
    const Tragfaehigkeit w = TragfaehigkeitBerechnen(t, 1, {});
    const double N = 0.4 * w.Npl;
    const double My = 0.3 * w.Mply;
    const double plus = Eta(t, 1, {N, My, 0});
    const double minus = Eta(t, 1, {-N, My, 0});
    EXPECT_GT(std::abs(plus - minus), 0.05 * plus);
    EXPECT_NEAR(Eta(t, 1, {-N, -My, 0}), plus, Genau * plus);
    const Interaktionskurve k = InteraktionskurveBerechnen(t, 1, Interaktionsebene::NMy, {});
    ASSERT_TRUE(k.gueltig);
    double hoechstes = 0;
    double ortDesHoechsten = 0;
    for (const Schnittkraefte &s : k.punkte) {
        if (s.My > hoechstes) {
            hoechstes = s.My;
            ortDesHoechsten = s.N;
        }
    }
    // The largest moment is not at N = 0.
    EXPECT_GT(hoechstes, w.Mply * 1.01);
    EXPECT_GT(std::abs(ortDesHoechsten), 0.05 * w.Npl);
}

// Separate parts (two squares joined by a slit) and a hollow square drawn through a slit: the
// slits add nothing; between the two squares every line in the gap gives the same state, a
// corner of the surface.
TEST(Tragfaehigkeit, SchlitzeUndGetrennteTeile)
{
    const std::vector<Punkt2> zwei = {{0, 0}, {1, 0}, {3, 0}, {4, 0}, {4, 1},
                                      {3, 1}, {3, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Tragfaehigkeit t = TragfaehigkeitBerechnen(zwei, 2, {0, 0, 1.5});
    ASSERT_TRUE(t.gueltig) << t.meldung.toStdString();
    EXPECT_NEAR(t.Npl, 4, 1e-12);
    EXPECT_NEAR(t.Mplz, 2 * 3, 1e-12);
    EXPECT_NEAR(*t.etaPl, 0.25, 0.25 * Genau);
    ASSERT_TRUE(t.nulllinie);
    // N and Mz together: the line y = 3/4 inside the left square gives N = 1, Mz = 4.875.
    EXPECT_NEAR(Eta(zwei, 2, {1, 0, 4.875}), 1, Genau);

    const double a = 10, s = 1;
    const auto hohl = HohlquadratMitSchlitz(a, s);
    const double Mpl = (std::pow(a, 3) - std::pow(a - 2 * s, 3)) / 4;
    const double A = a * a - (a - 2 * s) * (a - 2 * s);
    EXPECT_NEAR(Eta(hohl, 1, {0, 0.5 * Mpl, 0}), 0.5, Genau);
    EXPECT_NEAR(Eta(hohl, 1, {0, 0, -Mpl}), 1, Genau);
    EXPECT_NEAR(Eta(hohl, 1, {0.25 * A, 0, 0}), 0.25, Genau);
}

// The support function of a fine fibre model, h(u) = sum |u . w| fy dA with w = (1, -z, y) about
// the centroid, and the gauge of a point, max over u of u . P / h(u), by a search on the sphere.
class Fasermodell {
  public:
    Fasermodell(const std::vector<Punkt2> &umriss, double ys, double zs, int teilung)
    {
        double ymin = 1e300, ymax = -1e300, zmin = 1e300, zmax = -1e300;
        for (const Punkt2 &p : umriss) {
            ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
            zmin = std::min(zmin, p.z), zmax = std::max(zmax, p.z);
        }
        const double dy = (ymax - ymin) / teilung, dz = (zmax - zmin) / teilung;
        for (int i = 0; i < teilung; ++i) {
            for (int j = 0; j < teilung; ++j) {
                const double y = ymin + (i + 0.5) * dy, z = zmin + (j + 0.5) * dz;
                if (Innen(umriss, y, z)) {
                    fasern_.push_back({y - ys, z - zs});
                }
            }
        }
        dA_ = dy * dz;
    }

    double h(const std::array<double, 3> &u) const
    {
        double s = 0;
        for (const Punkt2 &f : fasern_) {
            s += std::abs(u[0] - u[1] * f.z + u[2] * f.y);
        }
        return s * dA_;
    }

    double Eichmass(const std::array<double, 3> &P, const std::array<double, 3> &skala) const
    {
        // u in normed axes: u_k = v_k / skala_k.
        const auto wert = [&](double th, double ph) {
            const std::array<double, 3> v = {std::cos(th) * std::cos(ph),
                                             std::cos(th) * std::sin(ph), std::sin(th)};
            const std::array<double, 3> u = {v[0] / skala[0], v[1] / skala[1], v[2] / skala[2]};
            return (u[0] * P[0] + u[1] * P[1] + u[2] * P[2]) / h(u);
        };
        double bt = 0, bp = 0, beste = -1e300;
        // The quotient is quasi-concave: a coarse start suffices.
        for (int i = -4; i <= 4; ++i) {
            for (int j = 0; j < 16; ++j) {
                const double th = i * M_PI / 9, ph = j * M_PI / 8;
                if (const double w = wert(th, ph); w > beste) {
                    beste = w, bt = th, bp = ph;
                }
            }
        }
        for (double schritt = 0.2; schritt > 1e-4;) {
            bool besser = false;
            for (const auto &[a, c] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                if (const double w = wert(bt + a * schritt, bp + c * schritt); w > beste) {
                    beste = w, bt += a * schritt, bp += c * schritt, besser = true;
                    break;
                }
            }
            if (!besser) {
                schritt /= 2;
            }
        }
        return beste;
    }

  private:
    static bool Innen(const std::vector<Punkt2> &u, double y, double z)
    {
        bool innen = false;
        for (size_t i = 0, j = u.size() - 1; i < u.size(); j = i++) {
            if ((u[i].z > z) != (u[j].z > z)
                && y < (u[j].y - u[i].y) * (z - u[i].z) / (u[j].z - u[i].z) + u[i].y) {
                innen = !innen;
            }
        }
        return innen;
    }

    std::vector<Punkt2> fasern_;
    double dA_ = 0;
};

// A random star-shaped outline: every printed curve point lies on the surface of a fine fibre
// model (its gauge is 1 within 0.5 %).
TEST(Interaktion, ZufallsumrissLiegtAufDerFaserflaeche)
{
    std::mt19937 zufall(22);
    std::uniform_real_distribution<double> radius(0.4, 1.0);
    std::vector<Punkt2> umriss;
    for (int i = 0; i < 14; ++i) {
        const double t = 2 * M_PI * i / 14;
        const double r = radius(zufall);
        umriss.push_back({3 + 2 * r * std::cos(t), 1 + r * std::sin(t)});
    }
    const Tragfaehigkeit t = TragfaehigkeitBerechnen(umriss, 1, {});
    ASSERT_TRUE(t.gueltig);
    const Fasermodell fasern(umriss, t.ys, t.zs, 160);
    const std::array<double, 3> skala = {t.Npl, t.Mply, t.Mplz};
    for (const Interaktionsebene e :
         {Interaktionsebene::NMy, Interaktionsebene::NMz, Interaktionsebene::MyMz}) {
        const Interaktionskurve k = InteraktionskurveBerechnen(umriss, 1, e, {}, 0.3 * t.Npl, 12);
        ASSERT_TRUE(k.gueltig);
        for (size_t i = 0; i < k.punkte.size(); i += 3) {
            const Schnittkraefte &s = k.punkte[i];
            EXPECT_NEAR(fasern.Eichmass({s.N, s.My, s.Mz}, skala), 1, 0.005)
                << Ebenenname(e).toStdString() << " " << i;
        }
    }
}

TEST(Interaktion, KurveGehtEinmalUmDenUrsprung)
{
    const auto i = IProfil(15, 30, 1.1, 0.7);
    for (const Interaktionsebene e :
         {Interaktionsebene::NMy, Interaktionsebene::NMz, Interaktionsebene::MyMz}) {
        const Interaktionskurve k = InteraktionskurveBerechnen(i, 1, e, {}, 2, 72);
        ASSERT_TRUE(k.gueltig);
        EXPECT_GE(k.punkte.size(), 72U);
        // The angle about the plane's origin grows steadily, once round.
        double summe = 0;
        const auto winkel = [&](const Schnittkraefte &s) {
            return e == Interaktionsebene::NMy   ? std::atan2(s.My, s.N)
                   : e == Interaktionsebene::NMz ? std::atan2(s.Mz, s.N)
                                                 : std::atan2(s.Mz, s.My);
        };
        for (size_t j = 0; j < k.punkte.size(); ++j) {
            const double d = std::remainder(
                winkel(k.punkte[(j + 1) % k.punkte.size()]) - winkel(k.punkte[j]), 2 * M_PI);
            EXPECT_GT(d, 0);
            summe += d;
        }
        EXPECT_NEAR(summe, 2 * M_PI, 1e-9);
    }
    EXPECT_EQ(EbeneAusName(QStringLiteral("N-Mz")), Interaktionsebene::NMz);
    EXPECT_FALSE(EbeneAusName(QStringLiteral("N-Mx")));
}

TEST(Interaktion, Meldungen)
{
    const auto r = Rechteck(1, 2);
    const Interaktionskurve voll =
        InteraktionskurveBerechnen(r, 1, Interaktionsebene::MyMz, {}, -2);
    EXPECT_FALSE(voll.gueltig);
    EXPECT_EQ(voll.meldung, QStringLiteral("Die Normalkraft N = -2 erreicht die plastische "
                                           "Normalkraft Npl = 2: in der Ebene My-Mz gibt es keine "
                                           "Kurve."));
    EXPECT_TRUE(voll.punkte.empty());
    const Interaktionskurve fy = InteraktionskurveBerechnen(r, 0, Interaktionsebene::NMy, {});
    EXPECT_EQ(fy.meldung, QStringLiteral("Die Streckgrenze fy muss eine Zahl größer als 0 sein."));
    EXPECT_FALSE(TragfaehigkeitBerechnen(r, std::nan(""), {}).gueltig);
    EXPECT_FALSE(TragfaehigkeitBerechnen({{0, 0}, {1, 0}}, 1, {}).gueltig);

    Projektzustand t;
    t.Typ = QStringLiteral("T");
    Vorgaben(t);
    t.N = 3;
    const Tragfaehigkeit tt = TragfaehigkeitDesProjekts(t, 2);
    ASSERT_TRUE(tt.gueltig) << tt.meldung.toStdString();
    EXPECT_FALSE(tt.etaPl);
    ASSERT_TRUE(tt.etaEl);
    EXPECT_GT(*tt.etaEl, 0);
    EXPECT_EQ(tt.meldung, QStringLiteral("Plastische Werte gibt es nur für einen Polygonumriss "
                                         "(Querschnittstypen „P“ und „A“)."));
    const Interaktionskurve kt = InteraktionDesProjekts(t, 2, Interaktionsebene::NMy);
    EXPECT_FALSE(kt.gueltig);
    EXPECT_EQ(kt.meldung, QStringLiteral("Interaktionskurven gibt es nur für einen Polygonumriss "
                                         "(Querschnittstypen „P“ und „A“)."));
}

// A project: the program's own corner stresses agree with the exact ones of the outline.
TEST(Tragfaehigkeit, DesProjekts)
{
    Projektzustand p;
    p.Typ = QStringLiteral("P");
    Vorgaben(p);
    p.N = 20;
    p.My = -300;
    p.Mz = 100;
    const Tragfaehigkeit t = TragfaehigkeitDesProjekts(p, 23.5);
    ASSERT_TRUE(t.gueltig) << t.meldung.toStdString();
    const Tragfaehigkeit umriss =
        TragfaehigkeitBerechnen(UmrissDesProjekts(p), 23.5, {20, -300, 100});
    ASSERT_TRUE(t.etaEl && umriss.etaEl && t.etaPl);
    EXPECT_NEAR(*t.etaEl, *umriss.etaEl, 1e-4 * *umriss.etaEl);
    EXPECT_EQ(*t.etaPl, *umriss.etaPl);
    EXPECT_GT(*t.etaEl, *t.etaPl);
}

} // namespace
