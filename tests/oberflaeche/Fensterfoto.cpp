// Takes a picture of the program's windows as a user sees them: under Xvfb (xcb platform) the
// whole screen, offscreen the window's own rendering. Used by scripts/bildschirmfoto.sh.
//   fensterfoto AUSGABE.png|AUSGABE.pdf [T|P|A|L|U|S]
//               [graph|meldung|oeffnen|drucken|profil|frage|datei|erweitert|kasten|flachstaehle|
//                handbuch|ueber|tragfaehigkeit|beide]
//               [MASSSTAB [BILDGROESSE]]
// (L: an angle section with loads; U: a clockwise rectangle; S: a box with a slit to its hole; the
// next word opens that window or dialog over the windows; with graph, MASSSTAB zooms the drawing
// about its second corner and points at that corner; erweitert: IPE 300 inserted, with the extended
// values beside the input window; kasten, a hollow box, flachstaehle, two separate flats, likewise;
// MASSSTAB zooms their picture, BILDGROESSE 0..3 chooses its quantity and puts loads on the
// section (N, My of the input, Vz, Mt of the dock), and AUSGABE.pdf prints the page of the
// extended values into that file instead; handbuch and ueber: the handbook window and the
// about box over the windows; tragfaehigkeit: IPE 300 inserted with loads, the page
// "Tragfähigkeit" beside the input window; beide: both docks as they open, MASSSTAB then being
// the load My)
#include "Bildflaeche.h"
#include "Drucken.h"
#include "Eingabefenster.h"
#include "ErweitertBildflaeche.h"
#include "ErweitertFenster.h"
#include "ErweitertLasten.h"
#include "GrafikAnsicht.h"
#include "Grafikfenster.h"
#include "HandbuchFenster.h"
#include "Hauptfenster.h"
#include "Projektzustand.h"
#include "QtDialog.h"
#include "TragfaehigkeitFenster.h"
#include "UeberDialog.h"
#include "Uebersetzung.h"
#include "Walzprofile.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <array>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

// A hollow box 20 x 30 with walls 1, as one outline through a slit at the middle of the bottom.
std::vector<std::array<float, 2>> Kasten()
{
    return {{10, 0}, {20, 0}, {20, 30}, {0, 30},  {0, 0},  {10, 0},
            {10, 1}, {1, 1},  {1, 29},  {19, 29}, {19, 1}, {10, 1}};
}

// Two flats 10 x 3, one above the other with a gap of 1, joined by a slit.
std::vector<std::array<float, 2>> Flachstaehle()
{
    return {{0, 0},  {10, 0}, {10, 3}, {5, 3}, {5, 4}, {10, 4},
            {10, 7}, {0, 7},  {0, 4},  {5, 4}, {5, 3}, {0, 3}};
}

// Answers the print command's prompts with their defaults and prints into a PDF file.
class PdfDialog final : public Dialog {
  public:
    explicit PdfDialog(QString datei) : datei_(std::move(datei)) {}
    void Meldung(const QString &text) override
    {
        std::fputs((text + u'\n').toUtf8().constData(), stderr);
    }
    std::optional<QString> Eingabe(const QString &, const QString &vorgabe) override
    {
        return vorgabe;
    }
    bool Frage(const QString &) override { return true; }
    Speicherwahl Speicherfrage(const QString &) override { return Speicherwahl::Verwerfen; }
    QString DateiOeffnen(const DateiAuswahl &) override { return {}; }
    QString DateiSpeichern(const DateiAuswahl &) override { return {}; }
    bool Druckerauswahl(Druckauftrag &auftrag) override
    {
        auftrag.drucker->setOutputFormat(QPrinter::PdfFormat);
        auftrag.drucker->setOutputFileName(datei_);
        return true;
    }

  private:
    QString datei_;
};

