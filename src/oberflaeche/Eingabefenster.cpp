// The input window: load, per-type layout, emptying, type options, check boxes and buttons.
#include "Eingabefenster.h"

#include "Anzeigezahl.h"
#include "Berechnen.h"
#include "Bildflaeche.h"
#include "Dateibefehle.h"
#include "Dialog.h"
#include "EingabeGitter.h"
#include "Ereignisse.h"
#include "ErgebnisGitter.h"
#include "Ergebnisraster.h"
#include "Masse.h"
#include "Programmordner.h"
#include "Projektzustand.h"
#include "Vorgaben.h"
#include "Zahltext.h"
#include "Zeichnen.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

// aufbauen must run before verbinden: the controls start as null pointers, and verbinden connects
// to them and looks up the entry fields among the window's children.
Eingabefenster::Eingabefenster(Projektzustand &p, Dialog &dialog, QWidget *eltern)
    : QWidget(eltern), bildordner(QCoreApplication::applicationDirPath()), p_(p), dialog_(dialog)
{
    setObjectName(QStringLiteral("frm_Vilo"));
    aufbauen();
    verbinden();
}

Eingabefenster::~Eingabefenster() = default;

// Each check is kept in pruefungen_ so that eingabetastenVerbinden can pair a field with its check
// and eingabeUebernehmen can run the check of the focused field early.
void Eingabefenster::feldPruefung(QLineEdit *feld, std::function<void()> handler)
{
    pruefungen_.push_back(new Fokusverlust(feld, std::move(handler)));
}

void Eingabefenster::eingabetastenVerbinden()
{
    // Every entry field gets key handling, including fields with no focus-loss check. A field
    // without a check in pruefungen_ gets nullptr. This is why verbinden registers all checks
    // before calling this.
    for (QLineEdit *feld : findChildren<QLineEdit *>()) {
        const auto pruefung =
            std::find_if(pruefungen_.begin(), pruefungen_.end(),
                         [feld](const Fokusverlust *fokus) { return fokus->feld() == feld; });
        new Eingabetaste(feld, pruefung == pruefungen_.end() ? nullptr : *pruefung);
        new Rueckgaengigtasten(feld);
    }
}

void Eingabefenster::verbinden()
{
    // Only the header, count, parameter and load fields are checked on focus loss; the row-editor
    // fields Text8 to Text12 act on each text change instead.
    feldPruefung(Text1, [this] { text1Verlassen(); });
    feldPruefung(Text2, [this] { text2Verlassen(); });
    feldPruefung(Text3, [this] { text3Verlassen(); });
    feldPruefung(Text4, [this] { text4Verlassen(); });
    feldPruefung(Text5, [this] { text5Verlassen(); });
    feldPruefung(Text6, [this] { text6Verlassen(); });
    feldPruefung(Text7, [this] { text7Verlassen(); });
    feldPruefung(Text13, [this] { text13Verlassen(); });
    feldPruefung(Text14, [this] { text14Verlassen(); });
    feldPruefung(Text15, [this] { text15Verlassen(); });
    feldPruefung(Text16, [this] { text16Verlassen(); });

    eingabetastenVerbinden();

    // Text8 holds the row number and Text9 to Text12 hold the row's values; each value field
    // passes its own number so one handler serves all four.
    connect(Text8, &QLineEdit::textChanged, this, [this] { text8Geaendert(); });
    connect(Text9, &QLineEdit::textChanged, this, [this] { wertGeaendert(9); });
    connect(Text10, &QLineEdit::textChanged, this, [this] { wertGeaendert(10); });
    connect(Text11, &QLineEdit::textChanged, this, [this] { wertGeaendert(11); });
    connect(Text12, &QLineEdit::textChanged, this, [this] { wertGeaendert(12); });

    // toggled fires for the option turned off as well as the one turned on, so only the one turned
    // on acts: a change of mark gives one optionKlick.
    connect(Option1, &QRadioButton::toggled, this, [this](bool an) {
        if (an) {
            optionKlick(QStringLiteral("T"));
        }
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool an) {
        if (an) {
            optionKlick(QStringLiteral("P"));
        }
    });
    connect(Option3, &QRadioButton::toggled, this, [this](bool an) {
        if (an) {
            optionKlick(QStringLiteral("A"));
        }
    });
    // The user's click on an option of another type changes the type even while the program's
    // own mark (after an open) is silenced or stands on that option already.
    const std::pair<QRadioButton *, QString> optionen[] = {{Option1, QStringLiteral("T")},
                                                           {Option2, QStringLiteral("P")},
                                                           {Option3, QStringLiteral("A")}};
    // clicked is raised only by the user, not by setChecked, so the program's own marking never
    // reaches typWaehlen. The init-captures copy the structured bindings, which C++17 lambdas
    // cannot capture directly.
    for (const auto &[option, typ] : optionen) {
        connect(option, &QRadioButton::clicked, this,
                [this, option = option, typ = typ] { typWaehlen(option, typ); });
    }
    connect(Check1, &QCheckBox::toggled, this, [this](bool an) { check1Klick(an); });
    connect(Check2, &QCheckBox::toggled, this, [this](bool an) { check2Klick(an); });
    connect(Command1, &QPushButton::clicked, this, [this] { command1Klick(); });
    // Without a grafikKnopf from the main window, the button "Grafik" does nothing.
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (grafikKnopf) {
            grafikKnopf();
        }
    });
    connect(Command3, &QPushButton::clicked, this, [this] { command3Klick(); });
}

