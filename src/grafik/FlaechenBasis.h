// What every surface keeps alike: the unit, the text position, the font and the line style.
#pragma once

#include "Zeichenflaeche.h"

#include <QFont>
#include <functional>
#include <utility>

// Keeps the text position in twips, so that it stays in its physical place when the unit
// changes, and implements the unit, position, font and text-flow operations once. A concrete
// surface supplies its size, its font metrics and the drawing itself.
//
// Text that would run below the bottom of a page continues on a new page when the surface is
// paper (neueSeite() returns true): the report prints long listings without counting lines.
class FlaechenBasis : public Zeichenflaeche {
  public:
    // Where continued text starts on a new page: 15 mm, the first line of a page header.
    static constexpr double FortsetzungObenTwips = 15.0 * 1440.0 / 25.4;

    FlaechenBasis();

    void ScaleMode(Einheit einheit) override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    double CurrentX() const override;
    double CurrentY() const override;
    void CurrentX(double x) override;
    void CurrentY(double y) override;
    void FontName(const QString &name) override;
    void FontSize(double punkte) override;
    double FontSize() const override { return punkte_; }
    void FontBold(bool fett) override;
    using Zeichenflaeche::Print;
    void Print(const QString &text, bool zeilenende) override;
    double TextWidth(const QString &text) const override;
    void DrawStyle(int stil) override;
    void Fortsetzung(std::function<void()> kopf) override { fortsetzung_ = std::move(kopf); }

    Einheit einheit() const { return einheit_; }
    // The face that text uses; with "Symbol" the previous face, showing Greek letters.
    const QFont &schrift() const { return schrift_; }
    QString schriftname() const { return schriftname_; }
    bool symbol() const { return symbol_; }
    int stil() const { return stil_; }

  protected:
    // The drawable area in twips.
    virtual double breiteTwips() const = 0;
    virtual double hoeheTwips() const = 0;
    // Metrics of the current font at the surface's resolution, in twips.
    virtual double textbreiteTwips(const QString &gezeichnet) const = 0;
    virtual double zeilenhoeheTwips() const = 0;
    // Draws the text (already in Greek letters where the face asks for it) with its top left at
    // (x, y) in twips. `text` is what the caller handed over.
    virtual void textZeichnen(const QString &gezeichnet, const QString &text, double x, double y,
                              bool zeilenende) = 0;
    // Paper: begins a new page for text that no longer fits and returns true. Elsewhere false.
    virtual bool neueSeite() { return false; }
    // Called after every change of the font.
    virtual void schriftGeaendert() {}

    // A coordinate or length in the current unit, in twips (x: horizontal, y: vertical).
    double twipsX(double wert) const;
    double twipsY(double wert) const;
    // A length in twips in the current unit.
    double einheitX(double twips) const;
    double einheitY(double twips) const;
    // The text position back to the top left.
    void positionZuruecksetzen();

  private:
    // The new page's header, run with the text's state kept around it.
    void kopfDerFortsetzung();

    Einheit einheit_ = Einheit::Twips;
    double xTwips_ = 0;
    double yTwips_ = 0;
    QString schriftname_;
    double punkte_ = 10.0;
    bool fett_ = false;
    bool symbol_ = false;
    QFont schrift_;
    int stil_ = 0;
    std::function<void()> fortsetzung_;
    bool inFortsetzung_ = false; // the header's own text never starts another page
};
