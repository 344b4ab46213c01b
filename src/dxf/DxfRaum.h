// Points in space: the entity coordinate systems of DXF (the arbitrary axis algorithm), block
// inserts out of the XY plane, and the affine maps between them.
#pragma once

#include "DxfZeichnung.h"

#include <array>

using DxfVektor = std::array<double, 3>;

// The entity coordinate system of an extrusion direction (any length but zero): its x and y
// axes and the normal as the columns of the map, no shift.
DxfRaum DxfOcs(const DxfVektor &normale);

// Whether an extrusion direction is (0, 0, 1) or (0, 0, -1): the entity lies parallel to XY.
bool DxfNachOben(const DxfVektor &normale);
bool DxfNachUnten(const DxfVektor &normale);

// The map b after a: first a, then b.
DxfRaum DxfRaumNacheinander(const DxfRaum &a, const DxfRaum &b);

// The plane map as a map of space that keeps z.
DxfRaum DxfRaumAus(const DxfAbbildung &a);

// Whether the map keeps x and y as they are and changes z alone (z' = c z + t).
bool DxfNurHoehe(const DxfRaum &r);

DxfVektor DxfImRaum(const DxfRaum &r, double x, double y, double z);

// An entity placed by an insert whose cells go through m in the plane and then through raum:
// while the entity's own map keeps x and y, the plane maps are joined and its points stay exact;
// else everything goes into its map of space.
void DxfEinsetzen(DxfAbbildung &abbildung, DxfRaum &raum, const DxfAbbildung &m,
                  const DxfRaum &aussen);
