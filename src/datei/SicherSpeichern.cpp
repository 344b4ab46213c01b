// Safe save through QSaveFile, checking every step ourselves: QSaveFile::commit() of Qt 6.4 can
// report success after a failed write and so replace a good file with an empty one.
#include "SicherSpeichern.h"

#include <QDir>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

QString Grund(const QFileDevice &datei, bool platzFehlt = false)
{
    if (platzFehlt) {
        return QStringLiteral(" (kein Platz auf dem Datenträger)");
    }
    switch (datei.error()) {
    case QFileDevice::ResourceError:
        return QStringLiteral(" (kein Platz auf dem Datenträger)");
    case QFileDevice::PermissionsError:
        return QStringLiteral(" (keine Berechtigung)");
    default:
        return {};
    }
}

// The data on the disk before the name changes hands: a full disk can show only here.
// Returns the error number, 0 on success.
int AufDenDatentraeger(QSaveFile &datei)
{
#ifdef Q_OS_UNIX
    return ::fsync(datei.handle()) == 0 ? 0 : errno;
#else
    (void)datei;
    return 0;
#endif
}

} // namespace

QString SicherSpeichern(const QString &pfad, const QByteArray &daten)
{
    const QString name = QDir::toNativeSeparators(pfad);
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        return QStringLiteral("Fehler beim Anlegen der Datei \"%1\"%2").arg(name, Grund(datei));
    }
    bool geschrieben = datei.write(daten) == daten.size() && datei.flush()
                       && datei.error() == QFileDevice::NoError;
    int fehlernummer = 0;
    if (geschrieben) {
        fehlernummer = AufDenDatentraeger(datei);
        geschrieben = fehlernummer == 0;
    }
    if (!geschrieben) {
        const QString grund = Grund(datei, fehlernummer == ENOSPC);
        datei.cancelWriting();
        datei.commit(); // removes the temporary file; the earlier file is not touched
        return QStringLiteral("Fehler beim Schreiben der Datei \"%1\"%2").arg(name, grund);
    }
    if (!datei.commit()) {
        return QStringLiteral("Fehler beim Schreiben der Datei \"%1\"%2").arg(name, Grund(datei));
    }
    return {};
}
