// The recording surface of the tests: every operation as a readable line.
#include "Aufzeichnung.h"

#include <QFontMetricsF>
#include <utility>

namespace {

// Fills only art and zeile. Each caller sets the fields of its own operation, and the rest keep
// the defaults of Eintrag.
Aufzeichnung::Eintrag eintrag(const QString &art, const QString &zeile)
{
    Aufzeichnung::Eintrag e;
    e.art = art;
    e.zeile = zeile;
    return e;
}

} // namespace

// geraet_ is a 1×1 monochrome image. metrik() measures text against the resolution set on it
// below.
Aufzeichnung::Aufzeichnung(double breiteTwips, double hoeheTwips, Art art)
    : breite_(breiteTwips), hoehe_(hoeheTwips), art_(art), geraet_(1, 1, QImage::Format_Mono)
{
    // 1440 dots per inch: one twip a dot (56693 dots per metre give 1440.0022, shown as 1440).
    geraet_.setDotsPerMeterX(56693);
    geraet_.setDotsPerMeterY(56693);
}

QString Aufzeichnung::zahl(double wert)
{
    // Uses 'g' form, which drops trailing zeros: 69.75 prints as "69.75" and 3035.0 as "3035".
    return QString::number(wert, 'g', 10);
}

void Aufzeichnung::schreiben(Eintrag eintrag)
{
    // Each entry is stamped with the page current when it is written. EndDoc writes before it
    // counts on and NewPage after, so EndDoc carries the old page and NewPage the new one.
    eintrag.seite = seite_;
    eintraege_.push_back(std::move(eintrag));
}

void Aufzeichnung::Cls()
{
    // Paper cannot be cleared, as on the printer.
    if (art_ == Art::Bild) {
        positionZuruecksetzen();
    }
    schreiben(eintrag(QStringLiteral("Cls"), QStringLiteral("Cls")));
}

void Aufzeichnung::ScaleMode(Einheit einheit)
{
    // The base call comes first, so the surface's state changes as on a real surface. The line
    // shows the enum's integer value.
    FlaechenBasis::ScaleMode(einheit);
    schreiben(eintrag(QStringLiteral("ScaleMode"),
                      QStringLiteral("ScaleMode ") + QString::number(static_cast<int>(einheit))));
}

void Aufzeichnung::FontName(const QString &name)
{
    FlaechenBasis::FontName(name);
    Eintrag e = eintrag(QStringLiteral("FontName"), QStringLiteral("FontName ") + name);
    e.text = name;
    schreiben(e);
}

void Aufzeichnung::FontSize(double punkte)
{
    FlaechenBasis::FontSize(punkte);
    Eintrag e = eintrag(QStringLiteral("FontSize"), QStringLiteral("FontSize ") + zahl(punkte));
    e.x1 = punkte;
    schreiben(e);
}

void Aufzeichnung::FontBold(bool fett)
{
    FlaechenBasis::FontBold(fett);
    schreiben(eintrag(QStringLiteral("FontBold"),
                      QStringLiteral("FontBold ") + QString::number(fett ? 1 : 0)));
}

void Aufzeichnung::DrawStyle(int stil)
{
    FlaechenBasis::DrawStyle(stil);
    Eintrag e =
        eintrag(QStringLiteral("DrawStyle"), QStringLiteral("DrawStyle ") + QString::number(stil));
    e.stil = stil;
    schreiben(e);
}

void Aufzeichnung::Line(double x1, double y1, double x2, double y2)
{
    linie(x1, y1, x2, y2, std::nullopt);
}

void Aufzeichnung::Line(double x1, double y1, double x2, double y2, const QColor &farbe)
{
    linie(x1, y1, x2, y2, farbe);
}

// A line without a colour records no colour: it is drawn in the foreground colour.
void Aufzeichnung::linie(double x1, double y1, double x2, double y2,
                         const std::optional<QColor> &farbe)
{
    // Line coordinates are recorded as passed, in the caller's unit. Print positions, by contrast,
    // go through einheitX/einheitY.
    QString text =
        QStringLiteral("Line %1,%2 -> %3,%4").arg(zahl(x1), zahl(y1), zahl(x2), zahl(y2));
    if (farbe) {
        text += QLatin1Char(' ') + farbe->name();
    }
    Eintrag e = eintrag(QStringLiteral("Line"), text);
    e.x1 = x1;
    e.y1 = y1;
    e.x2 = x2;
    e.y2 = y2;
    e.farbe = farbe;
    // Stores the DrawStyle in force when the line is drawn, so a later DrawStyle call leaves this
    // entry unchanged.
    e.stil = stil();
    schreiben(e);
}

