// Drives the real windows with random keystrokes, clicks, menu commands and dialog answers, and
// checks after every event what must always hold. Offscreen, files in a temporary folder.
//
//   VILO_ZUFALL_SAAT=123 VILO_ZUFALL_EREIGNISSE=500 test_zufallsbedienung
// replays one run (the seed and the number of events a failure names); without them a few fixed
// seeds run, VILO_ZUFALL_EREIGNISSE events in all (3000 unless set; CTest sets it).
#include "Zufallsdialog.h"

#include "Dateibefehle.h"
#include "EingabeGitter.h"
#include "Eingabefenster.h"
#include "ErgebnisGitter.h"
#include "Ergebnisvergleich.h"
#include "Grafikfenster.h"
#include "Grenzwert.h"
#include "Hauptfenster.h"
#include "Lastgrenzen.h"
#include "OhneAnzeige.h"
#include "ProjektSchreiben.h"
#include "Projektzustand.h"
#include "Runden.h"
#include "Tabellenspalten.h"
#include "Walzprofile.h"
#include "ZahlLesen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Reads an integer from the environment and falls back to vorgabe when the variable is unset or
// does not read as an integer; VILO_ZUFALL_SAAT unset thus gives -1.
int Umgebungszahl(const char *name, int vorgabe)
{
    bool ok = false;
    const int wert = qEnvironmentVariableIntValue(name, &ok);
    return ok ? wert : vorgabe;
}

// What a user types: numbers in and out of their limits, in both decimal forms, and text.
const char *const Eingaben[] = {
    "",     "0",     "3",   "4",     "2",           "12,5",    "-7.25",   "250",  "20000",
    "-400", "0.001", "1e3", "1D2",   "x",           "&H10",    "1 000",   "2.5",  "3.5",
    "0,",   ".",     "-.",  "1e400", "99999999999", "0.0009",  "360",     "5",    "1,5,3",
    "mm",   "m",     "ft",  "kN",    "Halle 3",     "Pos. 7a", "Prüfung", "Test",
};

