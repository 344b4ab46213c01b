// The main window: menus, status bar, and how the two child windows take turns.
#include "Hauptfenster.h"

#include "Berechnen.h"
#include "Dateibefehle.h"
#include "Dialog.h"
#include "Drucken.h"
#include "DxfEbenenDialog.h"
#include "Eingabefenster.h"
#include "ErweitertFenster.h"
#include "Fensterwache.h"
#include "Grafikfenster.h"
#include "Masse.h"
#include "Ordnergedaechtnis.h"
#include "Programmsymbol.h"
#include "Projektzustand.h"
#include "TragfaehigkeitFenster.h"
#include "Verlauf.h"
#include "Vorgaben.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

namespace {

// A child window without a close control: the window is never closed and loaded anew, since its
// load would replace the engineer's project by the defaults.
constexpr Qt::WindowFlags OhneSchliessen =
    Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

} // namespace

Hauptfenster::Hauptfenster(Projektzustand &p, Dialog &dialog, QWidget *eltern)
    : QMainWindow(eltern), p_(p), dialog_(dialog)
{
    setObjectName(QStringLiteral("MDIfrm_Vilo"));
    setWindowTitle(QStringLiteral("Programm Vilo 5.1"));
    // Child windows, the dock and dialogs take the icon of the window they belong to.
    setWindowIcon(Programmsymbol());
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("MDIArea"));
    mdi_->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(mdi_);

    eingabe_ = new Eingabefenster(p_, dialog_);
    eingabe_->setMinimumSize(Eingabefenster::Mindestgroesse());
    // Below the laid-out size the window scrolls, so no control is ever out of reach.
    rollbereich_ = new QScrollArea;
    rollbereich_->setObjectName(QStringLiteral("Rollbereich"));
    rollbereich_->setWidgetResizable(true);
    rollbereich_->setFrameShape(QFrame::NoFrame);
    rollbereich_->setWidget(eingabe_);
    rollbereich_->viewport()->installEventFilter(this); // its height keeps the buttons in view
    eingaberahmen_ = mdi_->addSubWindow(rollbereich_, OhneSchliessen);
    eingaberahmen_->setObjectName(QStringLiteral("frm_Vilo_Rahmen"));
    eingaberahmen_->installEventFilter(this);
    eingabe_->titelSetzen = [this](const QString &titel) {
        rahmentitel_ = titel;
        aenderungAnzeigen();
    };
    eingabe_->statusleiste = [this] { Statusleiste(); };
    eingabe_->grafikZeichnen = [this] {
        if (grafik_) {
            grafik_->zeichnen();
        }
    };
    eingabe_->grafikKnopf = [this] { grafikKnopf(); };
    eingabe_->vorTypwechsel = [this] { return aenderungenKlaeren(); };
    eingabe_->nachTypwechsel = [this] { alsNeuFesthalten(); };

    profilWaehlen = [this](const QString &typ,
                           const QString &einheit) -> std::optional<Profilwahl> {
        ProfilDialog auswahl(typ, einheit, this);
        if (auswahl.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return auswahl.wahl();
    };

    ebeneWaehlen = [this](const std::vector<DxfEbene> &ebenen, const QString &ohneAlle,
                          DxfOptionen &optionen) {
        return DxfEbeneWaehlen(ebenen, ohneAlle, optionen, this);
    };
    beenden = [] { QApplication::exit(0); };

    menuesAufbauen();
    statusleisteAufbauen();
    new Fensterwache(
        this,
        [this] {
            aenderungAnzeigen();
            ergebnisseAbgleichen();
            verlauf_->planen();
        },
        [this](const QList<QUrl> &urls) { dateienAbgelegt(urls); });
}

Hauptfenster::~Hauptfenster() = default;

