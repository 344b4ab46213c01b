// The input grid: the table rows of the project (sub-sections, corner points, corners) as a view.
#include "EingabeGitter.h"

#include "Formatmuster.h"
#include "Masse.h"
#include "Projektzustand.h"
#include "Runden.h"
#include "Tabellenbearbeitung.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>

namespace {

// Height of a data row: that of the laid-out grid, or more when the font needs it.
constexpr int ZeilenhoeheTwips = 240;

// Counts include column 0, the row number; 0 marks a type that has no table.
int Spaltenzahl(const QString &typ)
{
    if (typ == u"T") {
        return 5;
    }
    if (typ == u"P") {
        return 3;
    }
    if (typ == u"A") {
        return 4;
    }
    return 0;
}

// "T" columns use the second pattern, "P" and "A" columns the first.
const QString Ziffern3 = QStringLiteral("0.000");
const QString Ziffern3Mindestens1 = QStringLiteral("#0.000");

} // namespace

// One width in twips per column, of size Spaltenzahl(typ): column 0 gets a tenth, column 1 the
// width divided by 4 for "T" or by the type's divisor otherwise, the remaining columns the
// divisor's share. For "P" and 9000 twips: 900, 3214, 3214. An unknown type gives an empty vector.
std::vector<int> EingabeSpaltenbreiten(const QString &typ, int breiteTwips)
{
    double teiler = 0; // of the value columns
    if (typ == u"T") {
        teiler = 4.8;
    } else if (typ == u"P") {
        teiler = 2.8;
    } else if (typ == u"A") {
        teiler = 3.5;
    } else {
        return {};
    }
    const auto breite = [breiteTwips](double anteil) {
        return static_cast<int>(RundenGerade(breiteTwips / anteil));
    };
    std::vector<int> breiten{breite(10.0), breite(typ == u"T" ? 4.0 : teiler)};
    // Only the columns from 2 onward take the fill value; the first two keep their own widths.
    breiten.resize(static_cast<std::size_t>(Spaltenzahl(typ)), breite(teiler));
    return breiten;
}

EingabeTabelleModell::EingabeTabelleModell(Projektzustand &p, QObject *eltern)
    : QAbstractTableModel(eltern), p_(p)
{
}

// Besides resetting the view, this changes the project: type "A" gets at least 3 rows in nE, and
// other types a zero n becomes 1.
void EingabeTabelleModell::neuAufbauen()
{
    beginResetModel();
    if (p_.Typ == u"A") {
        p_.nE = std::max<qint16>(p_.nE, 3);
    } else if (p_.n == 0) {
        p_.n = 1;
    }
    // For a type without a table, the previous type, unit and row count stay, and the view keeps
    // the last valid layout.
    if (Spaltenzahl(p_.Typ) > 0) {
        typ_ = p_.Typ;
        einheit_ = p_.EinheitLaenge;
        // Only rows 1 to 200 exist; a count beyond them (a damaged state) shows what exists.
        zeilen_ = std::clamp<int>(typ_ == u"A" ? p_.nE : p_.n, 0, MaxZeilen);
    }
    endResetModel();
}

int EingabeTabelleModell::rowCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : zeilen_;
}

int EingabeTabelleModell::columnCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : Spaltenzahl(typ_);
}

// tabellenzeile is 1-based, like the project's arrays; data() and headerData() add 1 to the view's
// 0-based row.
QString EingabeTabelleModell::zellText(int tabellenzeile, int spalte) const
{
    const auto i = static_cast<std::size_t>(tabellenzeile);
    if (spalte == 0) {
        return Formatieren(static_cast<double>(tabellenzeile), QStringLiteral("##"));
    }
    if (typ_ == u"T") {
        switch (spalte) {
        case 1:
            return Formatieren(p_.Profil[i], QStringLiteral("#"));
        case 2:
            return Formatieren(p_.b[i], Ziffern3Mindestens1);
        case 3:
            return Formatieren(p_.h[i], Ziffern3Mindestens1);
        default:
            return Formatieren(p_.zS[i], Ziffern3Mindestens1);
        }
    }
    if (typ_ == u"P") {
        return Formatieren(spalte == 1 ? p_.y[i] : p_.z[i], Ziffern3);
    }
    switch (spalte) {
    case 1:
        return Formatieren(p_.r[i], Ziffern3);
    case 2:
        return Formatieren(p_.alfa[i], Ziffern3);
    default:
        return Formatieren(p_.l[i], Ziffern3);
    }
}

