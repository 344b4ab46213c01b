// The arbitrary axis algorithm and the maps of space.
#include "DxfRaum.h"

#include "DxfKurven.h"

#include <cmath>

namespace {

DxfVektor Kreuz(const DxfVektor &a, const DxfVektor &b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

DxfVektor Einheit(const DxfVektor &a)
{
    const double l = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    return {a[0] / l, a[1] / l, a[2] / l};
}

} // namespace

bool DxfNachOben(const DxfVektor &n)
{
    // Flat within a relative 1e-12, so (1e-14, 0, 2) counts as up, while a zero or negative z
    // never does.
    return n[2] > 0 && std::hypot(n[0], n[1]) <= 1e-12 * n[2];
}

bool DxfNachUnten(const DxfVektor &n)
{
    return n[2] < 0 && std::hypot(n[0], n[1]) <= -1e-12 * n[2];
}

DxfRaum DxfOcs(const DxfVektor &normale)
{
    const DxfVektor n = Einheit(normale);
    // Near the z axis the x axis comes from the world's y axis, elsewhere from its z axis.
    const DxfVektor ax =
        Einheit(std::abs(n[0]) < 1.0 / 64 && std::abs(n[1]) < 1.0 / 64 ? Kreuz({0, 1, 0}, n)
                                                                       : Kreuz({0, 0, 1}, n));
    // With n = (0, 0, 1) this gives the identity; with n = (0, 0, -1) it gives ax = (-1, 0, 0) and
    // ay = (0, 1, 0), which mirrors x.
    const DxfVektor ay = Einheit(Kreuz(n, ax));
    // The layout is row-major 3×4, with each row holding the x, y and z factors and then the
    // shift, so the axes stand in columns.
    return {ax[0], ay[0], n[0], 0, ax[1], ay[1], n[1], 0, ax[2], ay[2], n[2], 0};
}

DxfRaum DxfRaumNacheinander(const DxfRaum &a, const DxfRaum &b)
{
    DxfRaum r{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            // The shift column is b's shift plus b's linear part applied to a's shift; every other
            // entry is b times a.
            double s = j == 3 ? b[4 * i + 3] : 0.0;
            for (int k = 0; k < 3; ++k) {
                s += b[4 * i + k] * a[4 * k + j];
            }
            r[4 * i + j] = s;
        }
    }
    return r;
}

DxfRaum DxfRaumAus(const DxfAbbildung &a)
{
    return {a[0], a[1], 0, a[2], a[3], a[4], 0, a[5], 0, 0, 1, 0};
}

bool DxfNurHoehe(const DxfRaum &r)
{
    return r[0] == 1 && r[1] == 0 && r[2] == 0 && r[3] == 0 && r[4] == 0 && r[5] == 1 && r[6] == 0
           && r[7] == 0 && r[8] == 0 && r[9] == 0;
}

DxfVektor DxfImRaum(const DxfRaum &r, double x, double y, double z)
{
    return {r[0] * x + r[1] * y + r[2] * z + r[3], r[4] * x + r[5] * y + r[6] * z + r[7],
            r[8] * x + r[9] * y + r[10] * z + r[11]};
}

void DxfEinsetzen(DxfAbbildung &abbildung, DxfRaum &raum, const DxfAbbildung &m,
                  const DxfRaum &aussen)
{
    // A map that changes only z commutes with the plane map m, so m can join abbildung while raum
    // takes aussen directly.
    if (DxfNurHoehe(raum)) {
        abbildung = DxfNacheinander(abbildung, m);
        raum = DxfRaumNacheinander(raum, aussen);
        return;
    }
    // The order is abbildung, then raum, then m, then aussen; abbildung becomes the identity
    // because it is now inside raum.
    raum = DxfRaumNacheinander(DxfRaumNacheinander(DxfRaumAus(abbildung), raum),
                               DxfRaumNacheinander(DxfRaumAus(m), aussen));
    abbildung = DxfIdentitaet;
}