void Hauptfenster::menuesAufbauen()
{
    const auto eintrag = [this](QMenu *menue, const char *name, const QString &text,
                                void (Hauptfenster::*befehl)(), const QKeySequence &taste = {}) {
        QAction *aktion = menue->addAction(text);
        aktion->setObjectName(QString::fromLatin1(name));
        aktion->setShortcut(taste);
        connect(aktion, &QAction::triggered, this, befehl);
        return aktion;
    };
    QMenu *datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("mDatei"));
    eintrag(datei, "mNeu", QStringLiteral("&Neu"), &Hauptfenster::mNeu, QKeySequence::New);
    eintrag(datei, "moeffnen", QStringLiteral("&Öffnen"), &Hauptfenster::moeffnen,
            QKeySequence::Open);
    eintrag(datei, "mSpeichern", QStringLiteral("&Speichern"), &Hauptfenster::mSpeichern,
            QKeySequence(Qt::CTRL | Qt::Key_S));
    eintrag(datei, "mspeichern", QStringLiteral("Speichern &unter"), &Hauptfenster::mspeichern,
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    datei->addSeparator()->setObjectName(QStringLiteral("NOP1"));
    eintrag(datei, "mOeffnen_alt", QStringLiteral("Öffnen (V<5.0)"), &Hauptfenster::mOeffnen_alt);
    eintrag(datei, "mDxfEinlesen", QStringLiteral("DXF e&inlesen …"), &Hauptfenster::mDxfEinlesen);
    eintrag(datei, "mDxfAusgeben", QStringLiteral("DXF &ausgeben …"), &Hauptfenster::mDxfAusgeben);
    datei->addSeparator()->setObjectName(QStringLiteral("NOP2"));
    zuletztEintraegeAufbauen(datei);
    eintrag(datei, "mEnde", QStringLiteral("&Ende"), &Hauptfenster::mEnde,
            QKeySequence(Qt::CTRL | Qt::Key_Q));
    bearbeitenAufbauen();

    QMenu *ergebnisse = menuBar()->addMenu(QStringLiteral("&Ergebnisse"));
    ergebnisse->setObjectName(QStringLiteral("mErg"));
    eintrag(ergebnisse, "mBer", QStringLiteral("&Berechnung"), &Hauptfenster::mBer,
            QKeySequence(Qt::Key_F9));
    eintrag(ergebnisse, "mzoomQS", QStringLiteral("Querschnitt + &Spannungen"),
            &Hauptfenster::mzoomQS);
    eintrag(ergebnisse, "mzoomQ", QStringLiteral("nur &Querschnitt"), &Hauptfenster::mzoomQ);

    // Each menu's letter opens it alone: the D belongs to "&Datei".
    QMenu *druck = menuBar()->addMenu(QStringLiteral("D&rucken"));
    druck->setObjectName(QStringLiteral("mD"));
    eintrag(druck, "mEA", QStringLiteral("&Ein-/Ausgabe"), &Hauptfenster::mEA, QKeySequence::Print);
    eintrag(druck, "mEAmG", QStringLiteral("... &mit Grafik"), &Hauptfenster::mEAmG);
    eintrag(druck, "mGr", QStringLiteral("&nur Grafik"), &Hauptfenster::mGr);
    erweitertEinrichten(ergebnisse, druck);
    tragfaehigkeitEinrichten(ergebnisse, druck);
    druck->addSeparator()->setObjectName(QStringLiteral("NOPAlles"));
    eintrag(druck, "mDAlles", QStringLiteral("&Alles …"), &Hauptfenster::mDAlles);

    QMenu *profile = menuBar()->addMenu(QStringLiteral("&Profile"));
    profile->setObjectName(QStringLiteral("mProfile"));
    eintrag(profile, "mWalzprofil", QStringLiteral("&Walzprofil einfügen …"),
            &Hauptfenster::mWalzprofil);
    hilfeAufbauen(); // the last menu
}

void Hauptfenster::statusleisteAufbauen()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(std::max(Pixel(255), fontMetrics().height() + 6));
    for (int i = 0; i < 6; ++i) {
        auto *panel = new QLabel(statusBar());
        panel->setObjectName(QStringLiteral("Panel") + QString::number(i + 1));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel_[i] = panel;
    }
    panel_[3]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    panel_[4]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panel_[5]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < 6; ++i) {
        statusBar()->addWidget(panel_[i], i == 3 ? 1 : 0);
    }
    uhr_ = new QTimer(this);
    connect(uhr_, &QTimer::timeout, this, [this] { uhrStellen(); });
    uhr_->start(1000);
}

