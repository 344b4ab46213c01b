// The results half of the report: section values and, with a load, the stresses.
#include "Bericht.h"

#include "Anzeigezahl.h"
#include "Berichtzeile.h"
#include "Formatmuster.h"
#include "Umbruch.h"
#include "Umlaufpruefung.h"
#include "Zahltext.h"

#include <algorithm>

namespace {

// The pattern for areas, centroid axes, section moduli and the angle, and the base that
// Mindeststellen widens for stresses; the second moments of area use Momentformat instead.
const QString Wertmuster = QStringLiteral("#0.000");

// A result the last calculation did not compute is never shown as current: its cell stays empty.
QString Wert(const Projektzustand &p, unsigned bit, float wert, const QString &muster)
{
    // Ergebnisse is a bit set of what the last calculation produced. A clear bit gives an empty
    // string, but the row is still printed with its name, symbol and unit.
    return (p.Ergebnisse & bit) != 0 ? Formatieren(wert, muster) : QString();
}

// A stress with at least three significant digits, so that a small one does not print as zero.
QString Spannung(const Projektzustand &p, unsigned bit, float wert)
{
    // Uses the same bit test as Wert, but the digits come from Mindeststellen, with Wertmuster as
    // its base, rather than from Formatieren.
    return (p.Ergebnisse & bit) != 0 ? Mindeststellen(wert, Wertmuster) : QString();
}

// DruckZeile is called with k = 3, so only cells 0 to 3 are printed, followed by one line end.
// With the columns set in BerichtErgebnisse, the name starts at Rand, the symbol ends at 90 mm,
// the value at 120 mm and the unit at 135 mm.
void Zeile(Projektzustand &p, Zeichenflaeche &flaeche, const QString &name, const QString &symbol,
           const QString &wert, const QString &einheit)
{
    p.Zelle[0] = name;
    p.Zelle[1] = symbol;
    p.Zelle[2] = wert;
    p.Zelle[3] = einheit;
    DruckZeile(p, 3, 1, flaeche);
}

// The report's right edge in mm: the warnings wrap before it.
constexpr double RechterRand = 180.0;

} // namespace

// Fewer decimals are used as the second moments grow, and only Iy and Iz that the last calculation
// produced count (others are taken as 0). Example: Iy = 25000 gives "####0.00", and Iy = 2000000
// passes both tests and ends at "####0". I1 and I2 are printed with the same pattern.
QString Momentformat(const Projektzustand &p)
{
    const float iy = (p.Ergebnisse & ErgIy) != 0 ? p.Iy : 0.0F;
    const float iz = (p.Ergebnisse & ErgIz) != 0 ? p.Iz : 0.0F;
    QString muster = QStringLiteral("####0.0000");
    if (iy > 10000.0F || iz > 10000.0F) {
        muster = QStringLiteral("####0.00");
    }
    if (iy > 1000000.0F || iz > 1000000.0F) {
        muster = QStringLiteral("####0");
    }
    return muster;
}