void Aufzeichnung::Circle(double x, double y, double radius)
{
    Eintrag e = eintrag(QStringLiteral("Circle"),
                        QStringLiteral("Circle %1,%2 r%3").arg(zahl(x), zahl(y), zahl(radius)));
    e.x1 = x;
    e.y1 = y;
    // The radius is kept in x2; y2 stays 0.
    e.x2 = radius;
    e.stil = stil();
    schreiben(e);
}

void Aufzeichnung::Polygon(const QPolygonF &punkte, const QColor &fuellung)
{
    QString text = QStringLiteral("Polygon");
    for (const QPointF &punkt : punkte) {
        text += QLatin1Char(' ') + zahl(punkt.x()) + QLatin1Char(',') + zahl(punkt.y());
    }
    // The fill colour is always appended and stored, whereas a Line's colour may be absent.
    text += QLatin1Char(' ') + fuellung.name();
    Eintrag e = eintrag(QStringLiteral("Polygon"), text);
    e.farbe = fuellung;
    e.punkte = punkte;
    schreiben(e);
}

void Aufzeichnung::EndDoc()
{
    schreiben(eintrag(QStringLiteral("EndDoc"), QStringLiteral("EndDoc")));
    // On paper, EndDoc finishes the page: the next entry lands on the next page, with the text
    // position back at its start. On Bild neither happens.
    if (art_ == Art::Papier) {
        ++seite_;
        positionZuruecksetzen();
    }
}

const QFontMetricsF &Aufzeichnung::metrik() const
{
    // Built lazily from the current font, on geraet_, so widths come out in its dots, which are
    // twips. schriftGeaendert drops it so that the next call uses the changed font.
    if (!metrik_) {
        metrik_.emplace(schrift(), &geraet_);
    }
    return *metrik_;
}

double Aufzeichnung::textbreiteTwips(const QString &gezeichnet) const
{
    return metrik().horizontalAdvance(gezeichnet);
}

double Aufzeichnung::zeilenhoeheTwips() const
{
    return metrik().lineSpacing();
}

void Aufzeichnung::textZeichnen(const QString &gezeichnet, const QString &text, double x, double y,
                                bool zeilenende)
{
    // The position is recorded as einheitX/einheitY return it, not as x and y were passed.
    const double xe = einheitX(x);
    const double ye = einheitY(y);
    QString zeile = QStringLiteral("Print \"%1\" @%2,%3").arg(gezeichnet, zahl(xe), zahl(ye));
    if (zeilenende) {
        zeile += QStringLiteral(" nl");
    }
    Eintrag e = eintrag(QStringLiteral("Print"), zeile);
    e.x1 = xe;
    e.y1 = ye;
    e.text = text;
    e.gezeichnet = gezeichnet;
    e.zeilenende = zeilenende;
    // The font and the symbol flag in force at the time of printing are kept with the entry.
    e.schrift = schrift();
    e.symbol = symbol();
    schreiben(e);
}

bool Aufzeichnung::neueSeite()
{
    // A Bild surface has no pages: nothing is recorded and false is returned.
    if (art_ != Art::Papier) {
        return false;
    }
    ++seite_;
    schreiben(eintrag(QStringLiteral("NewPage"), QStringLiteral("NewPage")));
    return true;
}

QStringList Aufzeichnung::zeilen() const
{
    QStringList ergebnis;
    for (const Eintrag &e : eintraege_) {
        ergebnis << e.zeile;
    }
    return ergebnis;
}

QStringList Aufzeichnung::zeilen(const QString &art) const
{
    QStringList ergebnis;
    for (const Eintrag &e : eintraege_) {
        // Compares the art field exactly and case-sensitively, so "line" finds nothing.
        if (e.art == art) {
            ergebnis << e.zeile;
        }
    }
    return ergebnis;
}

std::vector<Aufzeichnung::Eintrag> Aufzeichnung::drucke() const
{
    std::vector<Eintrag> ergebnis;
    for (const Eintrag &e : eintraege_) {
        // Copies every entry whose art is "Print", with all its fields.
        if (e.art == u"Print") {
            ergebnis.push_back(e);
        }
    }
    return ergebnis;
}
