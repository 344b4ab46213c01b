// The export: a project's outline as a DXF drawing of version R2000 or R12.
#pragma once

#include "Vorhandene.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct Projektzustand;

// R2000 (AC1015, the default: tables with handles, LWPOLYLINE) or R12 (AC1009, for old CAD
// programs: the outline as LINE entities, no OBJECTS).
enum class DxfVersion { R12, R2000 };

// The application name under which the export marks its own construction entities (the
// principal axes) with extended data, so that its import does not take them for outline lines.
inline constexpr const char *DxfEigeneAnwendung = "VILO";

struct DxfAusgabe {
    QString fehler;       // German message; nothing to write
    QStringList hinweise; // notes for the user (a unit DXF does not know, messages of Ausrunden)
    QByteArray daten;     // the drawing, read back by the import
};

// The drawing of the project: the outline (type "P" its points, type "A" its generated rounded
// outline) as closed polylines on layer „UMRISS“ (colour 7, white or black as the background
// asks), one per loop when slits join several; the centroid as a POINT and the principal axes as
// LINEs on layer „ACHSEN“, computed afresh and marked as the program's own; project and position
// as TEXT on layer „TEXT“ in code page ANSI_1252 (a character it lacks as \U+XXXX); $INSUNITS
// from the length unit. dxflib writes into a file in memory, which is read back with the import
// and compared with the loops before its bytes are handed on. Type "T" gives a message and no
// drawing.
// einheit (mm, cm or m), when given, is the drawing's unit: the coordinates are converted from
// the project's length unit (which must then be mm, cm or m).
DxfAusgabe DxfZeichnen(const Projektzustand &p, DxfVersion version = DxfVersion::R2000,
                       const QString &einheit = {});

struct DxfDateiOptionen {
    DxfVersion version = DxfVersion::R2000;
    Vorhandene vorhandene = Vorhandene::Ersetzen; // Behalten: only a new file is written
    QString einheit; // of the drawing: mm, cm or m; empty: the project's length unit
};

// DxfZeichnen, then the bytes written safely (a temporary file in the target's folder replaces
// the earlier file only when complete). An empty text on success, else the German message;
// *gabEsSchon (when given) tells that nothing was written because the name was taken.
QString DxfDateiSchreiben(const Projektzustand &p, const QString &pfad, QStringList &hinweise,
                          const DxfDateiOptionen &optionen = {}, bool *gabEsSchon = nullptr);
