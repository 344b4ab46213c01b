// The import of drawing bytes as the tests use it: read, then the outline, or the message of
// whichever step refused.
#pragma once

#include "DxfLesen.h"
#include "DxfUmriss.h"

#include <QByteArray>

inline DxfUmriss EinlesenWieGegeben(const QByteArray &daten, const DxfOptionen &optionen = {})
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

// The tests' drawings without a unit are drawn in the project's unit, as if the user had said
// so (the import would take mm otherwise).
inline DxfUmriss Einlesen(const QByteArray &daten, const DxfOptionen &optionen = {})
{
    DxfOptionen o = optionen;
    if (!o.annahmeGewaehlt) {
        o.annahme = o.einheit == u"mm" ? 4 : (o.einheit == u"m" ? 6 : 5);
        o.annahmeGewaehlt = true;
    }
    return EinlesenWieGegeben(daten, o);
}
