// The three section pictures of the input window, each drawn into a painter of
// BildBreite × BildHoehe logical pixels on a white ground.
#pragma once

#include <QPainter>

// Type "T": sub-sections stacked over the height, a rectangle and a rolled profile, with
// b, h, zs and the total height HG.
void BildT(QPainter &maler);

// Type "P": a polygon with its numbered corners in the y/z axes.
void BildP(QPainter &maler);

// Type "A": an outline walked edge by edge with beta0, alfa, r and l.
void BildA(QPainter &maler);
