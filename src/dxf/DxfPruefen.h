// The checks a DXF drawing passes before dxflib reads it: dxflib itself accepts a truncated file
// or plain text without complaint and allocates from counts it finds in the file.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <vector>

#include "DxfFremd.h"

// The largest drawing the import reads.
inline constexpr qsizetype DxfHoechstGroesse = 64 * 1024 * 1024;
// The largest count of vertices, knots or edges one entity may announce.
inline constexpr long DxfHoechstAnzahl = 100000;

struct DxfVorpruefung {
    QString fehler;    // empty: dxflib may read the bytes; else a German message naming name
    int ignoriert = 0; // model-space entities of kinds the import does not use
    std::vector<DxfFremdeintrag> fremd; // model-space entities whose geometry dxflib cannot read
};

// Checks the bytes of a drawing as a text DXF: not binary, not larger than DxfHoechstGroesse,
// made of group code and value lines, starting with a section and ending with its EOF marker,
// numbers where the group code wants them and announced counts that fit into the file. Counts the
// model-space entities of kinds the import does not read, and lists those that could carry outline
// geometry (DxfFremdOhneOrt) with their layers.
DxfVorpruefung DxfVorpruefen(QByteArrayView daten, const QString &name);
