// The import of drawing bytes as the tests use it: read, then the outline, or the message of
// whichever step refused.
#pragma once

#include "DxfLesen.h"
#include "DxfUmriss.h"

#include <QByteArray>

inline DxfUmriss Einlesen(const QByteArray &daten, const DxfOptionen &optionen = {})
{
    QString fehler;
    const DxfZeichnung z = DxfLesen(daten, QStringLiteral("t.dxf"), fehler);
    if (!fehler.isEmpty()) {
        DxfUmriss u;
        u.fehler = fehler;
        return u;
    }
    return DxfUmrissBilden(z, optionen);
}