void Eingabefenster::laden()
{
    EingabeLeerenFelder();
    Vorgaben(p_);
    FormularAufbau();
    Label1->setText(QStringLiteral("Querschnittswerte von zusammengesetzten Querschnitten,\n"
                                   " polygonal berandeten Querschnitten ohne und mit "
                                   "Ausrundungen"));
    Label2->setText(QStringLiteral("Länge"));
    Label3->setText(QStringLiteral("Kraft"));
    Text1->setText(p_.EinheitLaenge);
    Text2->setText(p_.EinheitKraft);
    Label4->setText(QStringLiteral("Projekt"));
    Label5->setText(QStringLiteral("Position"));
    Text3->setText(p_.Projekt);
    Text4->setText(p_.Position);
    Option1->setText(QStringLiteral("ViloT"));
    Option2->setText(QStringLiteral("ViloP"));
    Option3->setText(QStringLiteral("ViloA"));
    Option1->setToolTip(QStringLiteral("zusammengesetzter Querschnitt"));
    Option2->setToolTip(QStringLiteral("polygonal berandeter Querschnitt"));
    Option3->setToolTip(QStringLiteral("polygonal berandeter Querschnitt mit Ausrundungen"));
    Label7->clear();
    Label8->clear();
    p_.Hauptachsen = true;
    Check1->setText(QStringLiteral("y/z-Achsen (symmetrischer Querschnitt)"));
    Check1->setChecked(false);
    Label14->clear();
    p_.Sonderzeichen = false;
    Check2->setText(QStringLiteral("Sonderzeichen drucken"));
    Check2->setChecked(false);
    p_.Ausgabeziel = 0;
    p_.MitSpannungen = 0;
    p_.DateiGeladen = false;
    if (p_.Pfad.isEmpty()) {
        p_.Pfad = p_.Programmverzeichnis;
    }
    // These values replace the defaults of type "A" after FormularAufbau has already written Text6
    // and Text7 from the state. The two fields are therefore written again, here showing gamma 10
    // and beta0 -90.
    if (p_.Typ == u"A") {
        p_.n = 1;
        p_.r[1] = 0;
        p_.alfa[1] = 90;
        p_.l[1] = 1;
        p_.gamma = 10;
        Text6->setText(Eingabezahl(p_.gamma));
        p_.beta[0] = -90;
        Text7->setText(Eingabezahl(p_.beta[0]));
    }
    p_.Anfangsseite = 1;
    p_.Anhangbezeichnung = QStringLiteral("A");
    EingabeTabelleFuellen();
    // The buttons are sized by KnopfSetzen (1750 × 600 twips) before knoepfePlatzieren reads
    // Command1's size to place them.
    KnopfSetzen(this, 1, QStringLiteral("Berechnen"));
    KnopfSetzen(this, 2, QStringLiteral("Grafik"));
    KnopfSetzen(this, 3, QStringLiteral("Speichern"));
    Check1->setAccessibleName(Check1->text());
    Check2->setAccessibleName(Check2->text());
    knoepfePlatzieren();
}

