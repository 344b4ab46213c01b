// The input grid: the table rows of the project (sub-sections, corner points, corners) as a view.
#pragma once

#include "Kopierquelle.h"

#include <QAbstractTableModel>
#include <QString>
#include <QTableView>
#include <vector>

struct Projektzustand;

// Column widths of the input grid in twips for a grid breiteTwips wide: column 0 a tenth, the
// value columns a fixed fraction by type, each rounded to a whole twip with ties to even. An
// unknown type gives no widths (the grid keeps its columns).
std::vector<int> EingabeSpaltenbreiten(const QString &typ, int breiteTwips);

// The table of the current type read straight from the project state: model row r is table row
// r + 1, model column 0 the row number, the further columns the values of the type ("T": Profil,
// b, h, zS; "P": y, z; "A": r, alfa, l). The two header rows are the horizontal header's two
// lines ("b [cm]" over "A [cm²]"); the vertical header repeats the row numbers. The model holds
// no values of its own: neuAufbauen() after every change of the state.
class EingabeTabelleModell final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EingabeTabelleModell)

  public:
    explicit EingabeTabelleModell(Projektzustand &p, QObject *eltern = nullptr);

    // Rebuilds from the state: applies the least counts (type "A": nE at least 3, otherwise n
    // at least 1, written back into the state) and takes the type, count and unit of the moment.
    // Another type than "T", "P" or "A" keeps the shape of the last rebuild.
    void neuAufbauen();

    // The type whose columns are shown ("T", "P" or "A"; empty before the first rebuild).
    const QString &angezeigterTyp() const { return typ_; }

    int rowCount(const QModelIndex &eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex &eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung,
                        int rolle = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The cell text of header row 0 or 1 (0-based zeile) over a column, as the grid shows it.
    QString kopfText(int zeile, int spalte) const;

  private:
    QString zellText(int tabellenzeile, int spalte) const;

    Projektzustand &p_;
    QString typ_;
    QString einheit_;
    int zeilen_ = 0;
};

// The view of the input grid. Column 0 (row numbers, "Nr." in the corner) is the vertical header,
// so it stays in view when the grid scrolls sideways; the model's own column 0 is hidden. The
// grid is never edited in place: a click on a row or the arrow keys choose the row the row
// editor shows, and selected rows are what "Kopieren" copies. The widths are those of the
// laid-out grid (5295 twips) whatever size the caller gives the view; scroll bars appear as
// needed.
class EingabeGitter final : public QTableView, public Kopierquelle {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EingabeGitter)

  public:
    // The grid's designed width in twips, on which the column widths are based.
    static constexpr int Entwurfsbreite = 5295;

    EingabeGitter(Projektzustand &p, QWidget *eltern);

    // Rebuilds the rows, columns, widths and headers from the state.
    void neuAufbauen();

    EingabeTabelleModell &modell() { return *modell_; }

    // Marks row zeile (1-based) as the current one without selecting it or raising
    // zeileGewaehlt; a row the grid does not hold leaves the mark as it is.
    void zeileFolgen(int zeile);

    // The selected rows, or all rows, as the table's values (see ZeilenText).
    QString kopierText() const override;

  Q_SIGNALS:
    // The user moved to another row (1-based) with a click or the arrow keys.
    void zeileGewaehlt(int zeile);

  protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    void changeEvent(QEvent *ereignis) override;

  private:
    void zeilenhoeheSetzen();

    EingabeTabelleModell *modell_; // a child of the view
    Projektzustand &p_;
    int folgen_ = 0; // > 0 while the program moves the current row
};
