// Small fixtures for the engine tests: project states with given corner points.
#pragma once

#include "Projektzustand.h"

#include <initializer_list>
#include <ostream>
#include <utility>

// Readable texts in the messages of failed expectations.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// A type "P" project with the given corner points and loads, principal axes on.
inline Projektzustand Polygon(std::initializer_list<std::pair<float, float>> punkte, float N = 0,
                              float My = 0, float Mz = 0)
{
    Projektzustand p;
    p.Typ = QStringLiteral("P");
    p.n = static_cast<qint16>(punkte.size());
    std::size_t i = 1;
    for (const auto &[y, z] : punkte) {
        p.y[i] = y;
        p.z[i] = z;
        ++i;
    }
    p.N = N;
    p.My = My;
    p.Mz = Mz;
    return p;
}

// A type "A" outline: corners as (r, alfa, l).
struct Ecke {
    float r;
    float alfa;
    float l;
};

inline Projektzustand Umriss(float beta0, float gamma, std::initializer_list<Ecke> ecken)
{
    Projektzustand p;
    p.Typ = QStringLiteral("A");
    p.beta[0] = beta0;
    p.gamma = gamma;
    p.Toleranz = 0.001f;
    p.nE = static_cast<qint16>(ecken.size());
    std::size_t k = 1;
    for (const Ecke &e : ecken) {
        p.r[k] = e.r;
        p.alfa[k] = e.alfa;
        p.l[k] = e.l;
        ++k;
    }
    return p;
}
