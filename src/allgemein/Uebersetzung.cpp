// Qt's own texts in German.
#include "Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool DeutscheUebersetzungLaden(QCoreApplication &anwendung)
{
    // The application becomes the translator's parent, so the translator stays alive as long as
    // the installed texts are needed and is freed with the application.
    auto *uebersetzer = new QTranslator(&anwendung);
    if (!uebersetzer->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                           QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A translator that failed to load is freed at once rather than kept until the application
        // ends.
        delete uebersetzer;
        return false;
    }
    return QCoreApplication::installTranslator(uebersetzer);
}
