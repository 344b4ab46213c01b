// What the import takes from a DXF drawing: the outline entities of model space, per layer, in
// the drawing's own coordinates, with the drawing's unit.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

// A point of the drawing plane (x to the right, y upwards); in the project y and z.
struct DxfPunkt {
    double x = 0;
    double y = 0;
};

// A polyline vertex with the bulge of the segment that leaves it: tan(included angle / 4),
// positive for an anticlockwise arc, 0 for a straight segment.
struct DxfScheitel {
    double x = 0;
    double y = 0;
    double bulge = 0;
};

// One outline entity. Arcs run anticlockwise from winkel1 to winkel2 (degrees); an extrusion
// of (0, 0, -1) has already been applied (mirrored in x), so everything is in world coordinates.
struct DxfElement {
    enum class Art { Linie, Bogen, Kreis, Polylinie };
    Art art = Art::Linie;
    QString ebene;
    std::vector<DxfScheitel> scheitel; // Linie: 2 points; Polylinie: its vertices
    bool geschlossen = false;          // Polylinie: the last vertex joins the first
    DxfPunkt mitte;                    // Bogen, Kreis
    double radius = 0;
    double winkel1 = 0;
    double winkel2 = 0;
};

struct DxfZeichnung {
    int einheit = 0; // $INSUNITS: 0 none, 1 inch, 4 mm, 5 cm, 6 m, other codes as read
    std::vector<DxfElement> elemente;
    // Model-space entities of other kinds (text, dimensions, hatches, ...) by DXF type; 3D
    // polylines and meshes as "POLYLINE (3D)" and "POLYLINE (Netz)".
    QMap<QString, int> uebergangen;
    int papierbereich = 0; // entities of the paper space
    int gekuerzt = 0;      // over-long values (texts, comments) cut before reading
    QStringList ebenen;    // layers of the outline entities, in order of appearance
};
