// The extended section values of a polygon outline: plastic moduli, St. Venant torsion, warping
// and shear centre. A plain function of an outline in double precision; it knows neither the
// project state's single precision nor the windows.
#pragma once

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

struct Projektzustand;

// A point of the section plane in the input coordinates (y to the right, z upwards).
struct Punkt2 {
    double y = 0;
    double z = 0;
};

// The finite-element mesh the torsion values were computed on: six-node triangles (corners 0..2
// anticlockwise, then the mid-side nodes of edges 0-1, 1-2, 2-0), node coordinates in the input
// system.
struct Dreiecksnetz {
    std::vector<Punkt2> knoten;
    std::vector<std::array<int, 6>> dreiecke;
};

// Limits of the work; the defaults are the program's.
struct ErweiterteOptionen {
    double zielFehler = 0.001; // relative change of It between refinements that stops them
    // Relative change of Wt, Iw and the stress maxima that stops them as well; stresses and Iw
    // settle more slowly than It.
    double zielFehlerSpannung = 0.005;
    // Triangles of the finest mesh; with it the refinement steps of one mesh are capped. There is
    // no cap of time: the values do not depend on the machine or its load.
    int hoechstElemente = 200000;
    double nu = 0.3; // Poisson's ratio of the shear functions, 0 <= nu < 0.5
};

// A corner whose neighbourhood is left out of tau_max: a sharp re-entrant corner, where the shear
// stress grows without bound as the mesh refines, or a point of a stepped arc (a weak, artificial
// singularity of the facets).
struct Eckbereich {
    Punkt2 ort;
    double abstand = 0; // nodes closer than this are left out
    bool scharf = true; // false: a point of a rounded corner
    // The node outside every band nearest to the corner: its shear stress stands in for the
    // singular ones in sigmaV; -1 when there is none.
    int ersatz = -1;
};

struct ErweiterteWerte {
    // false: no values; meldung says why (type "T", a crossing outline, too few points ...).
    bool gueltig = false;
    // German note or message for the user; may be set also when gueltig (e.g. separate parts,
    // a capped refinement).
    QString meldung;

    // Elastic values of the outline in double precision, for the shape factors and the picture.
    double A = 0;
    double ys = 0; // centroid
    double zs = 0;
    double phi = 0; // angle of principal axis 1 (larger second moment) from the y axis towards
                    // the z axis, degrees
    double I1 = 0;  // principal second moments about the centroid: I1 about axis 1, I2 about
    double I2 = 0;  // the axis normal to it

    // Plastic values, exact for the polygon.
    double Wply = 0;
    double zpl = 0; // plastic neutral axis for bending about y: the line z = zpl
    double Wplz = 0;
    double ypl = 0; // the line y = ypl
    // Separate parts with a free band between them: every line in the band halves the area, so
    // the neutral axis is not unique; zpl (ypl) is the band's middle, these are its edges.
    std::optional<std::array<double, 2>> zplStreifen;
    std::optional<std::array<double, 2>> yplStreifen;
    double Wpl1 = 0;
    double Wpl2 = 0;
    double alphaply = 0; // Wply / min(Wy,oben, Wy,unten)
    double alphaplz = 0;

    // St. Venant torsion.
    double It = 0;
    double Wt = 0;           // tau_max = Mt / Wt
    Punkt2 tauMaxOrt;        // where tau_max occurs
    double eckenAbstand = 0; // stresses within this distance of a sharp re-entrant corner are
                             // left out of tau_max
    // Warping; not defined for an outline of separate parts.
    std::optional<double> Iw;
    std::optional<double> yM; // shear centre
    std::optional<double> zM;

    // Shear forces through the shear centre (the St. Venant flexure problem with Poisson's ratio
    // nu): given only when schub is true, not for an outline of separate parts (then
    // schubHinweis, also part of meldung, says so).
    bool schub = false;
    double nu = 0.3;
    double Ay = 0; // shear areas by the energy: the shear energy of V is V^2 / (2 G A)
    double Az = 0;
    QString schubHinweis;