void Eingabefenster::FormularAufbau()
{
    const QString kraft = QStringLiteral("Normalkraft N [") + p_.EinheitKraft + QLatin1Char(']');
    Label11->setText(kraft);
    QString bilddatei;
    const QString typ = p_.Typ;
    // This is the row count before the least count of the type is applied. Example: type "P" with
    // n = 1 becomes n = 3; 3 ≠ 1, so the grid is refilled below.
    const qint16 zeilen = typ == u"A" ? p_.nE : p_.n;
    // For a type other than "T", "P" or "A" the captions are left as they are. Because bilddatei
    // stays empty, the picture is cleared further down.
    if (typ == u"T" || typ == u"P" || typ == u"A") {
        if (typ == u"T") {
            p_.n = std::max<qint16>(p_.n, 1);
            bilddatei = QStringLiteral("BildViloT.jpg");
        } else if (typ == u"P") {
            p_.n = std::max<qint16>(p_.n, 3);
            bilddatei = QStringLiteral("BildViloP.jpg");
        } else {
            p_.nE = std::max<qint16>(p_.nE, 3);
            bilddatei = QStringLiteral("BildViloA.jpg");
        }
        const bool t = typ == u"T";
        const bool a = typ == u"A";
        Fenstertitel(Typtitel(typ));
        // Marking the option raises its click when the mark moves (nested).
        (t ? Option1 : a ? Option3 : Option2)->setChecked(true);
        Label6->setText(t ? QStringLiteral("Anzahl N der Teilquerschnitte")
                          : QStringLiteral("Anzahl N der Eckpunkte"));
        Label7->setText(t   ? QStringLiteral("\nGesamthöhe HG")
                        : a ? QStringLiteral("Polygonwinkel Ausrundung gamma")
                            : QString());
        Label8->setText(a ? QStringLiteral("Anfangswinkel beta0") : QString());
        Label9->setText(t   ? QStringLiteral("Nr./b/h/zs")
                        : a ? QStringLiteral("Nr./r/alfa/l")
                            : QStringLiteral("Nr./y/z"));
        Label10->setText(a ? QStringLiteral("Toleranz Anfang-/ Endpunkt in %") : QString());
        const QString moment =
            QStringLiteral(" [") + p_.EinheitKraft + p_.EinheitLaenge + QLatin1Char(']');
        Label12->setText((t ? QStringLiteral("Biegemoment M") : QStringLiteral("Biegemoment My"))
                         + moment);
        Label13->setText(t ? QString() : QStringLiteral("Mz"));
        Text5->setText(Ganzzahltext(a ? p_.nE : p_.n));
        // The value fields follow the columns of the type. "T" uses Text9 to Text12 (b, h, zs and
        // one more), "A" uses Text10 to Text12, and "P" uses only Text10 and Text11.
        Text6->setVisible(!(typ == u"P"));
        if (t) {
            Text6->setText(Eingabezahl(p_.hG));
        } else if (a) {
            Text6->setText(Eingabezahl(p_.gamma));
        }
        Text7->setVisible(a);
        Text9->setVisible(t);
        Text12->setVisible(!(typ == u"P"));
        Text13->setVisible(a);
        // Mz (Text16, Label13) exists only for "P" and "A"; "T" has the single moment M.
        Text16->setVisible(!t);
        Command3->setVisible(a);
        if (a) {
            Text7->setText(Eingabezahl(p_.beta[0]));
            Text13->setText(Prozenttext(p_.Toleranz));
            // Example: with nE = 5 the tip reads "Die 5 Längen l und Winkel alfa …".
            Text13->setToolTip(QStringLiteral("Die ") + Ganzzahltext(p_.nE)
                               + QStringLiteral(" Längen l und Winkel alfa müssen - "
                                                "aneinandergereiht - näherungsweise den "
                                                "Ausgangspunkt ergeben!"));
            Command3->setToolTip(QStringLiteral("Speichern im Format des Programms ViloP"));
        }
        Text5->setAccessibleName(Label6->text());
        Text6->setAccessibleName(t ? QStringLiteral("Gesamthöhe HG")
                                   : QStringLiteral("Polygonwinkel Ausrundung gamma"));
        Text15->setAccessibleName(t ? QStringLiteral("Biegemoment M")
                                    : QStringLiteral("Biegemoment My"));
        editorNamen();
    }
    Label11->setText(kraft);
    lastbeschriftungEinpassen();
    if ((typ == u"A" ? p_.nE : p_.n) != zeilen) {
        EingabeTabelleFuellen(); // the least count of the type added rows: the grid shows them
    }
    // A missing or unreadable picture leaves the view empty; the window stays usable.
    const QString pfad = bilddatei.isEmpty() ? QString() : Bildpfad(bilddatei, bildordner);
    // The picture is read only when the type changes it, not at every re-layout.
    if (pfad == bildpfad_ && !pfad.isEmpty()) {
        return;
    }
    bildpfad_ = pfad;
    QPixmap bild;
    if (!pfad.isEmpty() && bild.load(pfad)) {
        Image1->setPixmap(bild);
    } else {
        bildpfad_.clear(); // an unreadable picture is tried again next time
        Image1->clear();
    }
}

