// Safe save through QSaveFile, checking every step ourselves: QSaveFile::commit() of Qt 6.4 can
// report success after a failed write and so replace a good file with an empty one.
#include "SicherSpeichern.h"

#include <QDir>
#include <QSaveFile>

namespace {

QString Grund(const QFileDevice &datei)
{
    switch (datei.error()) {
    case QFileDevice::ResourceError:
        return QStringLiteral(" (kein Platz auf dem Datenträger)");
    case QFileDevice::PermissionsError:
        return QStringLiteral(" (keine Berechtigung)");
    default:
        return {};
    }
}

} // namespace

QString SicherSpeichern(const QString &pfad, const QByteArray &daten)
{
    const QString name = QDir::toNativeSeparators(pfad);
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        return QStringLiteral("Fehler beim Anlegen der Datei \"%1\"%2").arg(name, Grund(datei));
    }
    const bool geschrieben = datei.write(daten) == daten.size() && datei.flush()
                             && datei.error() == QFileDevice::NoError;
    if (!geschrieben) {
        const QString grund = Grund(datei);
        datei.cancelWriting();
        datei.commit(); // removes the temporary file; the earlier file is not touched
        return QStringLiteral("Fehler beim Schreiben der Datei \"%1\"%2").arg(name, grund);
    }
    if (!datei.commit()) {
        return QStringLiteral("Fehler beim Schreiben der Datei \"%1\"%2").arg(name, Grund(datei));
    }
    return {};
}