    // false: no mesh could be made within the caps (meldung names the cap); then It, Wt,
    // tauMaxOrt, Iw, the shear centre, fehler, elemente, netz and tau are not given, while the
    // plastic values, which need no mesh, are.
    bool torsion = false;
    double fehler = 0;       // estimated relative error of It (0.0005 for 0.05 %)
    bool geschaetzt = false; // fehler compares two meshes; false: only one mesh was made
    // Estimated relative errors of Wt, Iw and tau_max, each the change of the value between the
    // last two meshes (0.005 for 0.5 %); fehlerTau is the largest of those of the unit torque
    // and the unit shear forces (a load case's own: SpannungsfehlerSchaetzen). fehlerIw is given
    // with Iw when geschaetzt. fehlerWt and fehlerTau are estimates only when spannungenGeschaetzt:
    // the finer of the two meshes split the outline's edge at the stress peak; a mesh no finer
    // there changes a stress by nothing and would claim an error of zero.
    double fehlerWt = 0;
    std::optional<double> fehlerIw;
    double fehlerTau = 0;
    bool spannungenGeschaetzt = false;
    int elemente = 0;      // triangles of the final mesh
    bool begrenzt = false; // a cap, or a failing finer mesh, stopped the refinement
    // The stage at which a library failed hard (a floating-point signal), in German, e.g.
    // "bei der Vernetzung"; empty otherwise. The values that stage gives are missing, meldung
    // says so, and the command line ends with status 1.
    QString abbruch;

    // For the picture: the loops of the cleaned outline (outer boundaries anticlockwise, holes
    // clockwise, slits removed), the final mesh and the magnitude of the torsion shear stress of
    // a unit torque at each of its nodes.
    std::vector<std::vector<Punkt2>> umrisse;
    Dreiecksnetz netz;
    std::vector<double> tau;
    // The shear stresses (tau_xy, tau_xz) at each node of netz, in the input units, of a unit
    // torque and, when schub, of the unit shear forces Vy = 1 and Vz = 1 (empty otherwise).
    std::vector<std::array<double, 2>> tauMt;
    std::vector<std::array<double, 2>> tauVy;
    std::vector<std::array<double, 2>> tauVz;
    // Nodes left out of the stress maxima: within eckenAbstand of a sharp re-entrant corner or
    // close to the point of a rounded one.
    std::vector<char> eckennah;
    // The corners behind eckennah, and for each node the index of its corner there (-1 for a
    // node away from all of them).
    std::vector<Eckbereich> eckbereiche;
    std::vector<int> eckeDesKnotens;
    // The mesh before the final one with the same fields (netz, tau, tauMt, tauVy, tauVz,
    // eckennah, eckbereiche, eckeDesKnotens, umrisse and the elastic values the node stresses
    // need), for the error estimates of the stresses of a load case (SpannungsfehlerSchaetzen);
    // empty when only one mesh was made.
    std::shared_ptr<const ErweiterteWerte> vorigesNetz;
};

// The extended values of the closed polygon through the given points (the closing edge back to
// the first point is implied; a repeated first point at the end is dropped). Never throws; bad
// outlines give gueltig == false with a German message.
ErweiterteWerte ErweiterteWerteBerechnen(const std::vector<Punkt2> &umriss,
                                         const ErweiterteOptionen &optionen = {});

// The outline the polygon calculation uses: type "P" its corner points y(1..n), z(1..n); type "A"
// the generated rounded outline, computed on a copy (the project is not changed). Empty for type
// "T" or when the rounded outline cannot be generated; then *meldung (if given) says why in
// German.
std::vector<Punkt2> UmrissDesProjekts(const Projektzustand &p, QString *meldung = nullptr);

// The extended values of the project's outline (UmrissDesProjekts), computed now; for type "T" or
// an outline that cannot be built, gueltig is false and meldung says why.
ErweiterteWerte ErweiterteWerteDesProjekts(const Projektzustand &p,
                                           const ErweiterteOptionen &optionen = {});
