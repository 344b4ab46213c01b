// A surface for the report tests: keeps every text and line with its place in millimetres.
#pragma once

#include "Zeichenflaeche.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

// Readable texts in the messages of failed expectations.
inline void PrintTo(const QString &text, std::ostream *aus)
{
    *aus << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &texte, std::ostream *aus)
{
    *aus << '[' << texte.join(QStringLiteral("\n")).toStdString() << ']';
}

// Positions are kept in millimetres whatever the unit; TextWidth comes from the real metrics of
// the face at 1200 dpi, a line end moves down by the font's line spacing.
class Protokollflaeche final : public Zeichenflaeche {
public:
    struct Text {
        double x, y; // top left, mm
        QString text;
        QString schrift;
        double groesse;
        bool fett;
        int seite;
    };
    struct Strich {
        double x1, y1, x2, y2; // mm
        int seite;
    };

    std::vector<Text> texte;
    std::vector<Strich> striche;
    std::vector<QString> ablauf; // "ScaleMode 4", "FontName Symbol", "EndDoc", ...
    int seite = 1;
    double hoehe = 280.0; // printable height in mm
    int fehlerNachTexten = -1; // >= 0: the Print after that many texts throws

    Protokollflaeche() { bild.setDotsPerMeterX(Dpm); bild.setDotsPerMeterY(Dpm); }

    void Cls() override { ablauf.emplace_back(QStringLiteral("Cls")); }
    void ScaleMode(Einheit e) override
    {
        einheit = e;
        ablauf.push_back(QStringLiteral("ScaleMode %1").arg(static_cast<int>(e)));
    }
    double ScaleWidth() const override { return 190.0 / FaktorX(); }
    double ScaleHeight() const override { return hoehe / FaktorY(); }
    double CurrentX() const override { return x / FaktorX(); }
    double CurrentY() const override { return y / FaktorY(); }
    void CurrentX(double wert) override { x = wert * FaktorX(); }
    void CurrentY(double wert) override { y = wert * FaktorY(); }
    void FontName(const QString &name) override
    {
        schrift = name;
        ablauf.push_back(QStringLiteral("FontName ") + name);
    }
    void FontSize(double punkte) override { groesse = punkte; }
    void FontBold(bool fett) override { istFett = fett; }
    void Print(const QString &text, bool zeilenende) override
    {
        if (fehlerNachTexten >= 0 && static_cast<int>(texte.size()) >= fehlerNachTexten) {
            throw Grafikfehler("Papierstau");
        }
        if (!text.isEmpty()) {
            texte.push_back({x, y, text, schrift, groesse, istFett, seite});
        }
        x += Metrik().horizontalAdvance(text) * MmJePunkt;
        if (zeilenende) {
            x = 0.0;
            y += Metrik().lineSpacing() * MmJePunkt;
        }
    }
    double TextWidth(const QString &text) const override
    {
        return Metrik().horizontalAdvance(text) * MmJePunkt / FaktorX();
    }
    void Line(double x1, double y1, double x2, double y2) override
    {
        striche.push_back({x1 * FaktorX(), y1 * FaktorY(), x2 * FaktorX(), y2 * FaktorY(), seite});
    }
    void Line(double x1, double y1, double x2, double y2, const QColor &) override
    {
        Line(x1, y1, x2, y2);
    }
    void Circle(double, double, double) override {}
    void DrawStyle(int) override {}
    void EndDoc() override
    {
        ablauf.emplace_back(QStringLiteral("EndDoc"));
        ++seite;
        x = 0.0;
        y = 0.0;
    }

    // Line spacing of a font in millimetres.
    double Zeilenhoehe(double punkte) const
    {
        QFont f = Schrift(QStringLiteral("arial"), punkte, false);
        return QFontMetricsF(f, &bild).lineSpacing() * MmJePunkt;
    }
    double Breite(const QString &text, double punkte, bool fett = false) const
    {
        return QFontMetricsF(Schrift(QStringLiteral("arial"), punkte, fett), &bild)
                   .horizontalAdvance(text)
               * MmJePunkt;
    }

private:
    static constexpr double Dpi = 1200.0;
    static constexpr double Dpm = Dpi / 0.0254;
    static constexpr double MmJePunkt = 25.4 / Dpi;

    static QFont Schrift(const QString &name, double punkte, bool fett)
    {
        QFont f(name == QStringLiteral("Symbol") ? QStringLiteral("DejaVu Sans")
                                                 : QStringLiteral("Liberation Sans"));
        f.setPointSizeF(punkte);
        f.setBold(fett);
        return f;
    }
    QFontMetricsF Metrik() const { return {Schrift(schrift, groesse, istFett), &bild}; }
    // Millimetres per unit; a character cell is 1/12 inch wide and 1/6 inch high.
    double FaktorX() const { return Faktor(25.4 / 12.0); }
    double FaktorY() const { return Faktor(25.4 / 6.0); }
    double Faktor(double zelle) const
    {
        switch (einheit) {
        case Einheit::Twips:
            return 25.4 / 1440.0;
        case Einheit::Zeichen:
            return zelle;
        case Einheit::Millimeter:
            break;
        }
        return 1.0;
    }

    QImage bild{1, 1, QImage::Format_RGB32};
    Einheit einheit = Einheit::Millimeter;
    double x = 0.0;
    double y = 0.0;
    QString schrift = QStringLiteral("arial");
    double groesse = 10.0;
    bool istFett = false;
};
