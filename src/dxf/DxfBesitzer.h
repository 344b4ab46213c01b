// The owner handles that dxflib's writer leaves out of the OBJECTS section.
#pragma once

#include <QByteArray>

// The drawing with a group 330 after the handle of every object in OBJECTS: the dictionary that
// lists the object (group 350 or 360 there), 0 for the root dictionary. dxflib writes the objects
// without them, and readers then have to guess each object's owner. A drawing without an OBJECTS
// section (R12) comes back unchanged.
QByteArray DxfBesitzerEintragen(const QByteArray &daten);