void Hauptfenster::Statusleiste()
{
    panel_[0]->setText(Programmname + QStringLiteral("  ") + Programmversion);
    panel_[0]->setFixedWidth(Pixel(1500));
    panel_[1]->setText(QStringLiteral("Projekt: ") + p_.Projekt + QStringLiteral("  "));
    panel_[1]->setMinimumWidth(Pixel(2500));
    panel_[2]->setText(QStringLiteral("Position: ") + p_.Position + QStringLiteral("  "));
    panel_[2]->setMinimumWidth(Pixel(2500));
    aenderungAnzeigen(); // the file panel
    panel_[4]->setMinimumWidth(Pixel(1000));
    panel_[5]->setMinimumWidth(Pixel(1000));
    for (QLabel *panel : panel_) {
        panel->setAccessibleName(panel->text());
    }
    uhrStellen();
}

void Hauptfenster::uhrStellen()
{
    const QLocale ort;
    panel_[4]->setText(ort.toString(QDate::currentDate(), QLocale::ShortFormat));
    panel_[5]->setText(ort.toString(QTime::currentTime(), QLocale::ShortFormat));
}

void Hauptfenster::laden()
{
    Vorgaben(p_);
    // The file dialogs start in the user's documents, not in the program's folder, until a
    // folder of their kind is remembered.
    p_.Pfad = Ordnergedaechtnis::Dokumentenordner();
    setWindowState(windowState() | Qt::WindowMaximized);
    setWindowTitle(QStringLiteral("Querschnittswerte"));
    Statusleiste();
    eingabe_->laden();
    eingaberahmen_->showMaximized();
    stand_.festhalten(p_);
    aenderungAnzeigen();
    verlaufNeu();
}

void Hauptfenster::vorBefehl()
{
    if (eingaberahmen_->isVisible()) {
        eingabe_->eingabeUebernehmen();
    }
    verlauf().erfassen(); // the entry taken is a step of its own, before the command's
}

void Hauptfenster::mNeu()
{
    vorBefehl();
    if (!aenderungenKlaeren()) {
        return;
    }
    Neu(p_, *eingabe_);
    rechenstand_.reset(); // the results grid is empty now
    // The type's least count applies at once (a polygon has three corners), so the grid, the
    // count field and a file saved now all show the same rows.
    eingabe_->FormularAufbau();
    eingabe_->EingabeTabelleFuellen();
    eingabe_->ZeileAnzeigen(); // the row editor shows row 1 of the new table, not empty fields
    alsNeuFesthalten();
    verlaufNeu();
}

void Hauptfenster::nachOeffnen()
{
    eingabe_->FormularAufbau();
    eingabe_->KopffelderZeigen();
    // A cancelled or failed open leaves the project, and so its history, as it was.
    if (!verlauf().unveraendert()) {
        verlaufNeu();
    }
}

void Hauptfenster::moeffnen()
{
    vorBefehl();
    if (!aenderungenKlaeren()) {
        return;
    }
    // A file that cannot be read whole leaves the project as it was, not half replaced.
    const Projektzustand vorher = p_;
    const bool ok = Oeffnen(p_, dialog_, *eingabe_);
    if (!ok) {
        const bool geladen = p_.DateiGeladen;
        p_ = vorher;
        p_.DateiGeladen = geladen;
    }
    p_.Berechnet = false;
    nachOeffnen();
    if (ok) {
        gelesen(false);
    }
}

void Hauptfenster::dateiOeffnen(const QString &pfad)
{
    const Projektzustand vorher = p_;
    p_.DateiGeladen = true;
    eingabe_->BildLoeschen();
    const bool ok = DateiOeffnen(p_, pfad, dialog_, *eingabe_, false);
    if (!ok) {
        p_ = vorher;
        p_.DateiGeladen = true;
    }
    p_.Berechnet = false;
    nachOeffnen();
    if (ok) {
        gelesen(false);
    }
}

void Hauptfenster::mspeichern()
{
    vorBefehl();
    speichernUnter();
}

void Hauptfenster::mOeffnen_alt()
{
    vorBefehl();
    if (!aenderungenKlaeren()) {
        return;
    }
    // A cancelled or failed open leaves the project, its file and its history as they were.
    const bool ok = OeffnenAltMenue(p_, dialog_, *eingabe_);
    nachOeffnen();
    if (ok) {
        gelesen(true);
    }
}

void Hauptfenster::mEnde()
{
    // Ends without further events of the windows, once unsaved changes are settled.
    if (!aenderungenKlaeren()) {
        return;
    }
    beenden();
}

void Hauptfenster::mBer()
{
    vorBefehl();
    Berechnen(p_, dialog_, *eingabe_);
}

void Hauptfenster::mzoomQS()
{
    vorBefehl();
    grafikOeffnen(true);
}

