// The picture area of the extended values: draws the picture for its size and keeps it.
#pragma once

#include "Bildfeld.h"
#include "ErweiterteWerte.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <QTransform>
#include <QWidget>

// Shows ErweitertZeichnen for the given values and field, drawn anew only when the values, the
// field, the mesh option, the view or the size change. Disabled, it shows the picture faded, as
// values that are not current. The wheel zooms about the pointer and dragging pans, as in the graph
// window; new values are shown fitted.
class ErweitertBildflaeche final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ErweitertBildflaeche)

  public:
    explicit ErweitertBildflaeche(QWidget *eltern = nullptr);
    ~ErweitertBildflaeche() override;

    // The values to draw (copied) with the field to colour, fitted; nullptr shows nothing.
    void zeigen(const ErweiterteWerte *werte, Bildfeld feld);
    // Another field over the same values, in the same view.
    void feldZeigen(Bildfeld feld);
    const Bildfeld &feld() const { return feld_; }
    void netzZeigen(bool netz);

    // Scales the view by `faktor` about `um` (logical pixels), which keeps its place; the scale
    // stays within [KleinsterMassstab, GroessterMassstab] of the fitted picture.
    void zoomen(double faktor, QPointF um);
    // Moves the view by `weg` logical pixels.
    void verschieben(QPointF weg);
    // Shows the whole section again.
    void einpassen();
    // The view's scale: 1 when fitted.
    double massstab() const;

    static constexpr double KleinsterMassstab = 0.5;
    static constexpr double GroessterMassstab = 200.0;
    // The picture as last painted, for tests and screenshots.
    const QImage &bild();

  protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;

  private:
    void neuZeichnen();

    ErweiterteWerte werte_;
    bool hatWerte_ = false;
    Bildfeld feld_;
    bool netz_ = false;
    QTransform ansicht_; // zoom and pan in logical pixels; the identity fits the section
    QImage bild_;
    bool veraltet_ = true; // bild_ must be drawn anew before it is shown
};