void Eingabefenster::lastbeschriftungEinpassen()
{
    // With long unit texts the captions of the loads would run under their fields.
    SchriftEinpassen(Label11, font());
    SchriftEinpassen(Label12, font());
}

// The braced scope keeps programmtext_ raised only while Text5 to Text12 change, so the row
// editor's textChanged handlers can tell these changes from typing. Text8 goes back to row 1.
void Eingabefenster::EingabeLeerenFelder()
{
    {
        const Programmtext programm(programmtext_);
        Text5->clear();
        Text6->clear();
        Text7->clear();
        Text8->setText(QStringLiteral("1"));
        Text9->clear();
        Text10->clear();
        Text11->clear();
        Text12->clear();
    }
    Text13->clear();
    Text14->clear();
    Text15->clear();
    Text16->clear();
    MSFlexGrid2->leeren();
    Picture1->loeschen();
    // This matches FormularAufbau: only "T" has the fourth value field.
    Text9->setVisible(p_.Typ == u"T");
}

void Eingabefenster::optionKlick(const QString &typ)
{
    // While a loaded file is being shown, the program's own marking of an option must not reset
    // the project to defaults.
    if (p_.DateiGeladen) {
        return;
    }
    const bool wechsel = typ != p_.Typ;
    // The user is asked only on a real change. If the answer is false, the signals are blocked so
    // that putting the mark back does not call optionKlick again.
    if (wechsel && vorTypwechsel && !vorTypwechsel()) {
        // The mark goes back to the project's type without a click of its own.
        const QSignalBlocker t(Option1);
        const QSignalBlocker p(Option2);
        const QSignalBlocker a(Option3);
        (p_.Typ == u"T" ? Option1 : p_.Typ == u"A" ? Option3 : Option2)->setChecked(true);
        return;
    }
    // The header the user typed stays with the project; the type brings only its section.
    const QString projekt = p_.Projekt;
    const QString position = p_.Position;
    const QString laenge = p_.EinheitLaenge;
    const QString kraft = p_.EinheitKraft;
    p_.Typ = typ;
    Vorgaben(p_);
    p_.Projekt = projekt;
    p_.Position = position;
    p_.EinheitLaenge = laenge;
    p_.EinheitKraft = kraft;
    FormularAufbau();
    EingabeTabelleFuellen();
    ZeileAnzeigen();
    Picture1->loeschen();
    KopffelderZeigen();
    // nachTypwechsel runs only on a real change, while the status bar is refilled on every pass.
    if (wechsel && nachTypwechsel) {
        nachTypwechsel();
    }
    if (statusleiste) {
        statusleiste();
    }
}

