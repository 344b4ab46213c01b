// The report body: title and the input listing of each section type, and the loads block.
#include "Bericht.h"

#include "Berichtzeile.h"
#include "Formatmuster.h"
#include "Umbruch.h"
#include "Zahltext.h"

#include <algorithm>
#include <initializer_list>

namespace {

const QString Tabellenmuster = QStringLiteral("#0.000");
const QString Nummernmuster = QStringLiteral("#00");
const QString Winkelmuster = QStringLiteral("####0.000°");
// In millimetres, the unit Bericht sets; wrapped lines and rules end there.
constexpr double RechterRand = 180.0;

// A count handed to the print as a number: its number text and one trailing blank.
QString Zahl(int wert)
{
    return Ganzzahltext(wert) + QLatin1Char(' ');
}

// The rows to list: the count, held to the size of the tables.
int Zeilen(qint16 anzahl)
{
    // Held to 0..MaxZeilen so the listing loops never reach past the tables; a count of -3, for
    // instance, lists no rows.
    return std::clamp(static_cast<int>(anzahl), 0, MaxZeilen);
}

void Zellen(Projektzustand &p, std::initializer_list<QString> texte)
{
    // Fills the cells from index 0 in list order; cells past the list keep what an earlier row
    // left in them.
    std::size_t i = 0;
    for (const QString &text : texte) {
        p.Zelle.at(i++) = text;
    }
}

// The rule under a table heading, 1 mm below the line and with 1 mm space after it.
void Linie(const Projektzustand &p, Zeichenflaeche &flaeche)
{
    // The rule is drawn at the lowered Y from Rand to RechterRand, then Y moves down again so the
    // next row does not touch it.
    flaeche.CurrentY(flaeche.CurrentY() + 1.0);
    flaeche.CurrentX(p.Rand);
    flaeche.Line(p.Rand, flaeche.CurrentY(), RechterRand, flaeche.CurrentY());
    flaeche.CurrentY(flaeche.CurrentY() + 1.0);
}

void ZeileAmRand(const Projektzustand &p, Zeichenflaeche &flaeche, const QString &text)
{
    // X is reset to Rand first, and UmbrochenDrucken keeps the text between Rand and RechterRand.
    flaeche.CurrentX(p.Rand);
    UmbrochenDrucken(flaeche, text, p.Rand, RechterRand);
}

void ListeT(Projektzustand &p, Zeichenflaeche &flaeche)
{
    ZeileAmRand(p, flaeche, QStringLiteral("Zahl der Teilquerschnitte   n = ") + Zahl(p.n));
    ZeileAmRand(p, flaeche,
                QStringLiteral("Gesamthöhe des Querschnitts hG = ") + Drucktext(p.hG)
                    + p.EinheitLaenge);
    flaeche.Print();
    // These two columns overwrite what Spaltenvorgaben set, which Bericht calls before ListeT.
    p.Spalte[3] = 95;
    p.Spalte[4] = 110;
    Zellen(p, {QStringLiteral("Nr."), QStringLiteral("Profil"), QStringLiteral("b bzw. A"),
               QStringLiteral("h bzw. I"), QStringLiteral("zS")});
    DruckZeile(p, 4, 1, flaeche);
    Linie(p, flaeche);
    for (int i = 1; i <= Zeilen(p.n); ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Profil goes through Ortszahltext, not the table pattern, since it holds the kind code
        // explained by the note printed after the table.
        Zellen(p, {Formatieren(static_cast<float>(i), Nummernmuster), Ortszahltext(p.Profil.at(k)),
                   Formatieren(p.b.at(k), Tabellenmuster), Formatieren(p.h.at(k), Tabellenmuster),
                   Formatieren(p.zS.at(k), Tabellenmuster)});
        DruckZeile(p, 4, 1, flaeche);
    }
    flaeche.Print();
    ZeileAmRand(p, flaeche, QStringLiteral("Erläuterung: 1 = Rechteck, 2 = Profil"));
}

void ListeP(Projektzustand &p, Zeichenflaeche &flaeche)
{
    ZeileAmRand(p, flaeche, QStringLiteral("Zahl der Eckpunkte  n = ") + Zahl(p.n));
    Zellen(p, {QStringLiteral("Nr."), QStringLiteral("y [") + p.EinheitLaenge + QLatin1Char(']'),
               QStringLiteral("z [") + p.EinheitLaenge + QLatin1Char(']')});
    DruckZeile(p, 2, 1, flaeche);
    // Only rows 1 to n are listed, so the closing copy of point 1 at n+1 is not; unlike types "T"
    // and "A", no rule is drawn under the heading.
    for (int i = 1; i <= Zeilen(p.n); ++i) {
        const auto k = static_cast<std::size_t>(i);
        Zellen(p, {Formatieren(static_cast<float>(i), Nummernmuster),
                   Formatieren(p.y.at(k), Tabellenmuster), Formatieren(p.z.at(k), Tabellenmuster)});
        DruckZeile(p, 2, 1, flaeche);
    }
}

void ListeA(Projektzustand &p, Zeichenflaeche &flaeche)
{
    flaeche.CurrentX(p.Rand);
    // The gamma line is printed in pieces so that, with Sonderzeichen, DruckSymbol can draw the
    // symbol between them; only the value piece passes true.
    if (p.Sonderzeichen) {
        flaeche.Print(QStringLiteral("Polygonwinkel der Ausrundungen "), false);
        DruckSymbol(p, QStringLiteral("g"), flaeche);
        flaeche.Print(QStringLiteral(" = "), false);
    } else {
        flaeche.Print(QStringLiteral("Polygonwinkel der Ausrundungen gamma = "), false);
    }
    flaeche.Print(Formatieren(p.gamma, Winkelmuster), true);
    ZeileAmRand(p, flaeche, QStringLiteral("Zahl der Eckpunkte nE = ") + Zahl(p.nE));
    ZeileAmRand(p, flaeche,
                QStringLiteral("Anfangswinkel  β(0) = ") + Formatieren(p.beta[0], Winkelmuster));
    ZeileAmRand(p, flaeche, QStringLiteral("Ausrundungsradien und relative Koordinaten"));
    flaeche.Print();

    const QString &e = p.EinheitLaenge;
    // Two heading rows are printed; the first leaves the number column empty above "Nr.".
    Zellen(p, {QString(), QStringLiteral("Ausrundungsradius"), QStringLiteral("Winkel"),
               QStringLiteral("Kantenlänge")});
    DruckZeile(p, 3, 1, flaeche);
    Zellen(p, {QStringLiteral("Nr."), QStringLiteral("r [") + e + QLatin1Char(']'),
               QStringLiteral("alfa [°]"), QStringLiteral("L [") + e + QLatin1Char(']')});
    DruckZeile(p, 3, 1, flaeche);
    Linie(p, flaeche);
    // The beta values of the rows are not listed, only r, alfa and l.
    for (int i = 1; i <= Zeilen(p.nE); ++i) {
        const auto k = static_cast<std::size_t>(i);
        Zellen(p,
               {Formatieren(static_cast<float>(i), Nummernmuster),
                Formatieren(p.r.at(k), Tabellenmuster), Formatieren(p.alfa.at(k), Tabellenmuster),
                Formatieren(p.l.at(k), Tabellenmuster)});
        DruckZeile(p, 3, 1, flaeche);
    }
}

} // namespace

