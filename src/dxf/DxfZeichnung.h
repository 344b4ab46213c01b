// What the import takes from a DXF drawing: the outline entities of model space, per layer, in
// the drawing's own coordinates, with the drawing's unit.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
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
    double z = 0; // lines, splines' control points, unread faces: the point's own z
};

// x' = a x + b y + c, y' = d x + e y + f: where the points of an entity go in world coordinates.
using DxfAbbildung = std::array<double, 6>;
inline constexpr DxfAbbildung DxfIdentitaet{1, 0, 0, 0, 1, 0};

// Three rows (a b c t) of an affine map of space: where a point (x, y, z) of an entity, x and y
// after its abbildung, lies in world coordinates.
using DxfRaum = std::array<double, 12>;
inline constexpr DxfRaum DxfRaumIdentitaet{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

// One outline entity. Arcs run anticlockwise from winkel1 to winkel2 (degrees); an extrusion
// of (0, 0, -1) has already been applied (mirrored in x) to lines, arcs, circles and polylines.
// Ellipses, splines and hatch boundaries keep their own coordinates: their points go through
// abbildung (an extrusion, a block insert), as do those of every entity that came from a block.
struct DxfElement {
    // Fremd: an entity that could carry outline geometry but is not read (3DFACE, SOLID, ...);
    // typ names it, scheitel holds the points known of it (none when its place is unknown).
    enum class Art { Linie, Bogen, Kreis, Polylinie, Ellipse, Spline, Fremd };
    Art art = Art::Linie;
    QString ebene;
    std::vector<DxfScheitel> scheitel; // Linie: 2 points; Polylinie: vertices; Spline: control
                                       // points (bulge: their weight)
    bool geschlossen = false;          // Polylinie, Spline: the last vertex joins the first
    DxfPunkt mitte;                    // Bogen, Kreis, Ellipse
    double radius = 0;
    double winkel1 = 0; // Ellipse: the parameters in degrees, anticlockwise
    double winkel2 = 0;
    DxfPunkt achse;                   // Ellipse: the end of the major axis relative to mitte
    double verhaeltnis = 1;           // Ellipse: minor to major axis
    int grad = 3;                     // Spline
    std::vector<double> knoten;       // Spline: empty for a uniform clamped vector
    std::vector<DxfPunkt> passpunkte; // Spline without control points: the points it runs through
    bool schraffur = false; // a boundary of a HATCH, used only where nothing else is drawn
    QString typ;            // Fremd: the DXF type
    DxfAbbildung abbildung = DxfIdentitaet;
    // In space: the z of the entity's own plane (arcs, circles, polylines, ellipses; added to
    // the points' own z), and the map into world coordinates (an extrusion other than (0, 0, 1)
    // or (0, 0, -1), a block inserted out of the XY plane).
    double hoehe = 0;
    DxfRaum raum = DxfRaumIdentitaet;
};

struct DxfZeichnung {
    int einheit = 0;  // $INSUNITS: 0 none, 1 inch, 4 mm, 5 cm, 6 m, other codes as read
    int messung = -1; // $MEASUREMENT: 0 inch, 1 metric, -1 not given
    std::vector<DxfElement> elemente;
    // Model-space entities of other kinds (text, dimensions, hatches, ...) by DXF type; 3D
    // polylines and meshes as "POLYLINE (3D)" and "POLYLINE (Netz)".
    QMap<QString, int> uebergangen;
    int papierbereich = 0;               // entities of the paper space
    int gekuerzt = 0;                    // over-long values (texts, comments) cut before reading
    QStringList ebenen;                  // layers of the outline entities, in order of appearance
    QMap<QString, double> strichbreiten; // the largest width of polylines drawn wide, by layer
};