void Eingabefenster::typWaehlen(QRadioButton *option, const QString &typ)
{
    // Nothing to do when the mark went back (the user kept the project) or the type changed
    // already through the mark's own click.
    if (!option->isChecked() || p_.Typ == typ) {
        return;
    }
    // Example: after an open of a "P" project, DateiGeladen is true and the user clicks Option1.
    // The toggled handler returns early in optionKlick. This click then finds Typ "P" ≠ "T",
    // clears the flag and changes the type.
    p_.DateiGeladen = false;
    optionKlick(typ);
}

void Eingabefenster::check1Klick(bool gesetzt)
{
    // The check box means the y/z axes, so it is stored inverted as Hauptachsen, and the results
    // are recalculated at once.
    p_.Hauptachsen = !gesetzt;
    Berechnen(p_, dialog_, *this);
}

void Eingabefenster::check2Klick(bool gesetzt)
{
    // Only stored; it affects printing, so nothing is recalculated.
    p_.Sonderzeichen = gesetzt;
}

void Eingabefenster::command1Klick()
{
    BerechnenKnopf(p_, dialog_, *this);
}

void Eingabefenster::command3Klick()
{
    // The status bar is refilled only when the save succeeded.
    if (SpeichernAlsPolygon(p_, dialog_, *this) && statusleiste) {
        statusleiste(); // the "Datei" panel names the file just written
    }
}

void Eingabefenster::resizeEvent(QResizeEvent *ereignis)
{
    QWidget::resizeEvent(ereignis);
    knoepfePlatzieren();
}

// Example with a 1750 × 600 twip button: all three stand 2275 twips left of the right edge.
// Command3 is 960 twips above the bottom edge, Command2 1620 and Command1 2280, so the steps of
// 660 twips leave 60 twips between the buttons.
void Eingabefenster::knoepfePlatzieren()
{
    // Twips of the inner size; the buttons stand in a column at the bottom right of the part
    // on screen (on a small screen the window scrolls, and the status bar must not hide them).
    const double breite = TwipsAus(width());
    // sichtbareHoehe_ = 0 means the whole window is on screen; otherwise the smaller of the two
    // heights is the bottom edge used.
    const double hoehe =
        TwipsAus(sichtbareHoehe_ > 0 ? std::min(height(), sichtbareHoehe_) : height());
    const double w = TwipsAus(Command1->width());
    const double h = TwipsAus(Command1->height());
    Command3->move(Pixel(breite - 1.3 * w), Pixel(hoehe - 1.6 * h));
    Command2->move(Pixel(breite - 1.3 * w), Pixel(hoehe - 2.7 * h));
    Command1->move(Pixel(breite - 1.3 * w), Pixel(hoehe - 3.8 * h));
}

void Eingabefenster::sichtbareHoeheSetzen(int pixel)
{
    // The buttons move at once, not only on the next resize.
    sichtbareHoehe_ = pixel;
    knoepfePlatzieren();
}

