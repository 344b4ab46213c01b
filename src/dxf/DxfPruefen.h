// The checks a DXF drawing passes before dxflib reads it: dxflib itself accepts a truncated file
// or plain text without complaint, allocates from counts it finds in the file and loops forever
// on a line longer than its line buffer.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>
#include <vector>

#include "DxfFremd.h"

// The largest drawing the import reads.
inline constexpr qsizetype DxfHoechstGroesse = 64 * 1024 * 1024;
// The largest count of vertices, knots or edges one entity may announce.
inline constexpr long DxfHoechstAnzahl = 100000;
// The longest value (in bytes) dxflib is given, and the longest line with a carriage return;
// dxflib's line buffer holds 1023 bytes.
inline constexpr qsizetype DxfHoechstWert = 1000;
inline constexpr qsizetype DxfHoechstZeile = DxfHoechstWert + 1;

struct DxfVorpruefung {
    QString fehler;       // empty: dxflib may read the bytes; else a German message naming name
    QByteArray bereinigt; // not empty: the bytes dxflib reads instead of the drawing's own
    int gekuerzt = 0;     // over-long values (texts, comments, names) cut or left out
    QMap<QString, int> uebergangen;     // model-space entities the import does not use, by DXF type
    int papierbereich = 0;              // entities of the paper space
    QByteArray version;                 // $ACADVER, e.g. "AC1015"
    QByteArray codepage;                // $DWGCODEPAGE, e.g. "ANSI_1252"
    std::vector<DxfFremdeintrag> fremd; // model-space entities whose geometry dxflib cannot read
    // The largest line width of the polylines (groups 43, 40, 41) of model space, by layer.
    QMap<QString, double> strichbreiten;
};

// Checks the bytes of a drawing as a text DXF: not binary, not larger than DxfHoechstGroesse,
// made of group code and value lines, starting with a section and ending with its EOF marker,
// numbers where the group code wants them and announced counts that fit into the file. Counts the
// model-space entities the import does not read by type, and lists those that could carry outline
// geometry (DxfFremdOhneOrt) with their layers.
//
// A copy in bereinigt is made when dxflib could not read the bytes as they are: without a UTF-8
// byte-order mark, and with every line within DxfHoechstZeile (padded numbers trimmed, over-long
// numbers rewritten, texts cut to DxfHoechstWert bytes at a character, comments left out). A line
// whose value the outline depends on (the layer of an entity with geometry, a block's name) cannot
// be cut: then fehler names the line.
DxfVorpruefung DxfVorpruefen(QByteArrayView daten, const QString &name);