QVariant EingabeTabelleModell::data(const QModelIndex &index, int rolle) const
{
    // Indexes beyond the current row or column count return nothing, so the arrays are never read
    // past zeilen_.
    if (!index.isValid() || index.row() >= zeilen_ || index.column() >= columnCount()) {
        return {};
    }
    switch (rolle) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return zellText(index.row() + 1, index.column());
    case Qt::TextAlignmentRole:
        return index.column() == 0 ? QVariant(Qt::AlignLeft | Qt::AlignBottom)
                                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

// Each column header has two lines, zeile 0 on top and 1 below; headerData() joins them. For "P"
// column 1 that is "y " above the length unit.
QString EingabeTabelleModell::kopfText(int zeile, int spalte) const
{
    const QString &e = einheit_;
    if (spalte == 0) {
        return zeile == 0 ? QStringLiteral("Nr.") : QString();
    }
    const bool oben = zeile == 0;
    if (typ_ == u"T") {
        switch (spalte) {
        case 1:
            return oben ? QStringLiteral("Rechteck: 1") : QStringLiteral("bzw. Profil: 2");
        case 2:
            return oben ? QStringLiteral("b [") + e + u']'
                        : QStringLiteral("A [") + e + QStringLiteral("²]");
        case 3:
            return oben ? QStringLiteral("h [") + e + u']'
                        : QStringLiteral("I [") + e + QStringLiteral("4]");
        default:
            return QStringLiteral("zs [") + e + u']';
        }
    }
    if (typ_ == u"P") {
        return oben ? (spalte == 1 ? QStringLiteral("y ") : QStringLiteral("z ")) : e;
    }
    switch (spalte) {
    case 1:
        return oben ? QStringLiteral("r ") : e;
    case 2:
        return oben ? QStringLiteral("alfa") : QStringLiteral("°");
    default:
        return oben ? QStringLiteral("l ") : e;
    }
}

QVariant EingabeTabelleModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    // Column 0 is hidden by the grid, so the row numbers show in the vertical header instead.
    if (richtung == Qt::Vertical) {
        if (abschnitt < 0 || abschnitt >= zeilen_) {
            return {};
        }
        if (rolle == Qt::DisplayRole) {
            return zellText(abschnitt + 1, 0);
        }
        return rolle == Qt::TextAlignmentRole ? QVariant(Qt::AlignLeft | Qt::AlignBottom)
                                              : QVariant();
    }
    if (abschnitt < 0 || abschnitt >= columnCount()) {
        return {};
    }
    if (rolle == Qt::DisplayRole) {
        return kopfText(0, abschnitt) + u'\n' + kopfText(1, abschnitt);
    }
    return rolle == Qt::TextAlignmentRole ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant();
}

// Cells can be selected but never edited in place.
Qt::ItemFlags EingabeTabelleModell::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

EingabeGitter::EingabeGitter(Projektzustand &p, QWidget *eltern)
    : QTableView(eltern), modell_(new EingabeTabelleModell(p, this)), p_(p)
{
    setModel(modell_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &neu) {
                // folgen_ is raised while zeileFolgen() moves the current row, so only moves made
                // by the user report zeileGewaehlt, with a 1-based row.
                if (folgen_ == 0 && neu.isValid()) {
                    Q_EMIT zeileGewaehlt(neu.row() + 1);
                }
            });
    setTabKeyNavigation(false); // Tab leaves the grid for the next control
    setWordWrap(false);
    setCornerButtonEnabled(false);
    for (QHeaderView *kopf : {horizontalHeader(), verticalHeader()}) {
        kopf->setSectionResizeMode(QHeaderView::Fixed);
        kopf->setSectionsClickable(false);
        kopf->setHighlightSections(false);
        kopf->setMinimumSectionSize(1);
    }
    // The corner over the row numbers is Qt's corner button; it gets the caption "Nr.".
    if (auto *ecke = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        ecke->installEventFilter(this);
    }
    zeilenhoeheSetzen();
}

