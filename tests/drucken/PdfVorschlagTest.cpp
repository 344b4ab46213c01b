// The PDF name proposed for a print into a file.
#include "PdfVorschlag.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(PdfVorschlag, NameDesProjektsInSeinemOrdner)
{
    struct Fall {
        const char *datei;
        const char *projekt;
        QString erwartet;
    };
    const Fall faelle[] = {
        {"/home/ing/Halle/ipe300.VXP", "Test", QStringLiteral("/home/ing/Halle/ipe300.pdf")},
        {"/home/ing/Halle/a.b.VXT", "Test", QStringLiteral("/home/ing/Halle/a.b.pdf")},
        // An imported drawing: its name in its folder.
        {"/home/ing/Zeichnungen/loch.dxf", "", QStringLiteral("/home/ing/Zeichnungen/loch.pdf")},
        // No file yet: a bare name from the project text, made fit for a file name.
        {"/usr/bin/...", "Halle 3", QStringLiteral("Halle 3.pdf")},
        {"/usr/bin/...", "Dach/Pfette: 2", QStringLiteral("Dach_Pfette_ 2.pdf")},
        {"/usr/bin/...", "  ", QStringLiteral("Unbenannt.pdf")},
        {"", ".versteckt", QStringLiteral("Unbenannt.pdf")},
    };
    for (const Fall &fall : faelle) {
        Projektzustand p;
        p.Datei = QDir::toNativeSeparators(QString::fromUtf8(fall.datei));
        p.Projekt = QString::fromUtf8(fall.projekt);
        EXPECT_EQ(PdfVorschlag(p), QDir::toNativeSeparators(fall.erwartet)) << fall.datei;
    }
}
