// The load limits in the project's units, from the unit tables of the profiles and the grades.
#include "Lastgrenzen.h"

#include "ProfilEinsetzen.h"
#include "Werkstoff.h"

#include <cmath>
#include <optional>

namespace {

// The limits in N and Nm: 1e7 kN and 1e7 kNcm.
constexpr double KraftN = 1e10;
constexpr double MomentNm = 1e8;

float Zehnerpotenz(double wert)
{
    return static_cast<float>(std::pow(10.0, std::round(std::log10(wert))));
}

} // namespace

Lastgrenzen LastgrenzenIn(const QString &einheitLaenge, const QString &einheitKraft)
{
    const std::optional<double> mm = MillimeterIn(einheitLaenge.trimmed());
    const std::optional<double> nmm2 = UmrechnungNmm2(einheitLaenge, einheitKraft);
    if (!mm || !nmm2) {
        return {};
    }
    // 1 N/mm² is nmm2 force units per length unit squared: a force unit is mm² / nmm2 newtons,
    // a length unit 1 / mm millimetres.
    const double meter = 1e-3 / *mm;
    const double newton = 1e6 * meter * meter / *nmm2;
    return {Zehnerpotenz(KraftN / newton), Zehnerpotenz(MomentNm / (newton * meter))};
}
