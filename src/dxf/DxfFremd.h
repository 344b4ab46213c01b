// Entities that could carry outline geometry but are not read (faces, solids, regions, meshes,
// 3D polylines): named in the notes, and refused where they touch or lie inside the outline.
#pragma once

#include "DxfKetten.h"
#include "DxfZeichnung.h"

#include <QByteArrayView>
#include <QString>
#include <vector>

// An entity dxflib does not read at all, known only by its type and layer.
struct DxfFremdeintrag {
    QString typ;
    QString ebene;
};

// Types whose geometry the import cannot read and whose place is therefore unknown (REGION,
// 3DSOLID, BODY, the SURFACE kinds, MESH, MLINE).
bool DxfFremdOhneOrt(QByteArrayView typ);

// Moves the entities of kind Fremd out of elemente into the result.
std::vector<DxfElement> DxfFremdeTrennen(std::vector<DxfElement> &elemente);

// "Nicht eingelesen: 2 3DFACE, 1 REGION …", or empty when there are none.
QString DxfFremdHinweis(const std::vector<DxfElement> &fremde);

// The refusal when one of them touches a loop, lies inside one or holds one, or has no known
// place; empty when all lie apart. eps as for SegmenteTreffen.
QString DxfFremdPruefen(const std::vector<DxfElement> &fremde,
                        const std::vector<DxfSchleife> &schleifen, double eps);
