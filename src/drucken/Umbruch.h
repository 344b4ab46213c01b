// Text that wraps within the right margin of a printed page.
#pragma once

#include "Zeichenflaeche.h"

#include <QString>

// Prints text from the current position and ends the line. Whatever would pass rechts goes on the
// next line, which starts at einzug: lines break at blanks, a word wider than the room between
// its characters, and a line feed in the text always breaks. Nothing printed passes rechts
// unless not even one character fits between einzug and rechts.
void UmbrochenDrucken(Zeichenflaeche &flaeche, const QString &text, double einzug, double rechts);
