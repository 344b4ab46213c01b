// The folders of the file dialogs in the user's settings.
#include "Ordnergedaechtnis.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Keine, and any value outside the enum, reach the final return and give an empty key. Ordner and
// Merken both treat an empty key as "nothing to remember".
QString Schluessel(Ordnerart art)
{
    switch (art) {
    case Ordnerart::Projekt:
        return QStringLiteral("Ordner/Projekte");
    case Ordnerart::AltProjekt:
        return QStringLiteral("Ordner/AlteProjekte");
    case Ordnerart::Dxf:
        return QStringLiteral("Ordner/Dxf");
    case Ordnerart::Pdf:
        return QStringLiteral("Ordner/Pdf");
    case Ordnerart::Keine:
        break;
    }
    return {};
}

// The settings are INI-style in the user scope and are opened anew on each call, so each read or
// write stands alone.
QSettings Einstellungen()
{
    return {QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vilo"),
            QStringLiteral("vilo")};
}

} // namespace

QString Ordnergedaechtnis::Dokumentenordner()
{
    // The documents location may be empty or may not exist. In either case the home folder is
    // used.
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !dokumente.isEmpty() && QFileInfo(dokumente).isDir() ? dokumente : QDir::homePath();
}

QString Ordnergedaechtnis::Ordner(Ordnerart art, const QString &vorgabe)
{
    const QString schluessel = Schluessel(art);
    if (schluessel.isEmpty()) {
        return vorgabe;
    }
    // A key that was never written reads as empty. An empty value and a folder that no longer
    // exists both give vorgabe.
    const QString ordner = Einstellungen().value(schluessel).toString();
    return !ordner.isEmpty() && QFileInfo(ordner).isDir() ? ordner : vorgabe;
}

void Ordnergedaechtnis::Merken(Ordnerart art, const QString &datei)
{
    const QString schluessel = Schluessel(art);
    if (schluessel.isEmpty() || datei.isEmpty()) {
        return;
    }
    // Only the file's folder is stored: "/home/x/p/a.vxt" stores "/home/x/p". A relative name is
    // resolved against the current directory.
    Einstellungen().setValue(schluessel, QFileInfo(datei).absolutePath());
}