// Prints the heading, the section values, the outline warnings and, when MitLasten is true, the
// stresses. Type "T" prints Wo and Wu in place of ys, Iz, phi, I1 and I2, and only sigo and sigu
// as stresses. Every row goes through Zeile, so Spalte(1..3) must be set before the first row, as
// happens below.
void BerichtErgebnisse(Projektzustand &p, Zeichenflaeche &flaeche)
{
    flaeche.FontSize(15);
    flaeche.FontBold(true);
    flaeche.CurrentX(p.Rand);
    flaeche.Print(QStringLiteral("*** Vilo") + p.Typ + QStringLiteral(" - Ergebnisse ***"), true);
    flaeche.Print();
    // These values overwrite the 55, 80 and 105 mm that Spaltenvorgaben sets, so any later output
    // that relies on those defaults has to set them again.
    p.Spalte[1] = 90;
    p.Spalte[2] = 120;
    p.Spalte[3] = 135;
    const QString moment = Momentformat(p);
    flaeche.FontSize(12);
    flaeche.FontBold(false);

    const QString &e = p.EinheitLaenge;
    const QString flaecheEinheit = e + QStringLiteral("²");
    // The units are built from the project's own units; for example, cm and kN give cm², cm4, cm³
    // and kN/cm².
    const QString momentEinheit = e + QLatin1Char('4');
    const QString widerstandEinheit = e + QStringLiteral("³");
    const QString spannungEinheit = p.EinheitKraft + QLatin1Char('/') + e + QStringLiteral("²");
    const bool istT = p.Typ == QStringLiteral("T");
    const QString traegheit = QStringLiteral("Flächenmoment 2. Grades");
    const QString haupt = QStringLiteral("Hauptflächenmoment 2.Gr.");

    Zeile(p, flaeche, QStringLiteral("Fläche"), QStringLiteral("A = "),
          Wert(p, ErgA, p.A, Wertmuster), flaecheEinheit);
    Zeile(p, flaeche, QStringLiteral("Schwerachse"), QStringLiteral("zs = "),
          Wert(p, Ergzs, p.zs, Wertmuster), e);
    if (!istT) {
        Zeile(p, flaeche, QStringLiteral("Schwerachse"), QStringLiteral("ys = "),
              Wert(p, Ergys, p.ys, Wertmuster), e);
    }
    Zeile(p, flaeche, traegheit, QStringLiteral("Iy = "), Wert(p, ErgIy, p.Iy, moment),
          momentEinheit);
    if (istT) {
        Zeile(p, flaeche, QStringLiteral("Widerstandsmoment oben"), QStringLiteral("Wo = "),
              Wert(p, ErgWo, p.Wo, Wertmuster), widerstandEinheit);
        Zeile(p, flaeche, QStringLiteral("Widerstandsmoment unten"), QStringLiteral("Wu = "),
              Wert(p, ErgWu, p.Wu, Wertmuster), widerstandEinheit);
    } else {
        Zeile(p, flaeche, traegheit, QStringLiteral("Iz = "), Wert(p, ErgIz, p.Iz, moment),
              momentEinheit);
        Zeile(p, flaeche, QStringLiteral("Hauptwinkel"), QStringLiteral("phi = "),
              Wert(p, Ergphi, p.phi, Wertmuster), QStringLiteral(" °"));
        // An empty line separates the principal moments from the values about the y and z axes.
        flaeche.Print();
        Zeile(p, flaeche, haupt, QStringLiteral("I1 = "), Wert(p, ErgI1, p.I1, moment),
              momentEinheit);
        Zeile(p, flaeche, haupt, QStringLiteral("I2 = "), Wert(p, ErgI2, p.I2, moment),
              momentEinheit);
    }
    // Warnings wrap between Rand and 180 mm, and the empty line before them appears only when
    // there is at least one.
    const QStringList warnungen = Umrisswarnungen(p);
    if (!warnungen.isEmpty()) {
        flaeche.Print();
    }
    for (const QString &warnung : warnungen) {
        flaeche.CurrentX(p.Rand);
        UmbrochenDrucken(flaeche, warnung, p.Rand, RechterRand);
    }

    // Without loads, the results end after the warnings; otherwise an empty line starts the stress
    // block.
    if (!MitLasten(p)) {
        return;
    }
    flaeche.Print();
    // Type "T" has only the two edge stresses and skips the maximum and minimum rows.
    if (istT) {
        Zeile(p, flaeche, QStringLiteral("Randspannung oben"), QStringLiteral("sigo = "),
              Spannung(p, Ergsigo, p.sigo), spannungEinheit);
        Zeile(p, flaeche, QStringLiteral("Randspannung unten"), QStringLiteral("sigu = "),
              Spannung(p, Ergsigu, p.sigu), spannungEinheit);
        return;
    }
    if (p.Typ == QStringLiteral("P")) {
        // For type "P", one row is printed per corner, with n clamped to 0..MaxZeilen so that a
        // negative n prints none. Corners are numbered from 1 and sig is indexed by that number,
        // so the entry at 0 is not printed; all of these rows share the bit Ergsig.
        const int ecken = std::clamp(static_cast<int>(p.n), 0, MaxZeilen);
        for (int i = 1; i <= ecken; ++i) {
            Zeile(p, flaeche, QStringLiteral("Spannung sig "), Ganzzahltext(i),
                  Spannung(p, Ergsig, p.sig.at(static_cast<std::size_t>(i))), spannungEinheit);
        }
    }
    // For every type except "T", the maximum row reads sigo under Ergsigo and the minimum row
    // reads sigu under Ergsigu.
    Zeile(p, flaeche, QStringLiteral("maximale Spannung"), QStringLiteral("maxs = "),
          Spannung(p, Ergsigo, p.sigo), spannungEinheit);
    Zeile(p, flaeche, QStringLiteral("minimale Spannung"), QStringLiteral("mins = "),
          Spannung(p, Ergsigu, p.sigu), spannungEinheit);
}