void KnopfSetzen(QWidget *fenster, int index, const QString &beschriftung)
{
    if (index < 1 || index > 4) {
        return;
    }
    // The button is found by its objectName "Command1" to "Command4", so this works for any window
    // that names its buttons that way; a missing one is skipped.
    auto *knopf =
        fenster->findChild<QPushButton *>(QStringLiteral("Command") + QString::number(index));
    if (knopf == nullptr) {
        return;
    }
    knopf->resize(Pixel(1750), Pixel(600));
    knopf->setFont(ArialSchrift(14, false));
    knopf->setText(beschriftung);
    knopf->setAccessibleName(beschriftung);
}

// Anzeige: what the engine shows through the window.

void Eingabefenster::BildLoeschen()
{
    Picture1->loeschen();
}

void Eingabefenster::EingabeLeeren()
{
    EingabeLeerenFelder();
}

void Eingabefenster::EingabeTabelle()
{
    EingabeTabelleFuellen();
}

void Eingabefenster::Erlaeuterungen(const QString &text)
{
    Label14->clear();
    // Windows line ends become "\n" so that each line break counts once when the wrapped height is
    // measured.
    QString zeilen = text;
    zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Label14->setText(zeilen);
    // The warnings after the seven lines must not be cut off by the fixed frame: the text
    // shrinks until it fits, down to a size still readable.
    QFont schrift = font();
    const auto hoehe = [this, &zeilen](const QFont &f) {
        return QFontMetrics(f)
            .boundingRect(QRect(0, 0, Label14->width(), 100000), Qt::TextWordWrap, zeilen)
            .height();
    };
    // The text shrinks in steps of 0.25 pt. Example: a 9 pt text that never fits takes twelve
    // steps and stops at 6 pt, even if it still overflows. The height 100000 stands for an
    // unlimited box.
    while (schrift.pointSizeF() > 6.0 && hoehe(schrift) > Label14->height()) {
        schrift.setPointSizeF(schrift.pointSizeF() - 0.25);
    }
    Label14->setFont(schrift);
}

void Eingabefenster::ErgebnisTabelle(const Ergebnisraster &raster)
{
    MSFlexGrid2->zeigen(raster);
    if (nachBerechnung) {
        nachBerechnung();
    }
}

void Eingabefenster::Zeichnen()
{
    // Ausgabeziel -1 draws into the picture in the window and 0 draws on the graph window; any
    // other value draws nothing.
    if (p_.Ausgabeziel == -1) {
        zeichnenImBild();
    } else if (p_.Ausgabeziel == 0 && grafikZeichnen) {
        grafikZeichnen();
    }
}

void Eingabefenster::zeichnenImBild()
{
    ::Zeichnen(p_, Picture1->flaeche(), dialog_);
    Picture1->update();
}

QString Eingabefenster::Typtitel(const QString &typ)
{
    if (typ == u"T") {
        return QStringLiteral("Aus Teilflächen zusammengesetzte Querschnitte ViloT");
    }
    // Any type other than "T" or "A" gets the caption of ViloP.
    return typ == u"A" ? QStringLiteral("Polygonal berandete Querschnitte mit Ausrundungen ViloA")
                       : QStringLiteral("Polygonal berandete Querschnitte ViloP");
}

void Eingabefenster::Fenstertitel(const QString &titel)
{
    setWindowTitle(titel);
    // The main window gets the same caption so that it can add the file to its frame.
    if (titelSetzen) {
        titelSetzen(titel);
    }
}

void Eingabefenster::KopffelderZeigen()
{
    Text1->setText(p_.EinheitLaenge);
    Text2->setText(p_.EinheitKraft);
    Text3->setText(p_.Projekt);
    Text4->setText(p_.Position);
}

void Eingabefenster::eingabeUebernehmen()
{
    for (Fokusverlust *pruefung : pruefungen_) {
        // While a menu is open, the field may not report hasFocus but is still the window's
        // focusWidget; checking both lets the entry be taken either way.
        if (pruefung->feld()->hasFocus() || pruefung->feld() == focusWidget()) {
            pruefung->vorwegnehmen();
        }
    }
}
