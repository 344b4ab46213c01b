// The fully plastic surface of a polygon section: every straight neutral line, with +1 on one side
// and -1 on the other, gives a point of it; its support function and its gauge.
#pragma once

#include "ErweiterteWerte.h"

#include <array>
#include <vector>

using Vektor3 = std::array<double, 3>;

// Works in normed coordinates: the resultants (N, My, Mz) at fy = 1 divided by A, Wply and Wplz,
// so that the surface spans about -1 .. 1 in every direction.
class PlastischeFlaeche {
  public:
    // schleifen: the cleaned loops about the elastic centroid; A, Wply, Wplz greater than 0.
    PlastischeFlaeche(std::vector<std::vector<Punkt2>> schleifen, double A, double Wply,
                      double Wplz);

    // The stress is +1 where v . (1/A, -z/Wply, y/Wplz) > 0: the point of the surface at which v
    // is an outer normal, normed.
    Vektor3 Stuetzpunkt(const Vektor3 &v) const;

    // The neutral line of normal v: the unit normal (ny, nz) towards the +1 side and the line's
    // distance c from the centroid (+1 where ny y + nz z > c); false when v has no moment part
    // (the whole section at one sign).
    bool Linie(const Vektor3 &v, double &ny, double &nz, double &c) const;

    // The gauge of the direction d about the inner point mitte: the factor g for which
    // mitte + d / g lies on the surface. normale: a start for the search (zero: none), on return
    // the outer normal found there.
    double Eichmass(const Vektor3 &d, const Vektor3 &mitte, Vektor3 &normale) const;

  private:
    std::vector<std::vector<Punkt2>> schleifen_;
    double A_;
    double Wply_;
    double Wplz_;
};

#include "Tragfaehigkeit.h"

#include <QString>
#include <optional>
#include <utility>

// An outline made ready for the surface: cleaned and scaled to coordinates of order one as for
// the extended values, with the normed and the physical resultants.
struct PlastischesModell {
    explicit PlastischesModell(PlastischeFlaeche f) : flaeche(std::move(f)) {}

    PlastischeFlaeche flaeche;
    double L = 1; // input = (y0, z0) + L scaled
    double y0 = 0;
    double z0 = 0;
    double fy = 0;
    double A = 0; // physical: area, elastic centroid, fully plastic resultants
    double ys = 0;
    double zs = 0;
    double Npl = 0;
    double Mply = 0;
    double Mplz = 0;
    double Iy = 0; // second moments about the centroid, physical
    double Iz = 0;
    double Iyz = 0;
    std::vector<Punkt2> ecken; // the corners of the loops, physical, about the centroid

    Vektor3 Normiert(const Schnittkraefte &s) const
    {
        return {s.N / Npl, s.My / Mply, s.Mz / Mplz};
    }
    Schnittkraefte Physikalisch(const Vektor3 &x) const
    {
        return {x[0] * Npl, x[1] * Mply, x[2] * Mplz};
    }
};

// The model of the closed polygon through the points with the yield strength fy (checked);
// nullopt with a German meldung when there is none.
std::optional<PlastischesModell> ModellBilden(const std::vector<Punkt2> &umriss, double fy,
                                              QString &meldung);
