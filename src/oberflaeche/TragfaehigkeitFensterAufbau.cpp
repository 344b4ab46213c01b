// The dock window "Tragfähigkeit": its controls, the figures and the plots.
#include "Diagrammflaeche.h"
#include "Projektzustand.h"
#include "TragfaehigkeitFenster.h"
#include "Werkstoff.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// An exceeded utilisation: red and bold, and said in words beside it. Only current values are
// marked so; not current, they are greyed like the rest.
const QString Ueberschrittenstil = QStringLiteral("color: #c00000; font-weight: bold;");
// Property that marks the value and assessment cells of an exceeded utilisation; zahlenFuellen
// sets it on each cell and anzeigen reads it back to apply or drop the red style, so a change
// between current and not current needs no rebuild of the cells.
const char *const UeberschrittenMerkmal = "ueberschritten";

// A wrapping line whose text can be selected by mouse and keyboard; its object name is how the
// window's tests find it.
QLabel *Zeile(QWidget *eltern, const char *name)
{
    auto *zeile = new QLabel(eltern);
    zeile->setObjectName(QString::fromLatin1(name));
    zeile->setWordWrap(true);
    zeile->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return zeile;
}

// The text doubles as the accessible name, and an empty text hides the line so that it takes no
// room in the page.
void TextSetzen(QLabel *zeile, const QString &text)
{
    zeile->setText(text);
    zeile->setAccessibleName(text);
    zeile->setVisible(!text.isEmpty());
}

// One cell of the figure grid; groesser scales the font, e.g. 1.5 turns a 10 pt font into 15 pt,
// and at 1.0 the font is left as it is.
QLabel *Zelle(QWidget *eltern, const QString &name, const QString &text, double groesser = 1.0)
{
    auto *zelle = new QLabel(text, eltern);
    zelle->setObjectName(name);
    zelle->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (groesser != 1.0) {
        QFont schrift = zelle->font();
        schrift.setPointSizeF(schrift.pointSizeF() * groesser);
        zelle->setFont(schrift);
    }
    return zelle;
}

} // namespace

void TragfaehigkeitFenster::aufbauen()
{
    // The page scrolls so that the three plots stay reachable in a short dock; widgetResizable
    // lets the page widen with the dock.
    auto *rolle = new QScrollArea(this);
    rolle->setWidgetResizable(true);
    rolle->setFrameShape(QFrame::NoFrame);
    auto *inhalt = new QWidget(rolle);
    auto *spalte = new QVBoxLayout(inhalt);

    auto *eingabe = new QFormLayout;
    sorte_ = new QComboBox(inhalt);
    sorte_->setObjectName(QStringLiteral("Stahlsorte"));
    sorte_->setAccessibleName(QStringLiteral("Stahlsorte"));
    sorte_->addItems(Stahlsortennamen());
    // The typed entry comes after every grade, as the last item of the box.
    sorte_->addItem(Freitext);
    eingabe->addRow(QStringLiteral("Stahlsorte"), sorte_);
    sortengrund_ = Zeile(inhalt, "Sortengrund");
    // Hidden at the start; it only appears once a reason is set.
    sortengrund_->hide();
    eingabe->addRow(sortengrund_);
    auto *fyZeile = new QHBoxLayout;
    fy_ = new QLineEdit(inhalt);
    fy_->setObjectName(QStringLiteral("fy"));
    fy_->setAccessibleName(QStringLiteral("Streckgrenze fy"));
    fyEinheit_ = new QLabel(inhalt);
    fyEinheit_->setObjectName(QStringLiteral("fyEinheit"));
    fyZeile->addWidget(fy_, 1);
    fyZeile->addWidget(fyEinheit_);
    eingabe->addRow(QStringLiteral("Streckgrenze fy"), fyZeile);
    spalte->addLayout(eingabe);

    meldung_ = Zeile(inhalt, "Meldung");
    spalte->addWidget(meldung_);
    zustandszeile_ = Zeile(inhalt, "Zustand");
    spalte->addWidget(zustandszeile_);

    werteBereich_ = new QWidget(inhalt);
    werteBereich_->setObjectName(QStringLiteral("Werte"));
    auto *werte = new QVBoxLayout(werteBereich_);
    werte->setContentsMargins(0, 0, 0, 0);
    auto *zahlenfeld = new QWidget(werteBereich_);
    zahlen_ = new QGridLayout(zahlenfeld);
    zahlen_->setContentsMargins(0, 0, 0, 0);
    zahlen_->setHorizontalSpacing(10);
    // Column 4, past the four filled columns, takes the spare width so that symbol, value, unit
    // and assessment stay packed to the left.
    zahlen_->setColumnStretch(4, 1);
    werte->addWidget(zahlenfeld);
    hinweis_ = Zeile(werteBereich_, "Hinweis");
    werte->addWidget(hinweis_);
    // The plots are made once here; zahlenFuellen shows only those that have a curve.
    for (std::size_t i = 0; i < diagramme_.size(); ++i) {
        diagramme_.at(i) = new Diagrammflaeche(werteBereich_);
        diagramme_.at(i)->setObjectName(QStringLiteral("Diagramm") + QString::number(i + 1));
        werte->addWidget(diagramme_.at(i));
    }
    werte->addStretch(1);
    spalte->addWidget(werteBereich_, 1);
    spalte->addStretch();
    rolle->setWidget(inhalt);
    setWidget(rolle);
    setMinimumWidth(380);
}

