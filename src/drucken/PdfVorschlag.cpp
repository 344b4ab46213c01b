// The proposed PDF name: the project's name in the project's folder.
#include "PdfVorschlag.h"

#include <QDir>
#include <QFileInfo>

QString PdfVorschlag(const Projektzustand &p)
{
    const QFileInfo datei(QDir::fromNativeSeparators(p.Datei));
    if (!p.Datei.isEmpty() && datei.fileName() != u"..." && !datei.completeBaseName().isEmpty()) {
        return QDir::toNativeSeparators(
            datei.absoluteDir().filePath(datei.completeBaseName() + QStringLiteral(".pdf")));
    }
    // Characters that no file name on a common system may hold become "_".
    QString name = p.Projekt.trimmed();
    for (QChar &zeichen : name) {
        if (QStringLiteral("/\\:*?\"<>|").contains(zeichen) || zeichen.unicode() < 32) {
            zeichen = u'_';
        }
    }
    if (name.isEmpty() || name.startsWith(u'.')) {
        name = QStringLiteral("Unbenannt");
    }
    return name + QStringLiteral(".pdf");
}
