// The results grid: symbols, units and values of the last calculation in six rows of four cells.
#include "ErgebnisGitter.h"

#include "Masse.h"

#include <QEvent>
#include <QHeaderView>
#include <QStandardItemModel>
#include <algorithm>

namespace {

// Height of a row: that of the laid-out grid, or more when the font needs it.
constexpr int ZeilenhoeheTwips = 240;

// True for the columns below Ergebnisraster::FesteSpalten, the symbol and unit cells that get
// button colours and their own alignment.
bool Fest(int spalte)
{
    return spalte < Ergebnisraster::FesteSpalten;
}

} // namespace

ErgebnisGitter::ErgebnisGitter(QWidget *eltern)
    : QTableView(eltern),
      modell_(new QStandardItemModel(Ergebnisraster::Zeilen, Ergebnisraster::Spalten, this))
{
    // Every cell gets an item here, so zeigen and festeZellenFaerben can use modell_->item without
    // a null check.
    for (int zeile = 0; zeile < Ergebnisraster::Zeilen; ++zeile) {
        for (int spalte = 0; spalte < Ergebnisraster::Spalten; ++spalte) {
            auto *zelle = new QStandardItem;
            zelle->setFlags(Qt::ItemIsEnabled); // never edited, never selected
            const Qt::Alignment fest = Ergebnisraster::FesteAusrichtung(spalte);
            // A fixed column takes the alignment Ergebnisraster gives it, or left and vertically
            // centred when that alignment is empty; value columns are right-aligned.
            zelle->setTextAlignment(Fest(spalte) ? (fest ? fest : Qt::AlignLeft | Qt::AlignVCenter)
                                                 : Qt::AlignRight | Qt::AlignVCenter);
            modell_->setItem(zeile, spalte, zelle);
        }
    }
    setModel(modell_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false); // Tab leaves the grid for the next control
    setWordWrap(false);
    // Fixed sections cannot be dragged by the user, so widths come only from breitenSetzen and
    // heights only from zeilenhoeheSetzen; a minimum of one pixel lets both set small sizes.
    for (QHeaderView *kopf : {horizontalHeader(), verticalHeader()}) {
        kopf->setSectionResizeMode(QHeaderView::Fixed);
        kopf->setMinimumSectionSize(1);
    }
    // Colours and row height need the items created above; breitenSetzen runs again from
    // resizeEvent once the grid has its laid-out width.
    festeZellenFaerben();
    zeilenhoeheSetzen();
    breitenSetzen();
}

void ErgebnisGitter::zeigen(const Ergebnisraster &r)
{
    for (int zeile = 0; zeile < Ergebnisraster::Zeilen; ++zeile) {
        for (int spalte = 0; spalte < Ergebnisraster::Spalten; ++spalte) {
            // r.text is indexed row first, then column.
            modell_->item(zeile, spalte)
                ->setText(
                    r.text[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)]);
        }
    }
    breitenSetzen();
}

void ErgebnisGitter::leeren()
{
    // Goes through zeigen, so the column widths are set again as well.
    zeigen(Ergebnisraster{});
}

QString ErgebnisGitter::text(int zeile, int spalte) const
{
    // Coordinates outside the grid give no item and so an empty text.
    const QStandardItem *zelle = modell_->item(zeile, spalte);
    return zelle != nullptr ? zelle->text() : QString();
}

QString ErgebnisGitter::kopierText() const
{
    QString tabelle;
    bool leer = true;
    for (int zeile = 0; zeile < Ergebnisraster::Zeilen; ++zeile) {
        QStringList zellen;
        for (int spalte = 0; spalte < Ergebnisraster::Spalten; ++spalte) {
            // Each cell is trimmed; leer stays true only while every trimmed cell of all rows is
            // empty, so one value anywhere makes the grid copyable.
            zellen << text(zeile, spalte).trimmed();
            leer = leer && zellen.back().isEmpty();
        }
        // Each row, the last one too, ends in a newline, with Spalten − 1 tabs between its cells.
        tabelle += zellen.join(u'\t') + u'\n';
    }
    if (leer) {
        return {};
    }
    // erlaeuterung may be unset; then, or when it gives only white space, the table is returned
    // without the blank line.
    const QString zusatz = erlaeuterung ? erlaeuterung().trimmed() : QString();
    return zusatz.isEmpty() ? tabelle : tabelle + u'\n' + zusatz + u'\n';
}

void ErgebnisGitter::resizeEvent(QResizeEvent *ereignis)
{
    QTableView::resizeEvent(ereignis);
    breitenSetzen();
}

void ErgebnisGitter::changeEvent(QEvent *ereignis)
{
    QTableView::changeEvent(ereignis);
    // The button colours are copied into the items and do not follow a palette change by
    // themselves; a font change alters the text height the rows need.
    if (ereignis->type() == QEvent::PaletteChange) {
        festeZellenFaerben();
    } else if (ereignis->type() == QEvent::FontChange) {
        zeilenhoeheSetzen();
    }
}

void ErgebnisGitter::breitenSetzen()
{
    // Converts the pixel width to twips, lets a default Ergebnisraster split it, and converts each
    // part back, so the widths never depend on the shown texts.
    const auto breiten = Ergebnisraster{}.Spaltenbreiten(static_cast<int>(TwipsAus(width())));
    for (int spalte = 0; spalte < Ergebnisraster::Spalten; ++spalte) {
        setColumnWidth(spalte, Pixel(breiten[static_cast<std::size_t>(spalte)]));
    }
}

void ErgebnisGitter::zeilenhoeheSetzen()
{
    // With a font 18 pixels high, for example, a row is at least 20 pixels high.
    verticalHeader()->setDefaultSectionSize(
        std::max(Pixel(ZeilenhoeheTwips), fontMetrics().height() + 2));
}

void ErgebnisGitter::festeZellenFaerben()
{
    const QPalette farben = palette();
    for (int zeile = 0; zeile < Ergebnisraster::Zeilen; ++zeile) {
        for (int spalte = 0; spalte < Ergebnisraster::FesteSpalten; ++spalte) {
            // Only the fixed columns are coloured; value cells keep the view's own colours.
            modell_->item(zeile, spalte)->setBackground(farben.button());
            modell_->item(zeile, spalte)->setForeground(farben.buttonText());
        }
    }
}
