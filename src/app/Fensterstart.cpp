// Starting the windows: display check, application, German dialogs, the main window.
#include "Fensterstart.h"

#include "Bildschirm.h"
#include "Hauptfenster.h"
#include "Konsole.h"
#include "Programmordner.h"
#include "Programmsymbol.h"
#include "Projektzustand.h"
#include "QtDialog.h"
#include "Uebersetzung.h"

#include <QApplication>

int FensterStarten(int &argc, char **argv, const QString &datei)
{
    if (const auto meldung = FehlenderBildschirm()) {
        TextAusgeben(stderr, *meldung + QLatin1Char('\n'));
        return 1;
    }
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vilo"));
    QApplication::setDesktopFileName(QStringLiteral("de.vilo.Vilo"));
    QApplication::setWindowIcon(Programmsymbol());
    DeutscheUebersetzungLaden(anwendung);

    // The one project of the run; the windows and every command work on it.
    Projektzustand p;
    p.Programmverzeichnis = Startverzeichnis(QCoreApplication::applicationDirPath());
    QtDialog dialog(nullptr);
    Hauptfenster fenster(p, dialog);
    dialog.elternSetzen(&fenster);
    fenster.laden();
    fenster.show();
    if (!datei.isEmpty()) {
        fenster.dateiOeffnen(datei);
    }
    return QApplication::exec();
}
