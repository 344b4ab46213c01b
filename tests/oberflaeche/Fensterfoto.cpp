// Takes a picture of the program's windows as a user sees them: under Xvfb (xcb platform) the
// whole screen, offscreen the window's own rendering. Used by scripts/bildschirmfoto.sh.
//   fensterfoto AUSGABE.png [T|P|A] [graph]
#include "Hauptfenster.h"
#include "Eingabefenster.h"
#include "Projektzustand.h"
#include "QtDialog.h"
#include "Uebersetzung.h"

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication anwendung(argc, argv);
    const QStringList argumente = QApplication::arguments();
    if (argumente.size() < 2) {
        std::fputs("fensterfoto AUSGABE.png [T|P|A] [graph]\n", stderr);
        return 2;
    }
    DeutscheUebersetzungLaden(anwendung);
    Projektzustand p;
    p.Programmverzeichnis = QCoreApplication::applicationDirPath();
    QtDialog dialog(nullptr);
    Hauptfenster fenster(p, dialog);
    fenster.eingabe().bildordner = QStringLiteral(VILO_BILDORDNER);
    fenster.resize(1280, 800);
    fenster.laden();
    fenster.show();
    const QString typ = argumente.size() > 2 ? argumente[2] : QStringLiteral("P");
    if (typ == u"T") {
        fenster.eingabe().Option1->setChecked(true);
    } else if (typ == u"A") {
        fenster.eingabe().Option3->setChecked(true);
    }
    const bool grafik = argumente.size() > 3 && argumente[3] == u"graph";
    QTimer::singleShot(800, &fenster, [&] {
        fenster.eingabe().Command1->click();
        if (grafik) {
            fenster.mzoomQS();
        }
    });
    QTimer::singleShot(2000, &fenster, [&] {
        QScreen *schirm = QGuiApplication::primaryScreen();
        const QPixmap bild = QGuiApplication::platformName() == u"xcb"
                                 ? schirm->grabWindow(0)
                                 : fenster.grab();
        const bool gespeichert = bild.save(argumente[1]);
        QApplication::exit(gespeichert ? 0 : 1);
    });
    return QApplication::exec();
}
