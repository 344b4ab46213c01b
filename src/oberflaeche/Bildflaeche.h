// A persistent picture area: the drawing goes into a picture, which the widget paints.
#pragma once

#include "MalerFlaeche.h"

#include <QColor>
#include <QSize>
#include <QWidget>

// Pixel size and resolution of a picture that covers `logisch` device-independent pixels on a
// screen with the given pixel ratio: drawn at the screen's own resolution (96 dpi times the
// ratio), but with more dots per inch where needed so that its width and height in twips stay
// within 32767, the range of the drawing's 16-bit coordinates. The dpi is a whole number, as a
// picture stores it.
struct Bildmass {
    QSize pixel;
    int dpi = 96;
};
Bildmass BildmassFuer(QSize logisch, double pixelverhaeltnis);

// Owns a MalerFlaeche picture and shows it at the top left, the rest in the background colour.
// Nothing is drawn on the widget itself, so the drawing survives being covered. The picture keeps
// its size when the widget is resized: anlegen() makes a new one. After drawing into flaeche(),
// call update() to show it.
class Bildflaeche final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Bildflaeche)

  public:
    Bildflaeche(const QColor &vordergrund, const QColor &hintergrund, QWidget *eltern);
    ~Bildflaeche() override;

    MalerFlaeche &flaeche() { return flaeche_; }
    // Device pixels of the current picture per logical pixel of the widget.
    double pixelverhaeltnis() const { return pixelverhaeltnis_; }
    // A new, cleared picture for a logical size, at this widget's pixel ratio.
    void anlegen(QSize logischeGroesse);
    // Clears the picture and shows it.
    void loeschen();

  protected:
    void paintEvent(QPaintEvent *ereignis) override;

  private:
    MalerFlaeche flaeche_;
    QColor hintergrund_;
    double pixelverhaeltnis_ = 1.0; // of the current picture
};
