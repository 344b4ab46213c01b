// Outlines for the tests of the extended values.
#pragma once

#include "ErweiterteWerte.h"

#include <cmath>
#include <numbers>
#include <vector>

inline std::vector<Punkt2> Rechteck(double b, double h, double y0 = 0, double z0 = 0)
{
    return {{y0, z0}, {y0 + b, z0}, {y0 + b, z0 + h}, {y0, z0 + h}};
}

// A regular polygon of n corners on the circle of radius r about (y0, z0).
inline std::vector<Punkt2> Vieleck(int n, double r, double y0 = 0, double z0 = 0)
{
    std::vector<Punkt2> p;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * std::numbers::pi * i / n;
        p.push_back({y0 + r * std::cos(t), z0 + r * std::sin(t)});
    }
    return p;
}

// A box b x h with wall t, drawn as one outline through a slit from the outer to the inner edge
// at the middle of the bottom.
inline std::vector<Punkt2> HohlkastenMitSchlitz(double b, double h, double t)
{
    const double m = b / 2;
    return {{m, 0}, {b, 0}, {b, h},     {0, h},         {0, 0},     {m, 0},
            {m, t}, {t, t}, {t, h - t}, {b - t, h - t}, {b - t, t}, {m, t}};
}

inline std::vector<Punkt2> HohlquadratMitSchlitz(double a, double t)
{
    return HohlkastenMitSchlitz(a, a, t);
}

// A channel: web of height h on the left, flanges of width b to the right, wall t everywhere.
inline std::vector<Punkt2> UProfil(double b, double h, double t)
{
    return {{0, 0}, {b, 0}, {b, t}, {t, t}, {t, h - t}, {b, h - t}, {b, h}, {0, h}};
}

inline std::vector<Punkt2> Gedreht90(std::vector<Punkt2> p)
{
    for (Punkt2 &q : p)
        q = {-q.z, q.y};
    return p;
}
