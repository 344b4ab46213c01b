// The QPainter surface: the persistent picture of a window, the printer, a PDF file.
#pragma once

#include "FlaechenBasis.h"

#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QTransform>
#include <memory>
#include <optional>

class QPagedPaintDevice;

// Draws with a QPainter in device pixels (coordinates are converted here, the painter is never
// scaled, so that font sizes stay exact). Three targets:
//  - a picture: a QImage of a given pixel size and resolution that a widget paints; Cls fills it
//    with the background colour. Read it with bild().
//  - a printer (Seitenfolge::JedeSeiteEinDokument): every EndDoc ends the print job; the next
//    drawing begins a new job.
//  - a PDF file (Seitenfolge::EineDatei, a QPrinter in PdfFormat or a QPdfWriter): all pages go
//    into the one file in order; EndDoc only finishes the page and the next drawing begins the
//    next page, so no empty page is left at the end. Abschliessen() or the destructor ends the
//    file.
// On paper the origin is the top left of the printable area, the foreground colour is black, and
// text that would run below the printable area continues on a new page at 15 mm.
// Failures of the device throw Grafikfehler with a German description.
class MalerFlaeche final : public FlaechenBasis {
  public:
    enum class Seitenfolge { JedeSeiteEinDokument, EineDatei };

    // A picture of `pixel` pixels at `dpi` dots per inch.
    MalerFlaeche(QSize pixel, double dpi, const QColor &vordergrund, const QColor &hintergrund);
    // Paper. The device is not owned and must outlive the surface.
    MalerFlaeche(QPagedPaintDevice &geraet, Seitenfolge folge);
    ~MalerFlaeche() override;

    void Cls() override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Line(double x1, double y1, double x2, double y2, const QColor &farbe) override;
    void Circle(double x, double y, double radius) override;
    void EndDoc() override;

    // Paper: ends the document or file now (the destructor does it too, silently).
    void Abschliessen();

    // The picture as drawn so far (pending painting is finished first). Empty on paper.
    const QImage &bild();
    // A new size or resolution of the picture; it is cleared.
    void Bildgroesse(QSize pixel, double dpi);
    // A view of the drawing: later lines, circles and text positions go through this transform
    // of device pixels (a zoom scales positions and radii, never the pen or the font, so lines
    // stay one pixel wide and sharp). The identity, the default, draws exactly as without it.
    void Ansicht(const QTransform &ansicht) { ansicht_ = ansicht; }
    const QTransform &Ansicht() const { return ansicht_; }
    void Vordergrund(const QColor &farbe) { vordergrund_ = farbe; }
    void Hintergrund(const QColor &farbe) { hintergrund_ = farbe; }

  protected:
    double breiteTwips() const override;
    double hoeheTwips() const override;
    double textbreiteTwips(const QString &gezeichnet) const override;
    double zeilenhoeheTwips() const override;
    void textZeichnen(const QString &gezeichnet, const QString &text, double x, double y,
                      bool zeilenende) override;
    bool neueSeite() override;
    void schriftGeaendert() override;

  private:
    // Opens the painter or begins the pending page before anything is drawn.
    void bereit();
    void malerEinrichten();
    QPen stift(const QColor &farbe) const;
    double pixelX(double twips) const;
    double pixelY(double twips) const;
    // A point in twips on the device, through the view.
    QPointF punkt(double xTwips, double yTwips) const;
    const QFontMetricsF &metrik() const;

    std::unique_ptr<QImage> bild_;        // the picture target
    QPagedPaintDevice *seiten_ = nullptr; // the paper target
    QPaintDevice *geraet_ = nullptr;      // the one in use
    Seitenfolge folge_ = Seitenfolge::JedeSeiteEinDokument;
    QColor vordergrund_;
    QColor hintergrund_;
    QTransform ansicht_;
    QPainter maler_;
    bool seiteBegonnen_ = false; // something is drawn on the current page
    bool seiteFaellig_ = false;  // PDF: the next drawing begins a new page
    bool malerSchrift_ = false;  // the painter has the current font
    mutable std::optional<QFontMetricsF> metrik_;
};
