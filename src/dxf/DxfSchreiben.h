// The export: a project's outline as a DXF drawing of version R2000.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct Projektzustand;

struct DxfAusgabe {
    QString fehler;       // German message; nothing to write
    QStringList hinweise; // notes for the user (a unit DXF does not know, messages of Ausrunden)
    QByteArray daten;     // the drawing, read back by the import
};

// The drawing of the project: the outline (type "P" its points, type "A" its generated rounded
// outline) as closed LWPOLYLINEs on layer „UMRISS“, one per loop when slits join several; the
// centroid as a POINT and the principal axes as LINEs on layer „ACHSEN“, computed afresh; project
// and position as TEXT on layer „TEXT“ (code page ANSI_1252); $INSUNITS from the length unit.
// dxflib writes into a temporary file, which is read back with the import and compared with the
// loops before its bytes are handed on. Type "T" gives a message and no drawing.
DxfAusgabe DxfZeichnen(const Projektzustand &p);

// DxfZeichnen, then the bytes written safely (a temporary file in the target's folder replaces
// the earlier file only when complete). An empty text on success, else the German message.
QString DxfDateiSchreiben(const Projektzustand &p, const QString &pfad, QStringList &hinweise);
