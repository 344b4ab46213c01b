// The QPainter surface: the persistent picture of a window, the printer, a PDF file.
#include "MalerFlaeche.h"

#include <QPagedPaintDevice>
#include <QPen>
#include <QVector>
#include <cmath>

namespace {

// Pixel conversions divide twips by this and multiply by the device's logical dpi, so 1440 twips
// at 96 dpi are 96 pixels and 720 twips at 300 dpi are 150 pixels.
constexpr double TwipsJeZoll = 1440.0;
constexpr double StrichPapierMm = 0.2; // a thin line of a technical drawing

} // namespace

// The colours are set before Bildgroesse runs, because it fills the new image with hintergrund_.
MalerFlaeche::MalerFlaeche(QSize pixel, double dpi, const QColor &vordergrund,
                           const QColor &hintergrund)
    : vordergrund_(vordergrund), hintergrund_(hintergrund)
{
    Bildgroesse(pixel, dpi);
}

// Both pointers name the same device and bild_ stays null, which is how the other methods tell
// paper from the picture; the painter opens only at the first drawing, in bereit.
MalerFlaeche::MalerFlaeche(QPagedPaintDevice &geraet, Seitenfolge folge)
    : seiten_(&geraet), geraet_(&geraet), folge_(folge), vordergrund_(Qt::black),
      hintergrund_(Qt::white)
{
}

MalerFlaeche::~MalerFlaeche()
{
    try {
        Abschliessen();
    } catch (...) { // NOLINT(bugprone-empty-catch): a destructor cannot report; Abschliessen can
    }
}

// The painter has to end before the image it paints on is replaced.
void MalerFlaeche::Bildgroesse(QSize pixel, double dpi)
{
    if (maler_.isActive()) {
        maler_.end();
    }
    // expandedTo keeps the image at least 1×1 pixel, so a zero or negative size still gives a
    // usable picture.
    bild_ = std::make_unique<QImage>(pixel.expandedTo(QSize(1, 1)),
                                     QImage::Format_ARGB32_Premultiplied);
    // A QImage keeps its resolution in dots per metre: 96 dpi / 0.0254 gives 3780; a dpi of zero
    // or below falls back to 96.
    const int punkteJeMeter = qRound((dpi > 0 ? dpi : 96.0) / 0.0254);
    bild_->setDotsPerMeterX(punkteJeMeter);
    bild_->setDotsPerMeterY(punkteJeMeter);
    bild_->fill(hintergrund_);
    geraet_ = bild_.get();
    // Cached metrics belong to the previous device and must be measured again.
    metrik_.reset();
    positionZuruecksetzen();
}

const QImage &MalerFlaeche::bild()
{
    // Ending the painter completes pending painting; the next drawing reopens it through bereit.
    if (bild_ && maler_.isActive()) {
        maler_.end();
    }
    // On paper a static empty image is returned, so the reference stays valid.
    static const QImage leer;
    return bild_ ? *bild_ : leer;
}

void MalerFlaeche::Cls()
{
    // Paper cannot be cleared; the page header stays on it.
    if (bild_) {
        if (maler_.isActive()) {
            maler_.end();
        }
        bild_->fill(hintergrund_);
        positionZuruecksetzen();
    }
}

void MalerFlaeche::bereit()
{
    // A fresh begin already starts on a new page or job, so any pending page is dropped; only an
    // open PDF painter needs newPage for a page that EndDoc left pending.
    if (!maler_.isActive()) {
        if (!maler_.begin(geraet_)) {
            throw Grafikfehler(bild_ ? "Das Bild kann nicht bemalt werden."
                                     : "Das Ausgabegerät kann nicht geöffnet werden.");
        }
        malerEinrichten();
        seiteFaellig_ = false;
    } else if (seiteFaellig_) {
        if (!seiten_->newPage()) {
            throw Grafikfehler("Eine neue Seite kann nicht begonnen werden.");
        }
        seiteFaellig_ = false;
    }
    // neueSeite and EndDoc read this to know whether the current page holds anything.
    seiteBegonnen_ = true;
}

void MalerFlaeche::malerEinrichten()
{
    maler_.setRenderHint(QPainter::Antialiasing, bild_ != nullptr);
    maler_.setRenderHint(QPainter::TextAntialiasing, true);
    maler_.setBrush(Qt::NoBrush);
    // begin resets the painter's font, so textZeichnen must set it again.
    malerSchrift_ = false;
}

QPen MalerFlaeche::stift(const QColor &farbe) const
{
    // The picture draws one pixel wide; paper draws a thin line whatever its resolution.
    const double breite = bild_ ? 1.0 : StrichPapierMm / 25.4 * geraet_->logicalDpiX();
    QPen stift(farbe, breite, Qt::SolidLine, Qt::FlatCap);
    // DrawStyle 1 is dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot, 5 draws nothing, any other
    // value solid; dash lengths count in pen widths, so on paper a 15 is 3 mm at 0.2 mm.
    switch (stil()) {
    case 1:
        stift.setDashPattern(bild_ ? QVector<qreal>{6, 3} : QVector<qreal>{15, 5});
        break;
    case 2:
        stift.setDashPattern(bild_ ? QVector<qreal>{2, 2} : QVector<qreal>{2, 5});
        break;
    case 3: // dash-dot, a centre line
        stift.setDashPattern(bild_ ? QVector<qreal>{9, 3, 2, 3} : QVector<qreal>{15, 5, 2, 5});
        break;
    case 4:
        stift.setDashPattern(bild_ ? QVector<qreal>{9, 3, 2, 3, 2, 3}
                                   : QVector<qreal>{15, 5, 2, 5, 2, 5});
        break;
    case 5:
        stift.setStyle(Qt::NoPen);
        break;
    default:
        break;
    }
    return stift;
}