void TragfaehigkeitFenster::zahlenFuellen()
{
    // Taking item 0 until none is left empties the grid; both the cell and its layout item are
    // deleted, so each refill starts from nothing.
    while (QLayoutItem *eintrag = zahlen_->takeAt(0)) {
        delete eintrag->widget();
        delete eintrag;
    }
    QWidget *feld = zahlen_->parentWidget();
    const std::vector<Tragfaehigkeitszeile> zeilen = Tragfaehigkeitszeilen(bericht_);
    for (int i = 0; i < static_cast<int>(zeilen.size()); ++i) {
        const Tragfaehigkeitszeile &z = zeilen[static_cast<std::size_t>(i)];
        // The object names "Symbol:", "Wert:", "Einheit:" and "Bewertung:" plus the symbol, e.g.
        // "Wert:Npl", are what zahl and bewertung look up.
        auto *symbol = Zelle(feld, QStringLiteral("Symbol:") + z.symbol, z.symbol, 1.5);
        symbol->setToolTip(z.groesse);
        auto *wert = Zelle(feld, QStringLiteral("Wert:") + z.symbol, z.wert, 1.5);
        wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        wert->setAccessibleName(z.groesse + QStringLiteral(": ") + z.vorlesetext());
        auto *einheit = Zelle(feld, QStringLiteral("Einheit:") + z.symbol, z.einheit, 1.5);
        auto *bewertung = Zelle(feld, QStringLiteral("Bewertung:") + z.symbol, z.bewertung, 1.5);
        wert->setProperty(UeberschrittenMerkmal, z.ueberschritten);
        bewertung->setProperty(UeberschrittenMerkmal, z.ueberschritten);
        zahlen_->addWidget(symbol, i, 0);
        zahlen_->addWidget(wert, i, 1);
        zahlen_->addWidget(einheit, i, 2);
        zahlen_->addWidget(bewertung, i, 3);
    }
    // With valid values the note is the fy line, followed on a new line by the report's message
    // when there is one; without them it stays empty and hidden, since anzeigen shows the message
    // in meldung_ instead.
    QString hinweis = bericht_.werte.gueltig ? bericht_.werte.meldung : QString();
    if (bericht_.werte.gueltig) {
        hinweis = Festigkeitszeile(bericht_) + (hinweis.isEmpty() ? QString() : u'\n' + hinweis);
    }
    TextSetzen(hinweis_, hinweis);
    for (std::size_t i = 0; i < diagramme_.size(); ++i) {
        // Plot i is shown only when the report has curve i; with two curves, e.g., the third plot
        // is hidden.
        const bool da = i < bericht_.kurven.size();
        if (da) {
            diagramme_.at(i)->zeigen(
                Diagramm(bericht_.kurven[i], bericht_.einheitLaenge, bericht_.einheitKraft));
        }
        diagramme_.at(i)->setVisible(da);
    }
}

void TragfaehigkeitFenster::anzeigen()
{
    // Set on each call, because the project's units can change between calculations.
    fyEinheit_->setText(Spannungseinheit(p_.EinheitLaenge, p_.EinheitKraft));
    QString zeile;
    // Only Rechnet and Veraltet have a status line; Leer, Werte and Fehler leave it empty and
    // therefore hidden.
    switch (zustand_) {
    case Zustand::Rechnet:
        zeile = Rechnettext;
        break;
    case Zustand::Veraltet:
        zeile = Veraltettext;
        break;
    default:
        break;
    }
    TextSetzen(zustandszeile_, zeile);
    // A message (bad fy, a grade refused) stands in the page in place of the figures.
    TextSetzen(meldung_, bericht_.werte.gueltig ? QString() : bericht_.werte.meldung);
    // The message is red and enabled only in Fehler; in Rechnet or Veraltet it is greyed like the
    // figures.
    meldung_->setEnabled(zustand_ == Zustand::Fehler);
    meldung_->setStyleSheet(zustand_ == Zustand::Fehler ? Ueberschrittenstil : QString());
    // The figures are shown only for valid values and enabled only while current, so every other
    // state greys them.
    werteBereich_->setVisible(bericht_.werte.gueltig);
    const bool aktuell = zustand_ == Zustand::Werte;
    werteBereich_->setEnabled(aktuell);
    // The red style is cleared while not current, so the disabled grey shows instead of the red.
    for (QLabel *zelle : werteBereich_->findChildren<QLabel *>()) {
        if (zelle->property(UeberschrittenMerkmal).toBool()) {
            zelle->setStyleSheet(aktuell ? Ueberschrittenstil : QString());
        }
    }
}

QString TragfaehigkeitFenster::zahl(const QString &symbol) const
{
    // findChild also searches the grid's cells below the window; a symbol without a row gives an
    // empty text.
    const auto *wert = findChild<QLabel *>(QStringLiteral("Wert:") + symbol);
    return wert != nullptr ? wert->text() : QString();
}

QString TragfaehigkeitFenster::bewertung(const QString &symbol) const
{
    const auto *wert = findChild<QLabel *>(QStringLiteral("Bewertung:") + symbol);
    return wert != nullptr ? wert->text() : QString();
}