void UmrissSetzen(Projektzustand &p, const std::vector<std::array<float, 2>> &ecken)
{
    p.Typ = QStringLiteral("P");
    p.n = static_cast<qint16>(ecken.size());
    for (std::size_t i = 1; i <= ecken.size(); ++i) {
        p.y[i] = ecken[i - 1][0];
        p.z[i] = ecken[i - 1][1];
    }
}

} // namespace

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
    // The program's folder, where the handbook lies beside the pictures.
    p.Programmverzeichnis = QStringLiteral(VILO_BILDORDNER);
    QtDialog dialog(nullptr);
    Hauptfenster fenster(p, dialog);
    dialog.elternSetzen(&fenster);
    fenster.eingabe().bildordner = QStringLiteral(VILO_BILDORDNER);
    // Without a window manager (Xvfb) maximising does not fit the window to the screen.
    fenster.resize(QGuiApplication::primaryScreen()->availableGeometry().size());
    fenster.laden();
    fenster.show();
    const QString typ = argumente.size() > 2 ? argumente[2] : QStringLiteral("P");
    if (typ == u"T") {
        fenster.eingabe().Option1->setChecked(true);
    } else if (typ == u"A") {
        fenster.eingabe().Option3->setChecked(true);
    } else if (typ == u"L") {
        // An unequal angle 150 x 100 x 12 with a normal force and both moments.
        const float ecken[6][2] = {{0, 0}, {15, 0}, {15, 1.2F}, {1.2F, 1.2F}, {1.2F, 10}, {0, 10}};
        p.n = 6;
        for (std::size_t i = 1; i <= 6; ++i) {
            p.y[i] = ecken[i - 1][0];
            p.z[i] = ecken[i - 1][1];
        }
        p.Projekt = QStringLiteral("Halle 3");
        p.Position = QStringLiteral("Pfette 12");
        p.N = -50;
        p.My = 120;
        p.Mz = -40;
        p.Datei = QStringLiteral("/home/ingenieur/Projekte/Halle3-Pfette12.VXP");
        Eingabefenster &e = fenster.eingabe();
        e.NachLaden();
        e.KopffelderZeigen();
    }
    if (typ == u"U" || typ == u"S") {
        // U: a rectangle walked clockwise; S: a box 10 x 10 with a hole 4 x 4 joined by a slit.
        const std::vector<std::pair<float, float>> ecken =
            typ == u"U" ? std::vector<std::pair<float, float>>{{0, 0}, {0, 10}, {20, 10}, {20, 0}}
                        : std::vector<std::pair<float, float>>{{0, 0}, {10, 0}, {10, 10}, {0, 10},
                                                               {0, 4}, {3, 4},  {3, 7},   {7, 7},
                                                               {7, 3}, {3, 3},  {3, 4},   {0, 4}};
        p.n = static_cast<qint16>(ecken.size());
        for (std::size_t i = 0; i < ecken.size(); ++i) {
            p.y[i + 1] = ecken[i].first;
            p.z[i + 1] = ecken[i].second;
        }
        fenster.eingabe().NachLaden();
    }
    const QString dazu = argumente.size() > 3 ? argumente[3] : QString();
    QTimer::singleShot(800, &fenster, [&] {
        fenster.eingabe().Command1->click();
        if (dazu == u"graph") {
            fenster.mzoomQS();
            const double massstab = argumente.value(4, QStringLiteral("1")).toDouble();
            Grafikfenster *grafik = fenster.grafik();
            if (massstab != 1.0 && grafik != nullptr) {
                const QPointF ecke = grafik->ansicht().ecke(2).value_or(QPointF());
                grafik->ansicht().zoomen(massstab, ecke);
                QWidget *bild = &grafik->bild();
                QMouseEvent zeiger(QEvent::MouseMove, ecke, bild->mapToGlobal(ecke), Qt::NoButton,
                                   Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(bild, &zeiger);
            }
        } else if (dazu == u"meldung") {
            dialog.Meldung(QStringLiteral("Der obere Grenzwert Normalkraft= 1E+07 wird "
                                          "überschritten, Eingabe überprüfen!"));
        } else if (dazu == u"oeffnen") {
            fenster.moeffnen();
        } else if (dazu == u"erweitert" || dazu == u"kasten" || dazu == u"flachstaehle") {
            if (dazu == u"erweitert") {
                fenster.profilWaehlen = [](const QString &, const QString &) {
                    return std::optional<Profilwahl>(
                        Profilwahl{ProfilSuchen(QStringLiteral("IPE 300")).profil, {}, {}});
                };
                fenster.mWalzprofil();
            } else {
                UmrissSetzen(p, dazu == u"kasten" ? Kasten() : Flachstaehle());
                fenster.eingabe().NachLaden();
            }
            if (argumente.size() > 5) {
                // Loads for the stresses: N and My of the input window, Vz and Mt of the dock.
                p.N = -200;
                p.My = 3000;
                fenster.eingabe().NachLaden();
                ErweitertLasten &lasten = *fenster.erweitert()->lastfelder();
                for (const auto &[feld, text] : {std::pair{ErweitertLasten::Vz, "150"},
                                                 std::pair{ErweitertLasten::Mt, "400"}}) {
                    lasten.feld(feld)->setText(QString::fromLatin1(text));
                    Q_EMIT lasten.feld(feld)->editingFinished();
                }
                fenster.erweitert()->bildgroesse()->setCurrentIndex(argumente[5].toInt());
            }
            fenster.mErweitert();
            const double massstab = argumente.value(4, QStringLiteral("1")).toDouble();
            if (massstab != 1.0) {
                // Zoomed about a point left of and above the middle, once the values are there.
                QTimer::singleShot(1000, &fenster, [&fenster, massstab] {
                    ErweitertBildflaeche *bild = fenster.erweitert()->bild();
                    bild->zoomen(massstab, QPointF(bild->width() * 0.4, bild->height() * 0.4));
                });
            }
        } else if (dazu == u"beide") {
            // Both docks of an IPE 300 with loads, as they open on the screen.
            fenster.profilWaehlen = [](const QString &, const QString &) {
                return std::optional<Profilwahl>(
                    Profilwahl{ProfilSuchen(QStringLiteral("IPE 300")).profil, {}, {}});
            };
            fenster.mWalzprofil();
            p.N = -400;
            p.My = argumente.size() > 4 ? argumente[4].toFloat() : 9000;
            p.Mz = 1500;
            fenster.eingabe().NachLaden();
            fenster.eingabe().Command1->click();
            fenster.mErweitert();
            fenster.mTragfaehigkeit();
        } else if (dazu == u"tragfaehigkeit") {
            fenster.profilWaehlen = [](const QString &, const QString &) {
                return std::optional<Profilwahl>(
                    Profilwahl{ProfilSuchen(QStringLiteral("IPE 300")).profil, {}, {}});
            };
            fenster.mWalzprofil();
            p.N = -400;
            p.My = 9000;
            p.Mz = 1500;
            fenster.eingabe().NachLaden();
            fenster.eingabe().Command1->click();
            fenster.mTragfaehigkeit();
            if (fenster.tragfaehigkeit()->isFloating()) {
                fenster.tragfaehigkeit()->resize(460, 1180);
            }
        } else if (dazu == u"handbuch") {
            fenster.mHandbuch();
        } else if (dazu == u"ueber") {
            fenster.mUeber();
        } else if (dazu == u"datei") {
            // The file menu, with the recent projects of the user's settings.
            auto *menue = fenster.findChild<QMenu *>(QStringLiteral("mDatei"));
            menue->popup(fenster.menuBar()->mapToGlobal(QPoint(0, fenster.menuBar()->height())));
        } else if (dazu == u"frage") {
            fenster.mNeu(); // the values above are unsaved changes
        } else if (dazu == u"drucken") {
            fenster.mEAmG();
        } else if (dazu == u"profil") {
            // The section dialog with a search typed in.
            QTimer::singleShot(300, &fenster, [] {
                if (QWidget *offen = QApplication::activeModalWidget()) {
                    if (auto *suche = offen->findChild<QLineEdit *>(QStringLiteral("Suche"))) {
                        suche->setText(QStringLiteral("HEB 3"));
                    }
                }
            });
            fenster.mWalzprofil();
        }
    });
    std::function<void()> aufnehmen = [&] {
        // Extended values still being computed on a busy machine are waited for.
        if (fenster.erweitert()->zustand() == ErweitertFenster::Zustand::Rechnet) {
            QTimer::singleShot(500, &fenster, aufnehmen);
            return;
        }
        QScreen *schirm = QGuiApplication::primaryScreen();
        QWidget *gezeigt = &fenster;
        if (dazu == u"handbuch" && fenster.handbuch() != nullptr) {
            gezeigt = fenster.handbuch();
        } else if (dazu == u"ueber" && fenster.ueber() != nullptr) {
            gezeigt = fenster.ueber();
        } else if (dazu == u"tragfaehigkeit" && fenster.tragfaehigkeit()->isFloating()) {
            gezeigt = fenster.tragfaehigkeit(); // the dock alone, on a screen too small for both
        }
        if (argumente[1].endsWith(QStringLiteral(".pdf"))) {
            // The printed page of the extended values instead of a picture of the screen.
            const ErweiterteWerte werte = fenster.erweitert()->aktuelleWerte();
            const Schnittgroessen lasten = fenster.erweitert()->lasten();
            PdfDialog pdf(argumente[1]);
            p.Seitenzahl = 1;
            Drucken(p, 4, pdf, nullptr, &werte, &lasten);
            QApplication::exit(0);
            return;
        }
        const QPixmap bild =
            QGuiApplication::platformName() == u"xcb" ? schirm->grabWindow(0) : gezeigt->grab();
        const bool gespeichert = bild.save(argumente[1]);
        QApplication::exit(gespeichert ? 0 : 1);
    };
    QTimer::singleShot(2000, &fenster, aufnehmen);
    return QApplication::exec();
}
