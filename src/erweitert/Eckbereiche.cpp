// Nodes near corners and their stand-in nodes outside the bands.
#include "Eckbereiche.h"

#include <cmath>
#include <limits>

void EckbereicheZuordnen(ErweiterteWerte &w)
{
    const std::vector<Punkt2> &knoten = w.netz.knoten;
    const size_t n = knoten.size();
    w.eckeDesKnotens.assign(n, -1);
    std::vector<double> naechster(w.eckbereiche.size(), std::numeric_limits<double>::infinity());
    for (Eckbereich &e : w.eckbereiche) {
        e.ersatz = -1;
    }
    if (w.eckbereiche.empty()) {
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        // Nodes beyond the end of eckennah count as not near.
        const bool nah = i < w.eckennah.size() && w.eckennah[i];
        int beste = -1;
        double besterAbstand = std::numeric_limits<double>::infinity();
        bool innen = false;
        for (size_t c = 0; c < w.eckbereiche.size(); ++c) {
            const Eckbereich &e = w.eckbereiche[c];
            const double d = std::hypot(knoten[i].y - e.ort.y, knoten[i].z - e.ort.z);
            if (!nah) {
                if (d < naechster[c]) {
                    naechster[c] = d;
                    w.eckbereiche[c].ersatz = static_cast<int>(i);
                }
                continue;
            }
            // A band that holds the node comes before one that does not.
            const bool drin = d < e.abstand * (1 + 1e-9);
            // A node 0.4 from a corner with band 0.3 and 0.5 from one with band 0.6 goes to the
            // second.
            if ((drin && !innen) || (drin == innen && d < besterAbstand)) {
                beste = static_cast<int>(c);
                besterAbstand = d;
                innen = drin;
            }
        }
        if (nah) {
            w.eckeDesKnotens[i] = beste;
        }
    }
}