void Hauptfenster::mzoomQ()
{
    vorBefehl();
    grafikOeffnen(false);
}

void Hauptfenster::grafikKnopf()
{
    if (p_.Typ == u"T") {
        dialog_.Meldung(QStringLiteral("z.Zt. keine Grafik möglich"));
    } else if (!p_.Berechnet) {
        dialog_.Meldung(QStringLiteral("Zuerst Berechnen wählen!"));
    } else {
        grafikOeffnen(true);
    }
}

void Hauptfenster::grafikOeffnen(bool mitSpannungen)
{
    if (p_.Typ == u"T") {
        dialog_.Meldung(QStringLiteral("z.Zt. keine Grafik möglich"));
        return;
    }
    berechnenFallsNoetig();
    p_.Ausgabeziel = 0;
    if (eingaberahmen_->isVisible()) {
        // "Zurück" gives the focus back to where the user was.
        QWidget *fokus = QApplication::focusWidget();
        fokusVorGrafik_ = (fokus != nullptr && eingabe_->isAncestorOf(fokus)) ? fokus : nullptr;
    }
    eingaberahmen_->hide();
    if (!grafikrahmen_) {
        grafik_ = new Grafikfenster(p_, dialog_);
        grafik_->zurueck = [this] { zurueck(); };
        grafikrahmen_ = mdi_->addSubWindow(grafik_, OhneSchliessen | Qt::WindowCloseButtonHint
                                                        | Qt::WindowSystemMenuHint);
        grafikrahmen_->setObjectName(QStringLiteral("frm_Vilo_graph_Rahmen"));
        grafikrahmen_->installEventFilter(this);
        aenderungAnzeigen(); // the caption names the project's file
    }
    grafikrahmen_->showMaximized();
    if (QLayout *anordnung = grafikrahmen_->layout()) {
        anordnung->activate();
    }
    p_.MitSpannungen = mitSpannungen ? 1 : 0;
    grafik_->zeichnen();
    p_.MitSpannungen = 0;
}

void Hauptfenster::zurueck()
{
    if (grafikrahmen_) {
        grafikrahmen_->hide();
    }
    eingaberahmen_->showMaximized();
    QWidget *fokus = fokusVorGrafik_ ? fokusVorGrafik_.data() : eingabe_->Command1;
    if (!fokus->isVisible()) {
        fokus = eingabe_->Command1;
    }
    fokus->setFocus(Qt::OtherFocusReason);
}

bool Hauptfenster::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::Resize && objekt == rollbereich_->viewport()) {
        eingabe_->sichtbareHoeheSetzen(rollbereich_->viewport()->height());
    }
    if (ereignis->type() == QEvent::Close) {
        if (objekt == eingaberahmen_) {
            ereignis->ignore(); // the input window stays: its load would reset the project
            return true;
        }
        if (objekt == grafikrahmen_) {
            ereignis->ignore(); // closing the graph window is "Zurück"
            zurueck();
            return true;
        }
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void Hauptfenster::drucken(int seitenzahl, int variante)
{
    vorBefehl();
    berechnenFallsNoetig();
    // The open page "Tragfähigkeit" is printed after the variant's pages, numbered on.
    std::optional<Tragfaehigkeitsbericht> tragfaehigkeit;
    if (tragfaehigkeit_->isVisible()) {
        tragfaehigkeit = tragfaehigkeit_->aktuellerBericht();
        ++seitenzahl;
    }
    p_.Seitenzahl = static_cast<qint16>(seitenzahl);
    Drucken(p_, variante, dialog_, nullptr, nullptr, nullptr,
            tragfaehigkeit ? &*tragfaehigkeit : nullptr);
}

void Hauptfenster::mEA()
{
    drucken(1, 1);
}

void Hauptfenster::mEAmG()
{
    drucken(2, 2);
}

void Hauptfenster::mGr()
{
    drucken(1, 3);
}

void Hauptfenster::mDAlles()
{
    vorBefehl();
    berechnenFallsNoetig();
    // The values of the two docks' calculations, computed now when a dock is closed or stale.
    const ErweiterteWerte werte = erweitert_->aktuelleWerte();
    const Schnittgroessen lasten = erweitert_->lasten();
    const Tragfaehigkeitsbericht bericht = tragfaehigkeit_->aktuellerBericht();
    AllesDrucken(p_, dialog_, werte, lasten, bericht);
}
