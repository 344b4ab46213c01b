// The results grid: symbols, units and values of the last calculation in six rows of four cells.
#pragma once

#include "Ergebnisraster.h"
#include "Kopierquelle.h"

#include <QTableView>
#include <functional>

class QStandardItemModel;

// A fixed 6 × 4 grid without headers or scroll bars. Columns 0 and 1 (symbol and unit) look like
// fixed cells, in the palette's button colour; column 0 is aligned left and at the bottom, the
// values right. The column widths are fractions of the grid's own width, kept on resizing. The
// cell texts are the model's display texts, so a screen reader reads them.
class ErgebnisGitter final : public QTableView, public Kopierquelle {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ErgebnisGitter)

  public:
    explicit ErgebnisGitter(QWidget *eltern);

    void zeigen(const Ergebnisraster &r);
    // Every cell empty; rows and columns stay.
    void leeren();

    // The text of a cell as shown.
    QString text(int zeile, int spalte) const;

    // The explanation text that belongs to the results, copied below them.
    std::function<QString()> erlaeuterung;
    // The rows as shown, cells separated by tabs, then a blank line and the explanation; empty
    // while the grid shows no results.
    QString kopierText() const override;

  protected:
    void resizeEvent(QResizeEvent *ereignis) override;
    void changeEvent(QEvent *ereignis) override;

  private:
    void breitenSetzen();
    void festeZellenFaerben();
    void zeilenhoeheSetzen();

    QStandardItemModel *modell_; // a child of the view
};
