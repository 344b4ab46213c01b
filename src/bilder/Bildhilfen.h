// Drawing helpers for the section pictures: pens, fonts, arrows, dimension lines and labels.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QString>

// Every picture is laid out in these logical pixels: the input window's 6735 × 3735 twip image
// view at 15 twips per pixel. The file holds twice as many pixels, so it stays sharp on a screen
// with a scale factor of 2 and when the view stretches it.
inline constexpr int BildBreite = 449;
inline constexpr int BildHoehe = 249;
inline constexpr int BildFaktor = 2;

inline const QColor Umriss{0, 0, 0};
inline const QColor Bemassung{0, 60, 200};
inline const QColor Flaeche{214, 226, 242};

// A sans face at a pixel size in logical pixels; fontconfig falls back to Liberation Sans.
QFont Schrift(int pixel, bool fett = false);

void Stift(QPainter &maler, const QColor &farbe, qreal breite, Qt::PenStyle art = Qt::SolidLine);

// A line from `von` to `nach` with a filled head at `nach`.
void Pfeil(QPainter &maler, QPointF von, QPointF nach, qreal kopf = 7);

// A dimension line between `a` and `b` with heads at both ends, in the dimension colour.
void Masslinie(QPainter &maler, QPointF a, QPointF b);

// Text centred on `mitte`.
void TextMitte(QPainter &maler, QPointF mitte, const QString &text);

// Text whose left end starts at `links`, vertically centred on it.
void TextLinks(QPainter &maler, QPointF links, const QString &text);

// A corner or part number in a small circle centred on `mitte`.
void Nummer(QPainter &maler, QPointF mitte, const QString &text);

// A centroid mark: a circle with a cross, as engineering drawings show it.
void Schwerpunkt(QPainter &maler, QPointF mitte);
