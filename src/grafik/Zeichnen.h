// The section drawing: outline, centroidal axes and stress diagram of a polygon section.
#pragma once

#include <QPoint>
#include <vector>

class Dialog;
class Zeichenflaeche;
struct Projektzustand;

// Draws the outline y(1..n+1), z(1..n+1) of a type "P" or "A" section scaled into the surface
// with its centroidal axes and, when MitSpannungen is 1, the diagram of the corner stresses.
// Ausgabeziel 1 is paper (not cleared, wider margin, figure lowered, blue stresses, black axes);
// any other value a screen picture, which is cleared first. Type "T" draws nothing.
// The stress diagram needs the stresses of the last calculation (Ergsig in Ergebnisse); without
// them it is left out. A sigMax of 0 becomes 1 and stays so. A failure of the surface or of the
// arithmetic ends the drawing with "Fehler ... bei der Grafikausgabe" through the dialog; what
// was drawn stays. The surface is left in twips with DrawStyle 0.
void Zeichnen(Projektzustand &p, Zeichenflaeche &flaeche, Dialog &dialog);

// Where Zeichnen puts the corners 1..n of the outline on a screen surface of the given width and
// height in twips: the twips of corner i at index i - 1, exactly as drawn. Empty for type "T" and
// where the drawing would fail.
std::vector<QPoint> Eckenlage(const Projektzustand &p, double breite, double hoehe);
