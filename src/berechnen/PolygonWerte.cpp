// Polygon section: edge sums, centroid, principal axes and corner stresses.
#include "PolygonWerte.h"

#include "Dialog.h"
#include "Ergebnispruefung.h"
#include "Projektzustand.h"

#include <cmath>

namespace {

constexpr double GradInBogen = 0.017453277777777776; // 3.14159 / 180
constexpr float Schwelle = 1e-5f;                    // area and axis threshold

} // namespace

void PolygonErgebnisseLeeren(Projektzustand &p)
{
    p.Ergebnisse = 0;
    p.A = 0;
    p.zs = 0;
    p.ys = 0;
    p.Iy = 0;
    p.Iz = 0;
    p.Iyz = 0;
    p.phi = 0;
    p.I1 = 0;
    p.I2 = 0;
    p.sig.fill(0);
    p.sigo = 0;
    p.sigu = 0;
    p.sigMax = 0;
}

namespace {

// phi, I1 and I2 from the centroidal moments. A relative test whose divisor Iy is exactly 0
// becomes an exact comparison, so no division by zero happens.
void Hauptachsen(Projektzustand &p)
{
    const double Iy = p.Iy;
    const double Iz = p.Iz;
    const double Iyz = p.Iyz;
    const bool gleich =
        p.Iy != 0 ? std::fabs(static_cast<float>((Iy - Iz) / Iy)) < Schwelle : p.Iz == 0;
    const bool ohneIyz =
        p.Iy != 0 ? std::fabs(static_cast<float>(Iyz / Iy)) < Schwelle : p.Iyz == 0;
    if (gleich && ohneIyz) {
        p.phi = 0;
    } else if (gleich && p.Iyz < 0) {
        p.phi = 45;
    } else if (gleich && p.Iyz > 0) {
        p.phi = 135;
    } else {
        // Not equal means Iz - Iy is not 0 here.
        p.phi = static_cast<float>(std::atan(2 * Iyz / (Iz - Iy)) * 90 / 3.14159);
        if (p.Iz > p.Iy) {
            p.phi = static_cast<float>(static_cast<double>(p.phi) + 90);
        }
    }
    const double R = std::sqrt(std::pow(Iy - Iz, 2) + 4 * std::pow(Iyz, 2));
    p.I1 = static_cast<float>((Iy + Iz) / 2 + R / 2);
    p.I2 = static_cast<float>((Iy + Iz) / 2 - R / 2);
}

// The stress at every corner in the principal system. A moment over a principal moment of exactly
// 0 (a sliver at the limit of single precision) gives no stress: then the stresses are set to 0,
// left unmarked and the function returns false.
bool Spannungen(Projektzustand &p)
{
    const double winkel = static_cast<double>(p.phi) * GradInBogen;
    const auto c = static_cast<float>(std::cos(winkel));
    const auto s = static_cast<float>(std::sin(winkel));
    const auto M1 =
        static_cast<float>(static_cast<double>(p.My) * c + static_cast<double>(p.Mz) * s);
    const auto M2 =
        static_cast<float>(-static_cast<double>(p.My) * s + static_cast<double>(p.Mz) * c);
    const bool gueltig = (p.I1 != 0 || M1 == 0) && (p.I2 != 0 || M2 == 0);

    p.sigo = -1e10f; // maxs
    p.sigu = 1e10f;  // mins
    for (std::size_t i = 1; i <= static_cast<std::size_t>(p.n); ++i) {
        const auto dy = static_cast<float>(static_cast<double>(p.y[i]) - p.ys);
        const auto dz = static_cast<float>(static_cast<double>(p.z[i]) - p.zs);
        const auto eta =
            static_cast<float>(static_cast<double>(dy) * c + static_cast<double>(dz) * s);
        const auto zeta =
            static_cast<float>(-static_cast<double>(dy) * s + static_cast<double>(dz) * c);
        double wert = static_cast<double>(p.N) / p.A;
        if (p.I1 != 0) {
            wert -= static_cast<double>(M1) / p.I1 * zeta;
        }
        if (p.I2 != 0) {
            wert += static_cast<double>(M2) / p.I2 * eta;
        }
        p.sig[i] = static_cast<float>(wert);
        if (p.sig[i] > p.sigo) {
            p.sigo = p.sig[i];
        }
        if (p.sig[i] < p.sigu) {
            p.sigu = p.sig[i];
        }
        p.sigMax = p.sigo;
        if (p.sigo < std::fabs(p.sigu)) {
            p.sigMax = std::fabs(p.sigu);
        }
    }
    p.sig[static_cast<std::size_t>(p.n) + 1] = p.sig[1];
    if (p.sigMax == 0) {
        p.sigMax = 1;
    }
    if (!gueltig) {
        p.sig.fill(0);
        p.sigo = 0;
        p.sigu = 0;
        p.sigMax = 1;
        return false;
    }
    p.Ergebnisse |= Ergsig | Ergsigo | Ergsigu;
    return true;
}

} // namespace

