// The one door to CGAL: exact crossing tests of outline edges and the constrained Delaunay mesh
// of the region they bound. Plain types in and out, so only CgalNetz.cpp includes CGAL.
#pragma once

#include "ErweiterteWerte.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

// A directed edge between two points of an outline, with the number of the input edge it came
// from (0-based: edge i runs from input point i to point i+1).
struct Umrisskante {
    int a = 0;
    int b = 0;
    int herkunft = 0;
};

// The first pair of edges (indices into kanten) that cross, touch in the interior of one or
// overlap; edges meeting only at a common end point do not count. Decided with exact predicates.
std::optional<std::pair<int, int>> KreuzendeKanten(const std::vector<Punkt2> &punkte,
                                                   const std::vector<Umrisskante> &kanten);

struct Netzauftrag {
    double groesse = 1; // longest edge of a triangle
    // Shape bound: the square of the sine of the smallest angle the refinement aims for (0.125:
    // about 20.7 degrees). Smaller for outlines with sharper corners, which no triangle can beat.
    double formschranke = 0.125;
    int hoechstDreiecke = 0; // stop refining beyond this many triangles
    // Stop after this many refinement steps (points tried, whether inserted or refused): a
    // cap of work, so that the same outline gives the same mesh on every machine.
    long hoechstSchritte = 0;
};

// Three-node triangles, corners anticlockwise.
struct Dreiecke3 {
    std::vector<Punkt2> knoten;
    std::vector<std::array<int, 3>> dreiecke;
    bool begrenzt = false;         // the element count or the step count stopped the refinement
    bool schritteErreicht = false; // it was the step count
    bool mehrfach = false; // some region lies left of the edges more than once or right of them
    // The mesher threw, or would have had to place a point at infinity (corners collinear to
    // rounding), or the regions could not be told apart.
    bool fehlgeschlagen = false;
    bool signal = false; // failed by a floating-point signal in the mesher (fehlgeschlagen too)
};

// Meshes the region left of the directed, non-crossing edges (winding number one). Regions of
// winding number zero are holes; any other winding number sets mehrfach and gives no mesh. A
// floating-point signal inside the mesher gives no mesh either (signal), never the end of the
// program.
Dreiecke3 Vernetzen(const std::vector<Punkt2> &punkte, const std::vector<Umrisskante> &kanten,
                    const Netzauftrag &auftrag);
