// The whole import of a drawing file into a project of type "P".
#pragma once

#include "DxfUmriss.h"
#include "DxfZeichnung.h"

#include <QString>

struct Projektzustand;

// Reads the drawing file and builds its outline; ok false with the German message when the file
// cannot be read or holds no usable outline.
DxfUmriss DxfDateiEinlesen(const QString &pfad, const DxfOptionen &optionen);

// The project becomes type "P" with the outline as its corner points and the unit as its length
// unit; the header texts, the force unit and the loads stay, results of an earlier calculation
// are no longer marked current. Needs an outline of at most 199 points.
void DxfInsProjekt(Projektzustand &p, const DxfUmriss &umriss, const QString &einheit);

// The length unit a drawing is read in for a project: its own when mm, cm or m, else cm.
QString DxfProjekteinheit(const QString &einheitLaenge);