double MalerFlaeche::pixelX(double twips) const
{
    return twips * geraet_->logicalDpiX() / TwipsJeZoll;
}

double MalerFlaeche::pixelY(double twips) const
{
    return twips * geraet_->logicalDpiY() / TwipsJeZoll;
}

QPointF MalerFlaeche::punkt(double xTwips, double yTwips) const
{
    // Only positions go through the view; pen width and font size are untouched.
    return ansicht_.map(QPointF(pixelX(xTwips), pixelY(yTwips)));
}

double MalerFlaeche::breiteTwips() const
{
    // E.g. 800 pixels at 96 dpi are 12000 twips.
    return geraet_->width() * TwipsJeZoll / geraet_->logicalDpiX();
}

double MalerFlaeche::hoeheTwips() const
{
    return geraet_->height() * TwipsJeZoll / geraet_->logicalDpiY();
}

const QFontMetricsF &MalerFlaeche::metrik() const
{
    // The metrics stay cached until schriftGeaendert or Bildgroesse resets them.
    if (!metrik_) {
        metrik_.emplace(schrift(), geraet_);
    }
    return *metrik_;
}

double MalerFlaeche::textbreiteTwips(const QString &gezeichnet) const
{
    return metrik().horizontalAdvance(gezeichnet) * TwipsJeZoll / geraet_->logicalDpiX();
}

double MalerFlaeche::zeilenhoeheTwips() const
{
    return metrik().lineSpacing() * TwipsJeZoll / geraet_->logicalDpiY();
}

void MalerFlaeche::schriftGeaendert()
{
    metrik_.reset();
    malerSchrift_ = false;
}

void MalerFlaeche::textZeichnen(const QString &gezeichnet, const QString & /*text*/, double x,
                                double y, bool /*zeilenende*/)
{
    bereit();
    // The font is handed to the painter only after a change, not for each text.
    if (!malerSchrift_) {
        maler_.setFont(schrift());
        malerSchrift_ = true;
    }
    maler_.setPen(vordergrund_);
    // The position is the text's top left; QPainter wants the baseline.
    maler_.drawText(punkt(x, y) + QPointF(0, metrik().ascent()), gezeichnet);
}

bool MalerFlaeche::neueSeite()
{
    if (bild_) {
        return false;
    }
    // With nothing on the current page no new page is begun, and Print just moves the text to its
    // top.
    if (seiteBegonnen_) {
        bereit();
        if (!seiten_->newPage()) {
            throw Grafikfehler("Eine neue Seite kann nicht begonnen werden.");
        }
    }
    return true;
}

void MalerFlaeche::Line(double x1, double y1, double x2, double y2)
{
    Line(x1, y1, x2, y2, vordergrund_);
}

void MalerFlaeche::Line(double x1, double y1, double x2, double y2, const QColor &farbe)
{
    bereit();
    maler_.setPen(stift(farbe));
    maler_.drawLine(QLineF(punkt(twipsX(x1), twipsY(y1)), punkt(twipsX(x2), twipsY(y2))));
}

void MalerFlaeche::Circle(double x, double y, double radius)
{
    bereit();
    maler_.setPen(stift(vordergrund_));
    // The view keeps the aspect ratio: its horizontal scale serves for the radius.
    const double r = pixelX(twipsX(radius)) * std::hypot(ansicht_.m11(), ansicht_.m12());
    maler_.drawEllipse(punkt(twipsX(x), twipsY(y)), r, r);
}

void MalerFlaeche::EndDoc()
{
    if (bild_) {
        return;
    }
    // A printer job ends here; in a PDF the next page is only marked as pending, and only when
    // something was drawn, so repeated EndDoc calls leave no empty pages.
    if (folge_ == Seitenfolge::JedeSeiteEinDokument) {
        if (maler_.isActive() && !maler_.end()) {
            throw Grafikfehler("Der Druckauftrag kann nicht abgeschlossen werden.");
        }
    } else if (seiteBegonnen_) {
        seiteFaellig_ = true;
    }
    seiteBegonnen_ = false;
    positionZuruecksetzen();
}

void MalerFlaeche::Abschliessen()
{
    if (bild_ || !maler_.isActive()) {
        return;
    }
    // The flags are cleared before end, so a failing end leaves no pending page behind.
    seiteFaellig_ = false;
    seiteBegonnen_ = false;
    if (!maler_.end()) {
        throw Grafikfehler("Die Ausgabe kann nicht abgeschlossen werden.");
    }
}