void EingabeGitter::neuAufbauen()
{
    // The rebuild resets the model, which forgets the current row: it is marked again.
    const int zeile = currentIndex().row() + 1;
    modell_->neuAufbauen();
    zeileFolgen(zeile);
    const std::vector<int> breiten =
        EingabeSpaltenbreiten(modell_->angezeigterTyp(), Entwurfsbreite);
    // Column 0 is skipped: it is hidden, and its width goes to the vertical header below.
    for (std::size_t spalte = 1; spalte < breiten.size(); ++spalte) {
        setColumnWidth(static_cast<int>(spalte), Pixel(breiten[spalte]));
    }
    if (!breiten.empty()) {
        setColumnHidden(0, true);
        verticalHeader()->setFixedWidth(Pixel(breiten.front()));
    }
}

void EingabeGitter::zeileFolgen(int zeile)
{
    // The current index is put on column 1 because column 0 is hidden, so at least two columns are
    // needed.
    if (zeile < 1 || zeile > modell_->rowCount() || modell_->columnCount() < 2) {
        return;
    }
    ++folgen_;
    // NoUpdate moves only the current index; the user's selection stays as it is.
    selectionModel()->setCurrentIndex(modell_->index(zeile - 1, 1), QItemSelectionModel::NoUpdate);
    --folgen_;
}

QString EingabeGitter::kopierText() const
{
    // With whole-row selection every cell of a row is listed, so the row numbers are sorted and
    // duplicates removed before the rows are written; no selection gives an empty list.
    std::vector<int> zeilen;
    for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
        zeilen.push_back(index.row() + 1);
    }
    std::sort(zeilen.begin(), zeilen.end());
    zeilen.erase(std::unique(zeilen.begin(), zeilen.end()), zeilen.end());
    return ZeilenText(p_, zeilen, QLocale());
}

bool EingabeGitter::eventFilter(QObject *objekt, QEvent *ereignis)
{
    auto *ecke = qobject_cast<QAbstractButton *>(objekt);
    // Events of every object other than the corner button, and every event of it other than
    // painting, go through unchanged.
    if (ecke == nullptr || ereignis->type() != QEvent::Paint) {
        return QTableView::eventFilter(objekt, ereignis);
    }
    // As Qt paints the corner, with the caption of the row-number column.
    QStyleOptionHeader option;
    // Styled as the column headers (the corner itself is disabled, as it takes no click).
    option.initFrom(horizontalHeader());
    option.rect = ecke->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = modell_->kopfText(0, 0);
    option.textAlignment = Qt::AlignLeft | Qt::AlignBottom;
    QPainter maler(ecke);
    ecke->style()->drawControl(QStyle::CE_Header, &option, &maler, ecke);
    // Returning true keeps the button from painting over the header drawn here.
    return true;
}

void EingabeGitter::changeEvent(QEvent *ereignis)
{
    QTableView::changeEvent(ereignis);
    // The row height depends on the font, so it is set again whenever the font changes.
    if (ereignis->type() == QEvent::FontChange) {
        zeilenhoeheSetzen();
    }
}

void EingabeGitter::zeilenhoeheSetzen()
{
    // At least 240 twips in pixels, or the font's height plus 2 pixels when that is taller.
    verticalHeader()->setDefaultSectionSize(
        std::max(Pixel(ZeilenhoeheTwips), fontMetrics().height() + 2));
}
