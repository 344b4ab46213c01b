// The section dialog: search, list, values and outline of the selected section.
#include "ProfilDialog.h"

#include "Profilskizze.h"
#include "Walzprofile.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The rows of the values: caption and the value of the section.
struct Wertzeile {
    // Each row's caption has its value's name as the second word. The constructor uses that word
    // as the object name of the value label.
    const char16_t *beschriftung;
    // A pointer to a member, so zeigen can read row i's value from whichever section is selected.
    float Walzprofil::*wert;
};

// The order here is the order of werte_, because the constructor appends one label per row. zeigen
// relies on both using the same index.
const Wertzeile Wertzeilen[] = {
    {u"Höhe h [mm]", &Walzprofil::h},
    {u"Breite b [mm]", &Walzprofil::b},
    {u"Stegdicke tw [mm]", &Walzprofil::tw},
    {u"Flanschdicke tf [mm]", &Walzprofil::tf},
    {u"Radius r [mm]", &Walzprofil::r},
    {u"Fläche A [cm²]", &Walzprofil::A},
    {u"Trägheitsmoment Iy [cm⁴]", &Walzprofil::Iy},
    {u"Trägheitsmoment Iz [cm⁴]", &Walzprofil::Iz},
};

// A table value as the steel tables print it, in the German number format: as many decimals as
// the figure has (3,8 and 25170, not 3,7999999 or 25.170,0).
QString Tabellenzahl(float wert)
{
    QLocale ort;
    // The default locale decides the decimal sign. Grouping is off, so 25170 shows without a
    // separator.
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    // The float is first rounded to 7 significant digits. The stored 3.8f is 3.7999999…, which
    // becomes "3.8", then the double 3.8. Shortest formatting then prints "3,8" rather than
    // trailing digits.
    return ort.toString(QString::number(wert, 'g', 7).toDouble(), 'f',
                        QLocale::FloatingPointShortest);
}

// The buddy lets the ampersand key of the caption focus the field. The accessible name drops the
// ampersand and a final colon: "&Suchen:" becomes "Suchen".
QLabel *Beschriftung(const QString &text, QWidget *feld)
{
    auto *label = new QLabel(text);
    label->setBuddy(feld);
    QString name = QString(text).remove(u'&');
    if (name.endsWith(u':')) {
        name.chop(1);
    }
    feld->setAccessibleName(name);
    return label;
}

} // namespace

ProfilDialog::ProfilDialog(const QString &typ, const QString &einheit, QWidget *eltern)
    : QDialog(eltern)
{
    setObjectName(QStringLiteral("Walzprofil einfügen"));
    setWindowTitle(QStringLiteral("Walzprofil einfügen"));

    suche_ = new QLineEdit;
    suche_->setObjectName(QStringLiteral("Suche"));
    suche_->setPlaceholderText(QStringLiteral("z. B. HEB 300, IPE 200, HE 200 A"));
    suche_->setClearButtonEnabled(true);
    // The filter lets the arrow and page keys reach the list while the search field keeps the
    // focus.
    suche_->installEventFilter(this);

    liste_ = new QListWidget;
    liste_->setObjectName(QStringLiteral("Profilliste"));
    liste_->setAccessibleName(QStringLiteral("Profile"));
    // Room for the longest name beside the scroll bar, no more: the values need the width.
    liste_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("HEM 1000")) * 2
                          + liste_->verticalScrollBar()->sizeHint().width());

    auto *werte = new QFormLayout;
    for (const Wertzeile &zeile : Wertzeilen) {
        auto *wert = new QLabel;
        // The object name is the caption's second word: "Höhe h [mm]" gives "h", "Trägheitsmoment
        // Iy [cm⁴]" gives "Iy".
        wert->setObjectName(QString::fromUtf16(zeile.beschriftung).section(u' ', 1, 1));
        wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The minimum width fits a seven-digit value with one decimal, so the column does not jump
        // while the user scrolls through sections.
        wert->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000,0")));
        wert->setTextInteractionFlags(Qt::TextSelectableByMouse);
        werte->addRow(Beschriftung(QString::fromUtf16(zeile.beschriftung), wert), wert);
        werte_ << wert;
    }
    skizze_ = new Profilskizze;

    auto *eingaben = new QFormLayout;
    // Only types "T" and "P" get an extra field. For any other type, zS_ and gamma_ stay nullptr
    // and wahl returns empty strings for both.
    if (typ == u"T") {
        zS_ = new QLineEdit;
        zS_->setObjectName(QStringLiteral("zS"));
        zS_->setPlaceholderText(QStringLiteral("halbe Profilhöhe"));
        eingaben->addRow(
            Beschriftung(QStringLiteral("Schwerachsabstand &zS [") + einheit + u']', zS_), zS_);
    } else if (typ == u"P") {
        gamma_ = new QLineEdit(QStringLiteral("5"));
        gamma_->setObjectName(QStringLiteral("gamma"));
        eingaben->addRow(
            Beschriftung(QStringLiteral("&Winkelschritt der Ausrundungen [°]"), gamma_), gamma_);
    }

    auto *knoepfe = new QDialogButtonBox;
    einfuegen_ = knoepfe->addButton(QStringLiteral("&Einfügen"), QDialogButtonBox::AcceptRole);
    einfuegen_->setObjectName(QStringLiteral("Einfuegen"));
    einfuegen_->setAccessibleName(QStringLiteral("Einfügen"));
    // As the default button, Return in the search field or the list triggers "Einfügen".
    einfuegen_->setDefault(true);
    QPushButton *abbrechen =
        knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    abbrechen->setAccessibleName(QStringLiteral("Abbrechen"));

    auto *suchzeile = new QHBoxLayout;
    suchzeile->addWidget(Beschriftung(QStringLiteral("&Suchen:"), suche_));
    suchzeile->addWidget(suche_, 1);
    // Row 0 holds the search. The list spans rows 1–2 of column 0, and the values and sketch share
    // row 1. The stretch on column 2 and row 2 gives extra room to the sketch and the entries.
    auto *raster = new QGridLayout(this);
    raster->addLayout(suchzeile, 0, 0, 1, 3);
    raster->addWidget(liste_, 1, 0, 2, 1);
    raster->addLayout(werte, 1, 1);
    raster->addWidget(skizze_, 1, 2);
    raster->addLayout(eingaben, 2, 1, 1, 2, Qt::AlignTop);
    raster->addWidget(knoepfe, 3, 0, 1, 3);
    raster->setColumnStretch(2, 1);
    raster->setRowStretch(2, 1);

    connect(suche_, &QLineEdit::textChanged, this, &ProfilDialog::filtern);
    connect(liste_, &QListWidget::currentRowChanged, this, &ProfilDialog::zeigen);
    // A double click inserts; Return reaches the default button from the list as well.
    connect(liste_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // With no section selected, for example when nothing matches, the accept button leaves the
    // dialog open.
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] {
        if (gewaehlt() != nullptr) {
            accept();
        }
    });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // An empty search fills the list, selects the first match and shows its values before the
    // dialog first appears.
    filtern(QString());
    suche_->setFocus();
}

