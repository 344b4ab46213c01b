// The stress maxima of a load case on the two last meshes, compared.
#include "Spannungsfehler.h"

#include <algorithm>
#include <cmath>

namespace {

// The change of a maximum relative to the larger of the two; none where both are zero.
double Aenderung(const Spannungsspitze &neu, const Spannungsspitze &alt)
{
    const double nenner = std::max(neu.wert, alt.wert);
    return nenner > 0 ? std::abs(neu.wert - alt.wert) / nenner : 0;
}

} // namespace

Spannungsfehler SpannungsfehlerSchaetzen(const ErweiterteWerte &w, const Schnittgroessen &s,
                                         const Knotenspannungen &k,
                                         const std::vector<Eckspannung> &ecken)
{
    Spannungsfehler f;
    if (!k.gueltig || !w.vorigesNetz || !w.spannungenGeschaetzt) {
        return f;
    }
    const Knotenspannungen vorher = SpannungenAnKnoten(*w.vorigesNetz, s, ecken);
    if (!vorher.gueltig) {
        return f;
    }
    f.geschaetzt = true;
    f.sigma = Aenderung(k.sigmaMax, vorher.sigmaMax);
    f.tau = Aenderung(k.tauMax, vorher.tauMax);
    f.sigmaV = Aenderung(k.sigmaVMax, vorher.sigmaVMax);
    return f;
}
