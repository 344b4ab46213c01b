// Grenzwert: reads an entry, stores it and holds it to its limits with a message naming the
// quantity.
#pragma once

#include <QString>
#include <QtGlobal>

class Dialog;

// Comma rule of the entry fields: the first comma becomes the decimal point; later ones end the
// number when it is read.
QString KommaRegel(QString eingabe);

// The first comma of the entry becomes a point, the entry is read by the number-reading rule and
// stored (rounded to single precision, or half to even for a count). An entry of two characters
// whose second is the point and which reads as 0 (".", "-.", "0.") is left without a limit test.
// Below the lower or above the upper limit the message names the quantity and the limit, and the
// target takes the limit. Entries beyond the target's range are clamped the same way.
void Grenzwert(const QString &eingabe, float &ziel, const QString &name, float unten, float oben,
               Dialog &dialog);
void Grenzwert(const QString &eingabe, qint16 &ziel, const QString &name, float unten, float oben,
               Dialog &dialog);
