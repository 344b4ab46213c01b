// The program folder's section pictures and the start folder of the file dialogs.
#include "Programmordner.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The data folder of an installed program, relative to its bin/ folder.
const QString Datenordner = QStringLiteral("../share/vilo");
// The handbook's folder beside the executable, and of an installed program.
const QString Handbuchordner = QStringLiteral("handbuch");
const QString InstallierterHandbuchordner = QStringLiteral("../share/doc/vilo/handbuch");
const QString Handbuchdatei = QStringLiteral("handbuch.html");

bool LesbareDatei(const QString &pfad)
{
    const QFileInfo info(pfad);
    return info.isFile() && info.isReadable();
}

} // namespace

QString Bildpfad(const QString &dateiname, const QString &programmverzeichnis)
{
    // An empty folder would make the search relative to the current folder.
    if (programmverzeichnis.isEmpty() || dateiname.isEmpty()) {
        return {};
    }
    const QDir programm(programmverzeichnis);
    QString daneben = programm.filePath(dateiname);
    if (LesbareDatei(daneben)) {
        return daneben;
    }
    QString installiert =
        QDir::cleanPath(programm.filePath(Datenordner + QLatin1Char('/') + dateiname));
    if (LesbareDatei(installiert)) {
        return installiert;
    }
    return {};
}

QString Handbuchpfad(const QString &programmverzeichnis)
{
    if (programmverzeichnis.isEmpty()) {
        return {};
    }
    const QDir programm(programmverzeichnis);
    for (const QString &ordner : {Handbuchordner, InstallierterHandbuchordner}) {
        QString pfad =
            QDir::cleanPath(programm.filePath(ordner + QLatin1Char('/') + Handbuchdatei));
        if (LesbareDatei(pfad)) {
            return pfad;
        }
    }
    return {};
}

QString Startverzeichnis(const QString &programmverzeichnis)
{
    if (programmverzeichnis.isEmpty()) {
        return QDir::homePath();
    }
    const QFileInfo ordner(programmverzeichnis);
    const bool installiert = QFileInfo(QDir(programmverzeichnis).filePath(Datenordner)).isDir();
    if (!ordner.isDir() || !ordner.isWritable() || installiert) {
        return QDir::homePath();
    }
    return programmverzeichnis;
}