ProfilDialog::~ProfilDialog() = default;

const Walzprofil *ProfilDialog::gewaehlt() const
{
    const int zeile = liste_->currentRow();
    // currentRow is -1 when no row is selected. Both bounds give nullptr then, and also for a row
    // outside treffer_.
    return zeile >= 0 && zeile < treffer_.size() ? treffer_[zeile] : nullptr;
}

Profilwahl ProfilDialog::wahl() const
{
    Profilwahl gewaehlt_;
    gewaehlt_.profil = gewaehlt();
    // The text is trimmed, so a field of spaces counts as empty and the caller uses the default.
    gewaehlt_.zS = zS_ != nullptr ? zS_->text().trimmed() : QString();
    gewaehlt_.gamma = gamma_ != nullptr ? gamma_->text().trimmed() : QString();
    return gewaehlt_;
}

void ProfilDialog::filtern(const QString &suchtext)
{
    // The selected section stays selected while it matches; otherwise the first match is.
    const Walzprofil *vorher = gewaehlt();
    // treffer_ is replaced before the list is rebuilt. While the blocker holds, clear, addItem and
    // setCurrentRow do not call zeigen with the rows and treffer_ out of step.
    treffer_ = ProfileFiltern(suchtext);
    const QSignalBlocker sperre(liste_);
    liste_->clear();
    for (const Walzprofil *profil : std::as_const(treffer_)) {
        liste_->addItem(profil->Name());
    }
    if (!treffer_.isEmpty()) {
        // indexOf gives -1 when the previous section is not among the new matches, or none was
        // selected. max turns that into row 0: the previous section at index 5 of the new matches
        // stays selected at row 5.
        liste_->setCurrentRow(static_cast<int>(std::max<qsizetype>(treffer_.indexOf(vorher), 0)));
    }
    // zeigen runs once, after the signals are released, even with no match. It then sets every
    // value to "–" and disables "Einfügen".
    zeigen();
}

void ProfilDialog::zeigen()
{
    const Walzprofil *profil = gewaehlt();
    for (qsizetype i = 0; i < werte_.size(); ++i) {
        werte_[i]->setText(profil != nullptr ? Tabellenzahl(profil->*Wertzeilen[i].wert)
                                             : QStringLiteral("–"));
    }
    skizze_->setzen(profil);
    einfuegen_->setEnabled(profil != nullptr);
    if (profil != nullptr) {
        // Scrolling keeps the current row in view after filtering and after key moves sent from
        // the search field.
        liste_->scrollToItem(liste_->currentItem());
    }
}

bool ProfilDialog::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // The keys that move in a list move in it from the search field too.
    if (objekt == suche_ && ereignis->type() == QEvent::KeyPress) {
        // The KeyPress check above makes the cast to QKeyEvent valid.
        const int taste = static_cast<QKeyEvent *>(ereignis)->key();
        if (taste == Qt::Key_Up || taste == Qt::Key_Down || taste == Qt::Key_PageUp
            || taste == Qt::Key_PageDown) {
            // The event is delivered to the list at once. Returning true keeps the search field
            // from also moving its text cursor.
            QCoreApplication::sendEvent(liste_, ereignis);
            return true;
        }
    }
    // Every other key, including typed text, is left to the normal handling, so the search field
    // still edits.
    return QDialog::eventFilter(objekt, ereignis);
}
