// The drawing surface: the one set of operations through which the drawing and the report are made.
#pragma once

#include <QColor>
#include <QPolygonF>
#include <QString>
#include <functional>
#include <stdexcept>

// A failure of a surface operation. what() is the German description that the callers put into
// their messages ("Fehler " ... " bei der Grafikausgabe", "Die Ausgabe konnte nicht gedruckt
// werden. " ...). It is the only exception a surface throws.
class Grafikfehler : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Implemented by the QPainter surface (picture, printer, PDF) and by the recording surface of the
// tests. All positions and sizes are in the current unit, origin top left, y growing downwards.
class Zeichenflaeche {
  public:
    enum class Einheit { Twips = 1, Zeichen = 4, Millimeter = 6 }; // Zeichen: 1/12 by 1/6 inch

    Zeichenflaeche() = default;
    Zeichenflaeche(const Zeichenflaeche &) = delete;
    Zeichenflaeche &operator=(const Zeichenflaeche &) = delete;
    virtual ~Zeichenflaeche() = default;

    // Clears the surface and puts the text position back at the top left.
    virtual void Cls() = 0;
    // Later coordinates are in this unit; the text position keeps its physical place.
    virtual void ScaleMode(Einheit einheit) = 0;
    // Size of the drawable area in the current unit.
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
    // Where the next text starts (its top left); text output advances CurrentX.
    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;
    virtual void CurrentX(double x) = 0;
    virtual void CurrentY(double y) = 0;
    // "arial" or "Symbol"; in "Symbol" Latin letters print as Greek ones ("g" as gamma).
    virtual void FontName(const QString &name) = 0;
    virtual void FontSize(double punkte) = 0;
    virtual double FontSize() const = 0;
    virtual void FontBold(bool fett) = 0;
    // Without line end the position stays behind the text on the same line; with line end
    // CurrentX returns to the left edge and CurrentY moves down one line of the current font.
    virtual void Print(const QString &text, bool zeilenende) = 0;
    // A bare line end.
    void Print() { Print(QString(), true); }
    // Width of the text in the current unit and font.
    virtual double TextWidth(const QString &text) const = 0;
    // A line in the foreground colour or in the given one, in the current DrawStyle.
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    virtual void Line(double x1, double y1, double x2, double y2, const QColor &farbe) = 0;
    // A circle in the foreground colour.
    virtual void Circle(double x, double y, double radius) = 0;
    // The area inside the points (the last joins the first) filled in the colour, without an
    // outline; neighbouring areas of one colour show no seam between them.
    virtual void Polygon(const QPolygonF &punkte, const QColor &fuellung) = 0;
    // 0 solid, 3 dash-dot.
    virtual void DrawStyle(int stil) = 0;
    // Printer and PDF: the page so far is finished as a document of its own. Elsewhere nothing.
    virtual void EndDoc() = 0;
    // Paper: what begins each page that the surface starts itself for text running below the
    // bottom (the print command's page header with the next number). It may print; the text then
    // goes on below what it printed, in the unit, font, line style and column it had. An empty
    // function (the default) lets the text go on at 15 mm of a bare page. Elsewhere never called.
    virtual void Fortsetzung(std::function<void()> kopf) = 0;
};
