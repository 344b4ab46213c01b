// The recording surface of the tests: every operation as a readable line.
#pragma once

#include "FlaechenBasis.h"

#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <optional>
#include <vector>

// Draws nothing and writes down what was asked, with coordinates in the unit of the call:
//   Line 1152,3035 -> 5822,3035 #0000ff      (no colour: the foreground colour)
//   Circle 1152,3035 r69.75
//   Polygon 0,0 10,0 10,5 #440154          (the corners, then the fill colour)
//   Print "Datum:" @20,30.5                  (" nl" at the end: with line end)
//   Cls, EndDoc, NewPage (text continued on a new page), ScaleMode 6, FontName arial,
//   FontSize 10, FontBold 1, DrawStyle 3
// Units and the text position work as on a real surface of the given size; TextWidth and the
// line height come from the real font metrics at 1440 dots per inch (one twip a dot), so a
// QGuiApplication must exist. As paper (Art::Papier) text that runs below the bottom continues
// on a new page at 15 mm, as on the printer.
class Aufzeichnung final : public FlaechenBasis {
  public:
    enum class Art { Bild, Papier };

    // A whole A4 page (210 x 297 mm) in twips, for paper without margins.
    static constexpr double A4BreiteTwips = 210 * 1440 / 25.4;
    static constexpr double A4HoeheTwips = 297 * 1440 / 25.4;

    // One operation, coordinates in the unit it was called with.
    struct Eintrag {
        QString zeile; // as in zeilen()
        QString art;   // "Line", "Circle", "Print", "Cls", "EndDoc", ...
        double x1 = 0; // Line: start; Circle: centre; Print: top left of the text
        double y1 = 0;
        double x2 = 0; // Line: end; Circle: x2 the radius
        double y2 = 0;
        std::optional<QColor> farbe; // Line with a colour, Polygon its fill
        QPolygonF punkte;            // Polygon: the corners
        int stil = 0;                // Line: the DrawStyle it was drawn in
        QString text;                // Print: the text as handed over
        QString gezeichnet;          // Print: as shown (Greek letters in the "Symbol" face)
        bool zeilenende = false;
        QFont schrift; // Print: the font
        bool symbol = false;
        int seite = 1; // paper: the page, counted on by EndDoc and NewPage
    };

    // Size of the drawable area in twips, e.g. 6975 x 3735 for the input window's picture.
    Aufzeichnung(double breiteTwips, double hoeheTwips, Art art = Art::Bild);

    void Cls() override;
    void ScaleMode(Einheit einheit) override;
    void FontName(const QString &name) override;
    void FontSize(double punkte) override;
    using FlaechenBasis::FontSize;
    void FontBold(bool fett) override;
    void DrawStyle(int stil) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Line(double x1, double y1, double x2, double y2, const QColor &farbe) override;
    void Circle(double x, double y, double radius) override;
    void Polygon(const QPolygonF &punkte, const QColor &fuellung) override;
    void EndDoc() override;

    QStringList zeilen() const;
    // The lines that begin with `art` followed by a blank or the end ("Line", "Print", ...).
    QStringList zeilen(const QString &art) const;
    const std::vector<Eintrag> &eintraege() const { return eintraege_; }
    // The recorded Print operations, in order.
    std::vector<Eintrag> drucke() const;
    void leeren() { eintraege_.clear(); }
    int seite() const { return seite_; }

    // A coordinate as the lines show it: up to 10 significant digits, no trailing zeros.
    static QString zahl(double wert);

  protected:
    double breiteTwips() const override { return breite_; }
    double hoeheTwips() const override { return hoehe_; }
    double textbreiteTwips(const QString &gezeichnet) const override;
    double zeilenhoeheTwips() const override;
    void textZeichnen(const QString &gezeichnet, const QString &text, double x, double y,
                      bool zeilenende) override;
    bool neueSeite() override;
    void schriftGeaendert() override { metrik_.reset(); }

  private:
    void linie(double x1, double y1, double x2, double y2, const std::optional<QColor> &farbe);
    void schreiben(Eintrag eintrag);
    const QFontMetricsF &metrik() const;

    double breite_;
    double hoehe_;
    Art art_;
    int seite_ = 1;
    QImage geraet_; // only for its resolution, which the font metrics follow
    std::vector<Eintrag> eintraege_;
    mutable std::optional<QFontMetricsF> metrik_;
};
