// File, drawing, outline, project: the import as the command line and the windows use it.
#include "DxfEinlesen.h"

#include "DxfLesen.h"
#include "Projektzustand.h"

#include <QFileInfo>

// Two steps can fail: reading the bytes, then parsing them. The first message goes into an
// otherwise empty outline; otherwise DxfUmrissBilden alone decides the result.
DxfUmriss DxfDateiEinlesen(const QString &pfad, const DxfOptionen &optionen)
{
    DxfUmriss umriss;
    QString fehler;
    const QByteArray daten = DxfDateiLesen(pfad, fehler);
    if (!fehler.isEmpty()) {
        umriss.fehler = fehler;
        return umriss;
    }
    const DxfZeichnung zeichnung = DxfLesen(daten, QFileInfo(pfad).fileName(), fehler);
    if (!fehler.isEmpty()) {
        umriss.fehler = fehler;
        return umriss;
    }
    return DxfUmrissBilden(zeichnung, optionen);
}

void DxfInsProjekt(Projektzustand &p, const DxfUmriss &umriss, const QString &einheit)
{
    p.Typ = QStringLiteral("P");
    p.EinheitLaenge = einheit;
    // The count is narrowed to qint16. The points fill indices 1 to n, and index 0 is left
    // untouched; the outline's x goes to p.y and its y to p.z.
    const auto n = static_cast<qint16>(umriss.punkte.size());
    for (qint16 i = 1; i <= n; ++i) {
        const DxfPunkt &punkt = umriss.punkte[static_cast<std::size_t>(i - 1)];
        p.y[static_cast<std::size_t>(i)] = static_cast<float>(punkt.x);
        p.z[static_cast<std::size_t>(i)] = static_cast<float>(punkt.y);
    }
    p.n = n;
    // Clearing these keeps results of the earlier outline from being shown as current.
    p.Ergebnisse = 0;
    p.Berechnet = false;
}

QString DxfProjekteinheit(const QString &einheitLaenge)
{
    const QString einheit = einheitLaenge.trimmed();
    // The value is trimmed first, so " m " gives "m". Any other text, such as "Zoll" or an empty
    // string, gives cm.
    if (einheit == u"mm" || einheit == u"cm" || einheit == u"m") {
        return einheit;
    }
    return QStringLiteral("cm");
}
