// The entry limits of the loads: one physical limit, expressed in the project's units.
#pragma once

#include <QString>

// The largest magnitude a typed load may have: 1e7 kN for a force and 1e7 kNcm for a moment,
// converted into the project's units where the length (mm, cm, m) and the force (N, kN, MN) are
// known (N and mm: 1e10 N and 1e11 Nmm), and 1e7 for both where they are not. Always a power of
// ten, so the limit's number text is short and exact.
struct Lastgrenzen {
    float kraft = 1e7F;
    float moment = 1e7F;
};

Lastgrenzen LastgrenzenIn(const QString &einheitLaenge, const QString &einheitKraft);
