// Rounded outline: corner points, arc points, closure check, then the polygon calculation.
#include "Ausrunden.h"

#include "Dialog.h"
#include "Ergebnispruefung.h"
#include "Formatmuster.h"
#include "PolygonWerte.h"
#include "Projektzustand.h"

#include <QtGlobal>
#include <cmath>
#include <limits>

namespace {

constexpr double GradInBogen = 0.017453277777777776; // 3.14159 / 180
constexpr double Rechter = 1.570795;
constexpr double Halbe = 3.14159;

double sgn(double x)
{
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

void Luecke(float luecke, const QString &name, const Projektzustand &p, Dialog &dialog)
{
    if (std::fabs(static_cast<double>(luecke) / p.l[1]) > static_cast<double>(p.Toleranz)) {
        dialog.Meldung(QStringLiteral("Fehler: ") + name + QStringLiteral(" = ")
                       + Formatieren(static_cast<double>(luecke) * 100, QStringLiteral("0.000"))
                       + QStringLiteral(" > ")
                       + Formatieren(static_cast<double>(p.Toleranz) * 100, QStringLiteral("0.000"))
                       + QStringLiteral(" %, Korrektur der Koordinaten!"));
    }
}

} // namespace

qint16 Bogenschritte(float alfa, float gamma)
{
    const double q = std::fabs(static_cast<double>(alfa) / static_cast<double>(gamma));
    constexpr double grenze = std::numeric_limits<qint16>::max();
    if (!(q < grenze)) { // also a quotient that is not a number
        return std::numeric_limits<qint16>::max();
    }
    const auto m = static_cast<qint16>(q);
    return m == 0 ? qint16{1} : m;
}

bool Ausrunden(Projektzustand &p, Dialog &dialog)
{
    PolygonErgebnisseLeeren(p); // nothing of an earlier calculation is current from here on
    return Ausrundungspunkte(p, dialog) && PolygonWerte(p, dialog);
}

bool Ausrundungspunkte(Projektzustand &p, Dialog &dialog)
{
    if (!AnzahlPruefen(p.nE, QStringLiteral("nE"), dialog)) {
        return false;
    }
    const auto nE = static_cast<std::size_t>(p.nE);
    // The 200th point would leave no room for the polygon's closing copy of point 1.
    const QString grenzmeldung = QStringLiteral("Fehler: nmax > 200, Winkel gamma vergrößern!");

    p.yE[1] = 0;
    p.zE[1] = 0;
    std::size_t i = 1;
    for (std::size_t k = 1; k <= nE; ++k) {
        p.beta[k] = static_cast<float>(static_cast<double>(p.beta[k - 1]) + p.alfa[k]);
        const double richtung = static_cast<double>(p.beta[k]) * GradInBogen;
        p.yE[k + 1] =
            static_cast<float>(p.yE[k] + static_cast<double>(p.l[k]) * std::cos(richtung));
        p.zE[k + 1] =
            static_cast<float>(p.zE[k] + static_cast<double>(p.l[k]) * std::sin(richtung));

        // A corner without a turn, or one that turns back on its edge, has no arc touching both
        // edges (its centre would lie on the corner or at infinity): it stays a sharp corner point.
        if (p.r[k] == 0 || p.alfa[k] == 0 || std::fabs(p.alfa[k]) == 180) {
            p.y[i] = p.yE[k];
            p.z[i] = p.zE[k];
            ++i;
        } else {
            const double r = p.r[k];
            const double a = static_cast<double>(p.alfa[k]) * GradInBogen;
            // Towards the arc centre: the bisector on the inner side of the turn.
            const auto u = static_cast<float>(richtung + Rechter * sgn(p.alfa[k]) - a / 2);
            const auto s = static_cast<float>(r / std::sin(Rechter - a / 2));
            const auto yc = static_cast<float>(
                p.yE[k] + static_cast<double>(s) * std::cos(static_cast<double>(u)));
            const auto zc = static_cast<float>(
                p.zE[k] + static_cast<double>(s) * std::sin(static_cast<double>(u)));
            const qint16 m = Bogenschritte(p.alfa[k], p.gamma);
            // From the tangent point on the arriving edge (j = 0) to that on the leaving edge.
            for (int j = 0; j <= m; ++j) {
                const double t = u + Halbe + a * (static_cast<double>(j) / m - 0.5);
                p.y[i] = static_cast<float>(yc + r * std::cos(t));
                p.z[i] = static_cast<float>(zc + r * std::sin(t));
                ++i;
                if (i > MaxZeilen) {
                    dialog.Meldung(grenzmeldung);
                    return false;
                }
            }
        }
        if (i > MaxZeilen) {
            dialog.Meldung(grenzmeldung);
            return false;
        }
    }

    if (p.l[1] == 0) {
        dialog.Meldung(QStringLiteral("Es wurde kein Querschnitt eingegeben!"));
        return false;
    }
    const auto dy = static_cast<float>(static_cast<double>(p.yE[1]) - p.yE[nE + 1]);
    Luecke(dy, QStringLiteral("dy"), p, dialog);
    const auto dz = static_cast<float>(static_cast<double>(p.zE[1]) - p.zE[nE + 1]);
    Luecke(dz, QStringLiteral("dz"), p, dialog);

    p.n = static_cast<qint16>(i - 1);
    return true;
}
