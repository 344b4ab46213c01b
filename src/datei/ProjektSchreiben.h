// The bytes of a project file in the current format.
#pragma once

#include <QByteArray>
#include <QString>

struct Projektzustand;

// daten holds the file, or fehler says why the project cannot be written (then daten is empty).
struct Schreibergebnis {
    QByteArray daten;
    QString fehler;
};

// Lines end in CR LF; texts are Windows-1252, numbers number text, the values of a row stand in
// print zones of 14 columns and the last one is followed directly by the line end. A header text
// with a comma, a line break or a leading double quote is written between double quotes so it
// reads back whole. Refused: a header text with a character that Windows-1252 cannot hold, and
// one that would need the quotes but holds a double quote itself.
Schreibergebnis ProjektSchreiben(const Projektzustand &p);
