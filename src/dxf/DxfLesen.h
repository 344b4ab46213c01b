// Reads a DXF drawing through dxflib into the outline entities of its model space.
#pragma once

#include "DxfZeichnung.h"

#include <QByteArrayView>
#include <QString>

// The drawing in the bytes, after the checks of DxfVorpruefen (dxflib reads its cleaned copy when
// there is one); layer names decoded by DxfTextLesen. On failure fehler holds the German message
// (naming name) and the drawing is empty: also for a coordinate beyond the range of numbers and a
// negative radius. Never throws.
DxfZeichnung DxfLesen(QByteArrayView daten, const QString &name, QString &fehler);

// The bytes of a drawing file: only a regular file no larger than DxfHoechstGroesse. On failure
// fehler holds the German message.
QByteArray DxfDateiLesen(const QString &pfad, QString &fehler);
