// Font faces of the surfaces and the Greek letters of the "Symbol" face.
#pragma once

#include <QFont>
#include <QString>

// The font for a face name of the callers: "arial" (Liberation Sans where Arial is not
// installed), "MS Sans Serif" (the platform's sans face) or any other installed family.
QFont SchriftFuer(const QString &name, double punkte, bool fett);

// True for the face name that turns Latin letters into Greek ones ("Symbol", any case).
bool IstSymbolname(const QString &name);

// The text as the "Symbol" face shows it: every Latin letter becomes its Greek letter after the
// classic Symbol layout (a α, b β, g γ, ..., J ϑ, V ς, j ϕ, v ϖ); all other characters stay.
QString Griechisch(const QString &text);
