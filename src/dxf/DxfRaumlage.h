// Drawings in any plane of space: the plane the chosen entities share, their points in that
// plane's own coordinates, and the precision of the drawing's numbers.
#pragma once

#include "DxfZeichnung.h"

#include <QString>
#include <vector>

struct DxfLage {
    QString fehler;  // German: not in one plane, naming the first entity out of it and the plane
    QString hinweis; // German: the plane, when it is not the XY plane
    double toleranz = 1e-6; // the joining tolerance relative to the extent (DxfFugtoleranz)
};

// Finds the plane of the entities (within the joining tolerance of the drawing's numbers and
// their extent in space) and puts their
// coordinates into it: the XY plane keeps them as they are, YZ gives (Y, Z), XZ gives (X, Z),
// another plane the axes of its entity coordinate system. fremde (faces and the like) go along
// without counting for the plane. Arcs and circles whose own plane is not the drawing's are
// refused. einheit names the drawing's unit in messages.
DxfLage DxfInEbeneLegen(std::vector<DxfElement> &elemente, std::vector<DxfElement> &fremde,
                        double gamma, const QString &einheit);

// The joining tolerance relative to the extent weite that the drawing's numbers allow: twice the
// step of their last written digit (of the largest number, at the most significant digits any
// number has, at least six), at least 1e-6 and at most 1e-4.
double DxfFugtoleranz(const std::vector<DxfElement> &elemente, double weite);