bool PolygonWerte(Projektzustand &p, Dialog &dialog)
{
    PolygonErgebnisseLeeren(p);
    if (!AnzahlPruefen(p.n, QStringLiteral("n"), dialog)) {
        return false;
    }
    const auto n = static_cast<std::size_t>(p.n);
    p.y[n + 1] = p.y[1];
    p.z[n + 1] = p.z[1];

    // Sums about point 1: in single precision, sums about a far origin would lose every digit of
    // a small section. With point 1 at the origin the operations are those about the origin.
    const double y1 = p.y[1];
    const double z1 = p.z[1];
    float Qy = 0; // static moment for the centroid z
    float Qz = 0; // static moment for the centroid y
    for (std::size_t i = 1; i <= n; ++i) {
        const double yi = p.y[i] - y1;
        const double zi = p.z[i] - z1;
        const double yj = p.y[i + 1] - y1;
        const double zj = p.z[i + 1] - z1;
        const auto dA = static_cast<float>((yi * zj - yj * zi) / 2);
        const double d = dA;
        p.A = static_cast<float>(p.A + d);
        p.Iy = static_cast<float>(p.Iy + d * (zi * zi + zi * zj + zj * zj) / 6);
        p.Iz = static_cast<float>(p.Iz + d * (yi * yi + yi * yj + yj * yj) / 6);
        p.Iyz = static_cast<float>(p.Iyz + d * (yi * zi + yi * zj / 2 + yj * zi / 2 + yj * zj) / 6);
        Qz = static_cast<float>(Qz + d * (yi + yj) / 3);
        Qy = static_cast<float>(Qy + d * (zi + zj) / 3);
    }

    if (!(std::fabs(p.A) >= Schwelle)) { // also catches a sum that is not a number
        dialog.Meldung(QStringLiteral("Fläche A < 1e-5, Korrektur der Koordinaten!"));
        return false;
    }

    // Centroid relative to point 1; the moments move to it with the stored values.
    const auto zsRel = static_cast<float>(static_cast<double>(Qy) / p.A);
    const auto ysRel = static_cast<float>(static_cast<double>(Qz) / p.A);
    const double A = p.A;
    p.Iy = static_cast<float>(p.Iy - A * std::pow(static_cast<double>(zsRel), 2));
    p.Iz = static_cast<float>(p.Iz - A * std::pow(static_cast<double>(ysRel), 2));
    p.Iyz = static_cast<float>(p.Iyz - A * ysRel * zsRel);
    p.zs = static_cast<float>(zsRel + z1);
    p.ys = static_cast<float>(ysRel + y1);
    p.Ergebnisse |= ErgA | Ergzs | Ergys | ErgIy | ErgIz | ErgIyz;

    if (p.Hauptachsen) {
        Hauptachsen(p);
    } else {
        // Declared symmetric to its y or z axis: Iyz plays no part.
        p.phi = 0;
        p.I1 = p.Iy;
        p.I2 = p.Iz;
    }
    p.Ergebnisse |= Ergphi | ErgI1 | ErgI2;

    if (!Spannungen(p)) {
        dialog.Meldung(QStringLiteral(
            "Hauptflächenmoment = 0, Spannungen nicht berechenbar, Korrektur der Koordinaten!"));
    }

    if (!ErgebnisseEndlich(p)) {
        dialog.Meldung(Bereichsmeldung());
        return false;
    }
    return true;
}
