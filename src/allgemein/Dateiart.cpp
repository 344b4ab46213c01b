// What a name in the file system stands for, found out without opening it.
#include "Dateiart.h"

#include <QFile>

#include <sys/stat.h>

namespace {

// stat follows symbolic links; false when the name does not lead to anything.
bool Status(const QString &pfad, struct stat &info)
{
    // An empty name counts as nothing there, without calling stat.
    if (pfad.isEmpty()) {
        return false;
    }
    // QFile::encodeName gives the name in the local 8-bit file-name encoding that stat takes. Any
    // failure gives false: a missing name, a dangling link, or a folder that cannot be searched.
    return ::stat(QFile::encodeName(pfad).constData(), &info) == 0;
}

} // namespace

Dateiart ArtDerDatei(const QString &pfad)
{
    struct stat info {};
    if (!Status(pfad, info)) {
        return Dateiart::Fehlt;
    }
    // Each S_IS macro tests the file-type bits of st_mode. A type that none of them matches gives
    // Unbekannt.
    if (S_ISREG(info.st_mode)) {
        return Dateiart::Datei;
    }
    if (S_ISDIR(info.st_mode)) {
        return Dateiart::Verzeichnis;
    }
    if (S_ISFIFO(info.st_mode)) {
        return Dateiart::Pipe;
    }
    // Character and block devices both count as Geraet.
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
        return Dateiart::Geraet;
    }
    if (S_ISSOCK(info.st_mode)) {
        return Dateiart::Socket;
    }
    return Dateiart::Unbekannt;
}

QString ArtBeschreibung(Dateiart art)
{
    switch (art) {
    case Dateiart::Verzeichnis:
        return QStringLiteral("ein Verzeichnis, keine Datei");
    case Dateiart::Pipe:
        return QStringLiteral("keine reguläre Datei, sondern eine benannte Pipe (FIFO)");
    case Dateiart::Geraet:
        return QStringLiteral("keine reguläre Datei, sondern ein Gerät");
    case Dateiart::Socket:
        return QStringLiteral("keine reguläre Datei, sondern ein Socket");
    case Dateiart::Unbekannt:
        return QStringLiteral("keine reguläre Datei");
    // Fehlt and Datei leave the switch and give the empty text below.
    case Dateiart::Fehlt:
    case Dateiart::Datei:
        break;
    }
    return {};
}

bool DieselbeDatei(const QString &a, const QString &b)
{
    struct stat erste {};
    struct stat zweite {};
    // Device and inode are compared together because inode numbers repeat across devices. If a
    // cannot be found, b is never looked up.
    return Status(a, erste) && Status(b, zweite) && erste.st_dev == zweite.st_dev
           && erste.st_ino == zweite.st_ino;
}