// One run under one seed: it owns the temporary folder, the project state, the random dialog and
// the main window, and after each random event it checks every rule against the screen and the
// project.
class Lauf {
  public:
    // The dialog is built first because the window is given a reference to it, and the program
    // folder points to the temporary folder with the sample files already written before the
    // window is built and loads.
    Lauf(unsigned saat, int ereignisse) : zufall_(saat), saat_(saat), ereignisse_(ereignisse)
    {
        dialog_ = std::make_unique<Zufallsdialog>(zufall_, ordner_.path());
        p_.Programmverzeichnis = ordner_.path();
        Zufallsdialog::Beispieldateien(ordner_.path());
        fenster_ = std::make_unique<Hauptfenster>(p_, *dialog_);
        // The window's profile choice is replaced by a random pick, so choosing a rolled profile
        // never waits for a real dialog.
        fenster_->profilWaehlen = [this](const QString &, const QString &) {
            return zufaelligesProfil();
        };
        // A fixed size keeps the layout the same each time a seed is replayed.
        fenster_->resize(1280, 800);
        fenster_->laden();
        fenster_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster_.get()));
        fenster_->activateWindow();
        QApplication::processEvents();
    }

    // Runs the events; false after the first broken rule (reported with seed and events).
    bool laufen()
    {
        // Events are processed after each event so that queued slots have run before the checks. A
        // failure names event i + 1, so VILO_ZUFALL_EREIGNISSE=i + 1 with the same seed replays
        // the run up to exactly the failing event.
        for (int i = 0; i < ereignisse_; ++i) {
            ereignis();
            QApplication::processEvents();
            const QString fehler = pruefen();
            if (!fehler.isEmpty()) {
                ADD_FAILURE() << "Saat " << saat_ << ", nach Ereignis " << (i + 1) << ": "
                              << fehler.toStdString()
                              << "\nWiederholen mit VILO_ZUFALL_SAAT=" << saat_
                              << " VILO_ZUFALL_EREIGNISSE=" << (i + 1) << "\nEreignisse:\n"
                              << protokoll_.join(u'\n').toStdString();
                return false;
            }
        }
        // Printed only for a run without a failure; it shows how much was compared, not only how
        // many events ran.
        std::printf("Saat %u: %d Ereignisse, %d Rundreisen, %d Feldprüfungen, %lld Meldungen\n",
                    saat_, ereignisse_, rundreisen_, feldpruefungen_,
                    static_cast<long long>(dialog_->meldungen.size()));
        return true;
    }

  private:
    Eingabefenster &e() { return fenster_->eingabe(); }

    // Uniform in 0 … anzahl − 1; anzahl must be at least 1, which is why callers check for an
    // empty list first. For example, wuerfeln(4) == 0 happens one time in four.
    int wuerfeln(int anzahl) { return std::uniform_int_distribution<int>(0, anzahl - 1)(zufall_); }

    // Gives no choice one time in four; otherwise a random rolled profile, with zS and gamma each
    // either empty or a fixed value at even odds.
    std::optional<Profilwahl> zufaelligesProfil()
    {
        if (wuerfeln(4) == 0) {
            return std::nullopt;
        }
        const auto profile = Walzprofile();
        Profilwahl wahl;
        wahl.profil =
            &profile[static_cast<std::size_t>(wuerfeln(static_cast<int>(profile.size())))];
        wahl.zS = wuerfeln(2) == 0 ? QString() : QStringLiteral("20");
        wahl.gamma = wuerfeln(2) == 0 ? QString() : QStringLiteral("15");
        return wahl;
    }

    // Gives no fields while the input frame is hidden; otherwise only visible line edits whose
    // names begin with "Text".
    QList<QLineEdit *> sichtbareFelder()
    {
        QList<QLineEdit *> felder;
        if (!fenster_->eingaberahmen()->isVisible()) {
            return felder;
        }
        const auto alle = e().findChildren<QLineEdit *>();
        for (QLineEdit *feld : alle) {
            if (feld->isVisible() && feld->objectName().startsWith(u"Text")) {
                felder << feld;
            }
        }
        return felder;
    }

    void ereignis()
    {
        // The odds per event: 0–44 typing (45 %), 45–59 Tab (15 %), 60–79 a click (20 %), 80–96 a
        // menu command (17 %), 97–99 a save-and-open round trip (3 %).
        const int art = wuerfeln(100);
        if (art < 45) {
            tippen();
        } else if (art < 60) {
            fokusWeiter();
        } else if (art < 80) {
            klicken();
        } else if (art < 97) {
            menue();
        } else {
            rundreise();
        }
    }

    void tippen()
    {
        const QList<QLineEdit *> felder = sichtbareFelder();
        if (felder.isEmpty()) {
            // With no field on screen a menu command is chosen instead, so every event still does
            // something.
            return menue();
        }
        QLineEdit *feld = felder.at(wuerfeln(static_cast<int>(felder.size())));
        const QString text =
            QString::fromUtf8(Eingaben[wuerfeln(static_cast<int>(std::size(Eingaben)))]);
        protokoll_ << QStringLiteral("tippen %1 \"%2\"").arg(feld->objectName(), text);
        // A click into the field moves the focus as the user does (the field left runs its check).
        QTest::mouseClick(feld, Qt::LeftButton);
        // The old content is selected and deleted before typing, so the field holds only the
        // chosen entry.
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Delete);
        for (const QChar zeichen : text) {
            // Each character is sent as a press and release with key code 0 and the character as
            // its text, so the field gets exactly that character whatever the keyboard layout.
            QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
            QApplication::sendEvent(feld, &druck);
            QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(zeichen));
            QApplication::sendEvent(feld, &los);
        }
    }

    void fokusWeiter()
    {
        QWidget *fokus = QApplication::focusWidget();
        // Logged even when nothing has the focus, so the protocol lists every event.
        protokoll_ << QStringLiteral("Tab aus %1").arg(fokus ? fokus->objectName() : QString());
        if (fokus != nullptr) {
            QTest::keyClick(fokus, Qt::Key_Tab);
        }
    }

    void klicken()
    {
        QList<QAbstractButton *> knoepfe;
        // Buttons are taken from the input window while its frame is visible, otherwise from the
        // graphics window.
        QWidget *sichtbar = fenster_->eingaberahmen()->isVisible()
                                ? static_cast<QWidget *>(&e())
                                : static_cast<QWidget *>(fenster_->grafik());
        const auto alle = sichtbar->findChildren<QAbstractButton *>();
        for (QAbstractButton *knopf : alle) {
            // Buttons with an empty or one-character object name are left out.
            if (knopf->isVisible() && knopf->objectName().size() > 1) {
                knoepfe << knopf;
            }
        }
        if (knoepfe.isEmpty()) {
            return menue();
        }
        QAbstractButton *knopf = knoepfe.at(wuerfeln(static_cast<int>(knoepfe.size())));
        protokoll_ << QStringLiteral("klicken %1 (%2)").arg(knopf->objectName(), knopf->text());
        QTest::mouseClick(knopf, Qt::LeftButton);
    }

    void menue()
    {
        static const char *const Befehle[] = {
            "mNeu",       "moeffnen",        "mSpeichern",     "mspeichern",   "mOeffnen_alt",
            "mBer",       "mzoomQS",         "mzoomQ",         "mEA",          "mEAmG",
            "mGr",        "mWalzprofil",     "mRueckgaengig",  "mWiederholen", "mKopieren",
            "mEinfuegen", "mZeileEinfuegen", "mZeileLoeschen", "mUmlaufsinn"};
        // A command that is missing or disabled is still logged but not triggered; the event then
        // changes nothing.
        const char *name = Befehle[wuerfeln(static_cast<int>(std::size(Befehle)))];
        protokoll_ << QStringLiteral("Menü %1").arg(QString::fromLatin1(name));
        if (QAction *aktion = fenster_->findChild<QAction *>(QString::fromLatin1(name));
            aktion != nullptr && aktion->isEnabled()) {
            aktion->trigger();
        }
    }

    // "Speichern unter" and "Öffnen" of the same file give back the same project.
    void rundreise()
    {
        // Saves under "rund" with the dialog answering the file name, then serialises the project
        // for comparison with what opening gives back.
        menue("mspeichern", ordner_.filePath(QStringLiteral("rund")));
        const Schreibergebnis vorher = ProjektSchreiben(p_);
        // The saved file gets the extension "VX" plus the type letter, so type P is expected as
        // rund.VXP.
        const QString datei = ordner_.filePath(QStringLiteral("rund.VX") + p_.Typ);
        const bool kommata = p_.Projekt.contains(u',') || p_.Position.contains(u',')
                             || p_.EinheitKraft.contains(u',') || p_.EinheitLaenge.contains(u',');
        if (!vorher.fehler.isEmpty() || kommata || p_.Datei != QDir::toNativeSeparators(datei)) {
            return; // refused, not written, or the header does not survive the file
        }
        // Only when the save went to that file is it opened again and serialised once more; any
        // difference is kept in rundreiseFehler_, which pruefen reports after this event.
        menue("moeffnen", datei);
        ++rundreisen_;
        const Schreibergebnis nachher = ProjektSchreiben(p_);
        if (nachher.daten != vorher.daten) {
            rundreiseFehler_ =
                QStringLiteral("Speichern und Öffnen ändern das Projekt:\n%1\n--\n%2")
                    .arg(QString::fromLatin1(vorher.daten), QString::fromLatin1(nachher.daten));
        }
    }

    // Tells the dialog which file to name and to answer yes to its next question before
    // triggering. Unlike the random menu command, this expects the action to exist and triggers it
    // without checking whether it is enabled.
    void menue(const char *name, const QString &datei)
    {
        protokoll_ << QStringLiteral("Menü %1 mit %2").arg(QString::fromLatin1(name), datei);
        dialog_->naechsteDatei = datei;
        dialog_->naechsteFrage = true;
        fenster_->findChild<QAction *>(QString::fromLatin1(name))->trigger();
        // Events are processed so that saving or opening has finished before the project is
        // serialised.
        QApplication::processEvents();
    }

    // Checks in a fixed order and returns the first message: round trip, numbers, grid, results,
    // fields; an empty text means every rule holds.
    QString pruefen()
    {
        if (!rundreiseFehler_.isEmpty()) {
            return rundreiseFehler_;
        }
        if (QString fehler = zahlenPruefen(); !fehler.isEmpty()) {
            return fehler;
        }
        if (QString fehler = gitterPruefen(); !fehler.isEmpty()) {
            return fehler;
        }
        // The results shown belong to the project's input, or there are none.
        if (QString fehler = FremdeErgebnisse(p_, *e().MSFlexGrid2); !fehler.isEmpty()) {
            return fehler;
        }
        return felderPruefen();
    }

    // No NaN or Inf anywhere on the screen.
    QString zahlenPruefen()
    {
        // As words: "einfachen" holds no infinity.
        static const QRegularExpression unendlich(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
        // True for nan, inf or infinity as whole words in any case, or for the infinity sign.
        const auto unzahl = [](const QString &text) {
            return text.contains(unendlich) || text.contains(QChar(0x221E));
        };
        const auto beschriftungen = fenster_->findChildren<QLabel *>();
        for (const QLabel *label : beschriftungen) {
            // Only visible labels count; both grid models are searched in every cell whether shown
            // or not.
            if (label->isVisible() && unzahl(label->text())) {
                return QStringLiteral("%1 zeigt „%2“").arg(label->objectName(), label->text());
            }
        }
        for (const QAbstractItemView *gitter :
             {static_cast<QAbstractItemView *>(e().MSFlexGrid1),
              static_cast<QAbstractItemView *>(e().MSFlexGrid2)}) {
            const QAbstractItemModel *modell = gitter->model();
            for (int z = 0; z < modell->rowCount(); ++z) {
                for (int s = 0; s < modell->columnCount(); ++s) {
                    const QString text = modell->data(modell->index(z, s)).toString();
                    if (unzahl(text)) {
                        return QStringLiteral("%1 zeigt „%2“").arg(gitter->objectName(), text);
                    }
                }
            }
        }
        return {};
    }

    // The grid has the type's columns and the count's rows; the type mark and the caption agree.
    QString gitterPruefen()
    {
        const EingabeTabelleModell &modell = e().MSFlexGrid1->modell();
        // Type A has nE rows, every other type n rows.
        const int anzahl = p_.Typ == u"A" ? p_.nE : p_.n;
        if (modell.angezeigterTyp() != p_.Typ || modell.rowCount() != anzahl) {
            return QStringLiteral("Gitter zeigt Typ %1 mit %2 Zeilen, Projekt Typ %3 mit %4")
                .arg(modell.angezeigterTyp())
                .arg(modell.rowCount())
                .arg(p_.Typ)
                .arg(anzahl);
        }
        // T must be marked by Option1, P by Option2, and any other type by Option3.
        QRadioButton *marke = p_.Typ == u"T"   ? e().Option1
                              : p_.Typ == u"P" ? e().Option2
                                               : e().Option3;
        if (!marke->isChecked()) {
            return QStringLiteral("Typ %1, markiert ist eine andere Option").arg(p_.Typ);
        }
        // The caption of the layout names no other type.
        const QString titel = fenster_->eingaberahmen()->windowTitle();
        for (const QString &anderer :
             {QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("A")}) {
            // The caption may contain "Vilo" followed by the project's own type letter and a dash,
            // never one of the other two letters.
            if (anderer != p_.Typ
                && titel.contains(QStringLiteral("Vilo") + anderer + QStringLiteral(" – "))) {
                return QStringLiteral("Typ %1, Fenstertitel „%2“").arg(p_.Typ, titel);
            }
        }
        const auto panel = [this](int nummer) {
            return fenster_->findChild<QLabel *>(QStringLiteral("Panel") + QString::number(nummer))
                ->text();
        };
        // Each status bar panel is its label, the value and two trailing blanks; the file panel
        // shows the save target with native separators.
        if (panel(2) != QStringLiteral("Projekt: ") + p_.Projekt + QStringLiteral("  ")
            || panel(3) != QStringLiteral("Position: ") + p_.Position + QStringLiteral("  ")
            || panel(4)
                   != QStringLiteral("Datei: ") + QDir::toNativeSeparators(fenster_->speicherziel())
                          + QStringLiteral("  ")) {
            return QStringLiteral("Statusleiste „%1|%2|%3“, Projekt „%4|%5|%6“")
                .arg(panel(2), panel(3), panel(4), p_.Projekt, p_.Position,
                     fenster_->speicherziel());
        }
        return {};
    }

    // Every field on screen reads as the project's value by the field's own rule: read as typed,
    // or held to the field's limits as its check holds an entry. Skipped only: a field that takes
    // its entry on leaving while the user is still in it, and the row editor while its row number
    // names no row of the table.
    QString felderPruefen()
    {
        // Handed to every Grenzwert call below.
        OhneAnzeige still;
        const bool t = p_.Typ == u"T";
        const bool a = p_.Typ == u"A";
        // The row number is read as the row editor reads it, rounding half to even: with n = 4,
        // "2.5" names row 2 and "3.5" row 4.
        const double zeile = RundenGerade(ZahlLesen(e().Text8->text()));
        const bool zeileGilt = zeile >= 1 && zeile <= (a ? p_.nE : p_.n);
        // k stays 0 for a row number that names no row; the row editor fields are then skipped, so
        // row 0 is never compared.
        const auto k = zeileGilt ? static_cast<std::size_t>(zeile) : 0;
        for (QLineEdit *feld : sichtbareFelder()) {
            const QString name = feld->objectName();
            const bool zeileneditor = name == u"Text8" || name == u"Text9" || name == u"Text10"
                                      || name == u"Text11" || name == u"Text12";
            // Skipped: a focused field outside the row editor, because it takes its entry only on
            // leaving; the row number field itself; and the editor fields while no row is named.
            if ((feld->hasFocus() && !zeileneditor) || name == u"Text8"
                || (zeileneditor && !zeileGilt)) {
                continue;
            }
            const QString text = feld->text();
            QString gelesen;
            QString gehalten;
            // gelesen is the entry held to the limits, gehalten the project's value, both with
            // nine significant digits so that equal floats give equal text. If the raw reading
            // equals the project's value, the field shows a value outside the limits that a file
            // brought, and it passes.
            const auto zahl = [&](float ziel, float unten, float oben) {
                float begrenzt = 0;
                Grenzwert(text, begrenzt, QString(), unten, oben, still);
                const auto roh = static_cast<float>(ZahlLesen(KommaRegel(text)));
                gelesen = QString::number(static_cast<double>(begrenzt), 'g', 9);
                gehalten = QString::number(static_cast<double>(ziel), 'g', 9);
                if (roh == ziel) {
                    gelesen = gehalten; // a value beyond the limits that a file brought
                }
            };
            // The count is held to unten … 200 and then raised to the type's least count: "0."
            // passes the limits as 0 and becomes 3 outside type T.
            const auto anzahl = [&](qint16 ziel, float unten) {
                qint16 begrenzt = 0;
                Grenzwert(text, begrenzt, QString(), unten, 200, still);
                // The type's least count: one part, or three corners ("0." passes the limits).
                begrenzt = std::max<qint16>(begrenzt, t ? 1 : 3);
                gelesen = QString::number(begrenzt);
                gehalten = QString::number(ziel);
            };
            const auto spalte = [&](int nummer) {
                const std::vector<Spalte> &spalten = Tabellenspalten(p_.Typ);
                // The field number less 9 for type T, or less 10 otherwise, indexes the type's
                // columns: Text10 of type P is column 0. Indexes beyond the type's columns are not
                // compared.
                const auto index = static_cast<std::size_t>(nummer - (t ? 9 : 10));
                if (index < spalten.size()) {
                    const Spalte &s = spalten[index];
                    zahl(Werte(p_, s.feld)[k], s.unten, s.oben);
                }
            };
            if (name == u"Text1" || name == u"Text2" || name == u"Text3" || name == u"Text4") {
                // Units, project and position are compared as plain text.
                gelesen = text;
                gehalten = name == u"Text1"   ? p_.EinheitLaenge
                           : name == u"Text2" ? p_.EinheitKraft
                           : name == u"Text3" ? p_.Projekt
                                              : p_.Position;
            } else if (name == u"Text5") {
                anzahl(a ? p_.nE : p_.n, t ? 1 : 3);
            } else if (name == u"Text6" && (t || a)) {
                zahl(t ? p_.hG : p_.gamma, t ? 0 : 0.001F, t ? 1000 : 360);
            } else if (name == u"Text7" && a) {
                zahl(p_.beta[0], -360, 360);
            } else if (name == u"Text13" && a) {
                // The tolerance is read through ToleranzAus, not through the limit check.
                gelesen = QString::number(static_cast<double>(ToleranzAus(text)), 'g', 9);
                gehalten = QString::number(static_cast<double>(p_.Toleranz), 'g', 9);
            } else if (name == u"Text14" || name == u"Text15" || name == u"Text16") {
                // The load limits depend on the project's length and force units; the normal force
                // field uses the force limit, both moments the moment limit.
                const Lastgrenzen g = LastgrenzenIn(p_.EinheitLaenge, p_.EinheitKraft);
                const float grenze = name == u"Text14" ? g.kraft : g.moment;
                zahl(name == u"Text14" ? p_.N : name == u"Text15" ? p_.My : p_.Mz, -grenze, grenze);
            } else if (name == u"Text9" && t) {
                zahl(p_.Profil[k], 1, 2);
            } else if (name == u"Text10" || name == u"Text11" || name == u"Text12") {
                spalte(name.mid(4).toInt());
            } else {
                // Any other field is neither compared nor counted.
                continue;
            }
            ++feldpruefungen_;
            if (gelesen != gehalten) {
                return QStringLiteral("%1 zeigt „%2“ (gelesen %3), das Projekt hält %4")
                    .arg(name, text, gelesen, gehalten);
            }
        }
        return {};
    }

    // Declared first, so it is seeded before the dialog gets a reference to it.
    std::mt19937 zufall_;
    unsigned saat_;
    int ereignisse_;
    // Declared before the window, so the folder is removed only after the window and the dialog
    // are gone.
    QTemporaryDir ordner_;
    Projektzustand p_;
    std::unique_ptr<Zufallsdialog> dialog_;
    // Declared last and so destroyed first, while the dialog and the project it refers to still
    // exist.
    std::unique_ptr<Hauptfenster> fenster_;
    QStringList protokoll_;
    // Once set it is never cleared, and pruefen reports it first after every later event.
    QString rundreiseFehler_;
    int rundreisen_ = 0;     // save and open compared
    int feldpruefungen_ = 0; // fields compared with the project
};

} // namespace

TEST(Zufallsbedienung, RegelnHaltenNachJedemEreignis)
{
    // 3000 events in all unless the environment names another count.
    const int ereignisse = Umgebungszahl("VILO_ZUFALL_EREIGNISSE", 3000);
    const int saat = Umgebungszahl("VILO_ZUFALL_SAAT", -1);
    // A seed from the environment replays that single run with the full event count.
    if (saat >= 0) {
        Lauf(static_cast<unsigned>(saat), ereignisse).laufen();
        return;
    }
    // Several fresh windows, so that a run starting with the defaults of each type is tried.
    constexpr unsigned Saaten[] = {1, 2, 3};
    // The events are split evenly between the seeds by integer division, 3000 giving 1000 each,
    // and the seeds after the first failing run are not run.
    for (const unsigned s : Saaten) {
        if (!Lauf(s, ereignisse / static_cast<int>(std::size(Saaten))).laufen()) {
            return;
        }
    }
}

int main(int argc, char **argv)
{
    // The application object must exist before any widget is built; the German default locale
    // gives the decimal comma the tests expect.
    QApplication anwendung(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