bool MitLasten(const Projektzustand &p)
{
    // Exact comparison with 0: any nonzero load, however small, prints the loads block.
    return p.N != 0.0F || p.My != 0.0F || p.Mz != 0.0F;
}

void Bericht(Projektzustand &p, Zeichenflaeche &flaeche)
{
    // Ausgabe is set before anything prints, and the millimetre scale makes every position below,
    // including Rand, Spalte and RechterRand, a length in millimetres.
    p.Ausgabe = &flaeche;
    flaeche.ScaleMode(Zeichenflaeche::Einheit::Millimeter);
    flaeche.FontName(QStringLiteral("arial"));
    Spaltenvorgaben(p);

    // The title is printed at size 15 in bold; the listing after it returns to size 12, not bold.
    flaeche.FontSize(15);
    flaeche.FontBold(true);
    ZeileAmRand(p, flaeche,
                QStringLiteral("Programm  ") + Programmname + QStringLiteral(", Version ")
                    + Programmversion);
    flaeche.Print();
    const bool istT = p.Typ == QStringLiteral("T");
    ZeileAmRand(
        p, flaeche,
        QStringLiteral("*** Vilo") + p.Typ
            + (istT ? QStringLiteral(" - Querschnitt ***") : QStringLiteral(" - Eckpunkte ***")));
    flaeche.Print();
    flaeche.FontSize(12);
    flaeche.FontBold(false);

    if (istT) {
        ListeT(p, flaeche);
    } else if (p.Typ == QStringLiteral("A")) {
        ListeA(p, flaeche);
    } else {
        ListeP(p, flaeche);
    }
    if (MitLasten(p)) {
        DruckLasten(p, flaeche);
    }

    flaeche.Print();
    // The results follow after an empty line whether or not loads were printed.
    BerichtErgebnisse(p, flaeche);
}

void DruckLasten(Projektzustand &p, Zeichenflaeche &flaeche)
{
    // DruckLasten sets its own columns and Ausgabe, so it does not depend on what the listing left
    // there.
    p.Spalte[1] = 90;
    p.Spalte[2] = 120;
    p.Spalte[3] = 135;
    p.Ausgabe = &flaeche;
    flaeche.Print();

    // The moment unit joins the two units, so "kN" and "m" give "kNm".
    const QString momentEinheit = p.EinheitKraft + p.EinheitLaenge;
    const QString momentMuster = QStringLiteral("####0.00");
    Zellen(p, {QStringLiteral("Normalkraft"), QStringLiteral("N = "), Ortszahltext(p.N),
               p.EinheitKraft});
    DruckZeile(p, 3, 1, flaeche);
    Zellen(p, {QStringLiteral("Biegemoment"), QStringLiteral("My = "),
               Formatieren(p.My, momentMuster), momentEinheit});
    DruckZeile(p, 3, 1, flaeche);
    // No Mz line for type "T", whose files hold no Mz.
    if (p.Typ != QStringLiteral("T")) {
        Zellen(p, {QStringLiteral("Biegemoment"), QStringLiteral("Mz = "),
                   Formatieren(p.Mz, momentMuster), momentEinheit});
        DruckZeile(p, 3, 1, flaeche);
    }
}
