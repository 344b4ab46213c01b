// What every surface keeps alike: the unit, the text position, the font and the line style.
#include "FlaechenBasis.h"

#include "Schrift.h"

namespace {

// Twips per unit: 1440 per inch; a character cell is 1/12 inch wide and 1/6 inch high.
double twipsJeEinheit(Zeichenflaeche::Einheit einheit, bool waagerecht)
{
    switch (einheit) {
    case Zeichenflaeche::Einheit::Zeichen:
        return waagerecht ? 120.0 : 240.0;
    case Zeichenflaeche::Einheit::Millimeter:
        return 1440.0 / 25.4;
    case Zeichenflaeche::Einheit::Twips:
        break;
    }
    return 1.0;
}

} // namespace

FlaechenBasis::FlaechenBasis()
    : schriftname_(QStringLiteral("arial")), schrift_(SchriftFuer(schriftname_, punkte_, fett_))
{
}

void FlaechenBasis::ScaleMode(Einheit einheit)
{
    einheit_ = einheit;
}

double FlaechenBasis::ScaleWidth() const
{
    return einheitX(breiteTwips());
}

double FlaechenBasis::ScaleHeight() const
{
    return einheitY(hoeheTwips());
}

double FlaechenBasis::CurrentX() const
{
    return einheitX(xTwips_);
}

double FlaechenBasis::CurrentY() const
{
    return einheitY(yTwips_);
}

void FlaechenBasis::CurrentX(double x)
{
    xTwips_ = twipsX(x);
}

void FlaechenBasis::CurrentY(double y)
{
    yTwips_ = twipsY(y);
}

void FlaechenBasis::FontName(const QString &name)
{
    // "Symbol" keeps the face and size and only turns letters into Greek ones.
    symbol_ = IstSymbolname(name);
    if (!symbol_) {
        schriftname_ = name;
        schrift_ = SchriftFuer(schriftname_, punkte_, fett_);
    }
    schriftGeaendert();
}

void FlaechenBasis::FontSize(double punkte)
{
    if (punkte > 0) {
        punkte_ = punkte;
        schrift_.setPointSizeF(punkte_);
        schriftGeaendert();
    }
}

void FlaechenBasis::FontBold(bool fett)
{
    fett_ = fett;
    schrift_.setBold(fett_);
    schriftGeaendert();
}

void FlaechenBasis::Print(const QString &text, bool zeilenende)
{
    if (!text.isEmpty()) {
        const QString gezeichnet = symbol_ ? Griechisch(text) : text;
        // Text whose line would reach into the bottom margin (as wide as the top one, so that a
        // PDF printed on any office printer keeps every line) continues at the top of a new page.
        if (yTwips_ + zeilenhoeheTwips() > hoeheTwips() - FortsetzungObenTwips
            && yTwips_ > FortsetzungObenTwips && !inFortsetzung_ && neueSeite()) {
            yTwips_ = FortsetzungObenTwips;
            kopfDerFortsetzung();
        }
        textZeichnen(gezeichnet, text, xTwips_, yTwips_, zeilenende);
        xTwips_ += textbreiteTwips(gezeichnet);
    }
    if (zeilenende) {
        xTwips_ = 0;
        yTwips_ += zeilenhoeheTwips();
    }
}

void FlaechenBasis::kopfDerFortsetzung()
{
    if (!fortsetzung_) {
        return;
    }
    const Einheit einheit = einheit_;
    const QString name = schriftname_;
    const double punkte = punkte_;
    const bool fett = fett_;
    const bool symbol = symbol_;
    const int stil = stil_;
    const double x = xTwips_;
    inFortsetzung_ = true;
    try {
        fortsetzung_();
    } catch (...) {
        inFortsetzung_ = false;
        throw;
    }
    inFortsetzung_ = false;
    ScaleMode(einheit);
    FontName(name);
    FontSize(punkte);
    FontBold(fett);
    if (symbol) {
        FontName(QStringLiteral("Symbol"));
    }
    DrawStyle(stil);
    xTwips_ = x;
}

double FlaechenBasis::TextWidth(const QString &text) const
{
    return einheitX(textbreiteTwips(symbol_ ? Griechisch(text) : text));
}

void FlaechenBasis::DrawStyle(int stil)
{
    stil_ = stil;
}

double FlaechenBasis::twipsX(double wert) const
{
    return wert * twipsJeEinheit(einheit_, true);
}

double FlaechenBasis::twipsY(double wert) const
{
    return wert * twipsJeEinheit(einheit_, false);
}

double FlaechenBasis::einheitX(double twips) const
{
    return twips / twipsJeEinheit(einheit_, true);
}

double FlaechenBasis::einheitY(double twips) const
{
    return twips / twipsJeEinheit(einheit_, false);
}

void FlaechenBasis::positionZuruecksetzen()
{
    xTwips_ = 0;
    yTwips_ = 0;
}
