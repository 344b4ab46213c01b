// The recording surface of the report tests, as paper of A4 size, with its record read back in mm.
#pragma once

#include "Aufzeichnung.h"
#include "Zeichenflaeche.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

// Readable texts in the messages of failed expectations.
inline void PrintTo(const QString &text, std::ostream *aus)
{
    *aus << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &texte, std::ostream *aus)
{
    *aus << '[' << texte.join(QStringLiteral("\\n")).toStdString() << ']';
}

// Hands every operation to an Aufzeichnung (real font metrics and text flow, new pages below the
// bottom) and reads its record back as texts and lines with their places in millimetres, whatever
// unit they were drawn in. fehlerNachTexten >= 0 lets the Print after that many texts fail.
class Protokollflaeche final : public Zeichenflaeche {
  public:
    struct Text {
        double x, y; // top left, mm
        QString text;
        QString schrift; // "arial" or "Symbol"
        double groesse;
        bool fett;
        int seite; // counted on by EndDoc and by a new page below the bottom
    };
    struct Strich {
        double x1, y1, x2, y2; // mm
        int seite;
    };

    static constexpr double MmInTwips = 1440.0 / 25.4;
    Aufzeichnung a{210.0 * MmInTwips, 297.0 * MmInTwips, Aufzeichnung::Art::Papier};
    int fehlerNachTexten = -1;

    // Starts in millimetres with 10-point "arial", as the print command leaves a fresh page.
    Protokollflaeche()
    {
        Einrichten(a, 10.0, false);
        a.leeren();
    }

    void Cls() override { a.Cls(); }
    void ScaleMode(Einheit e) override { a.ScaleMode(e); }
    double ScaleWidth() const override { return a.ScaleWidth(); }
    double ScaleHeight() const override { return a.ScaleHeight(); }
    double CurrentX() const override { return a.CurrentX(); }
    double CurrentY() const override { return a.CurrentY(); }
    void CurrentX(double x) override { a.CurrentX(x); }
    void CurrentY(double y) override { a.CurrentY(y); }
    void FontName(const QString &name) override { a.FontName(name); }
    void FontSize(double punkte) override { a.FontSize(punkte); }
    double FontSize() const override { return a.FontSize(); }
    void FontBold(bool fett) override { a.FontBold(fett); }
    void Print(const QString &text, bool zeilenende) override
    {
        if (fehlerNachTexten >= 0 && static_cast<int>(texte().size()) >= fehlerNachTexten) {
            throw Grafikfehler("Papierstau");
        }
        a.Print(text, zeilenende);
    }
    double TextWidth(const QString &text) const override { return a.TextWidth(text); }
    void Line(double x1, double y1, double x2, double y2) override { a.Line(x1, y1, x2, y2); }
    void Line(double x1, double y1, double x2, double y2, const QColor &farbe) override
    {
        a.Line(x1, y1, x2, y2, farbe);
    }
    void Circle(double x, double y, double radius) override { a.Circle(x, y, radius); }
    void Polygon(const QPolygonF &punkte, const QColor &fuellung) override
    {
        a.Polygon(punkte, fuellung);
    }
    void DrawStyle(int stil) override { a.DrawStyle(stil); }
    void EndDoc() override { a.EndDoc(); }
    void Fortsetzung(std::function<void()> kopf) override { a.Fortsetzung(std::move(kopf)); }

    const std::vector<Text> &texte() const { return Lesen().texte; }
    const std::vector<Strich> &striche() const { return Lesen().striche; }
    // The other operations in order: "ScaleMode 4", "FontName Symbol", "EndDoc", "NewPage", ...
    const std::vector<QString> &ablauf() const { return Lesen().ablauf; }

    // Line spacing and text width of 12-point (or other) "arial" in millimetres.
    double Zeilenhoehe(double punkte) const
    {
        Aufzeichnung m(1e6, 1e6);
        Einrichten(m, punkte, false);
        m.Print();
        return m.CurrentY();
    }
    double Breite(const QString &text, double punkte, bool fett = false) const
    {
        Aufzeichnung m(1e6, 1e6);
        Einrichten(m, punkte, fett);
        return m.TextWidth(text);
    }

  private:
    struct Abbild {
        std::size_t stand = 0;
        std::vector<Text> texte;
        std::vector<Strich> striche;
        std::vector<QString> ablauf;
    };

    static void Einrichten(Aufzeichnung &m, double punkte, bool fett)
    {
        m.ScaleMode(Einheit::Millimeter);
        m.FontName(QStringLiteral("arial"));
        m.FontSize(punkte);
        m.FontBold(fett);
    }

    // Rebuilt only when the record has grown, so references stay valid between operations.
    const Abbild &Lesen() const
    {
        const auto &eintraege = a.eintraege();
        if (abbild.stand == eintraege.size() && abbild.stand != 0) {
            return abbild;
        }
        abbild = Abbild{};
        abbild.stand = eintraege.size();
        double mmX = 1.0; // the record starts in millimetres
        double mmY = 1.0;
        for (const auto &e : eintraege) {
            if (e.art == QStringLiteral("Print")) {
                abbild.texte.push_back(
                    {e.x1 * mmX, e.y1 * mmY, e.text,
                     e.symbol ? QStringLiteral("Symbol") : QStringLiteral("arial"),
                     e.schrift.pointSizeF(), e.schrift.bold(), e.seite});
            } else if (e.art == QStringLiteral("Line")) {
                abbild.striche.push_back({e.x1 * mmX, e.y1 * mmY, e.x2 * mmX, e.y2 * mmY, e.seite});
            } else {
                abbild.ablauf.push_back(e.zeile);
                if (e.art == QStringLiteral("ScaleMode")) {
                    const int einheit = e.zeile.mid(10).toInt();
                    mmX = einheit == 6 ? 1.0 : einheit == 4 ? 25.4 / 12.0 : 25.4 / 1440.0;
                    mmY = einheit == 6 ? 1.0 : einheit == 4 ? 25.4 / 6.0 : 25.4 / 1440.0;
                }
            }
        }
        return abbild;
    }

    mutable Abbild abbild;
};
