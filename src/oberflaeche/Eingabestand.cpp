// A copy of the project's input, as an undo step keeps it, and what changed between two copies.
#include "Eingabestand.h"

#include "Tabellenspalten.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

// Compares the stored bits, not the numeric values. 0.0f and -0.0f count as different, and a NaN
// equals a NaN with the same bits. This matches the bit-for-bit writing in StandSetzen.
bool Bitgleich(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Collects the changes one by one; the description holds while there is exactly one.
class Sammler {
  public:
    // Each differing value overwrites both text and key. For example, after changes to Projekt and
    // then N, anzahl is 2 and text holds "Normalkraft N" until fertig empties it.
    void wert(bool gleich, const QString &text)
    {
        if (!gleich) {
            ++ergebnis.anzahl;
            ergebnis.text = text;
            ergebnis.schluessel = text;
        }
    }
    Aenderung fertig()
    {
        if (ergebnis.anzahl != 1) {
            ergebnis.text.clear();
            ergebnis.schluessel.clear();
        }
        return ergebnis;
    }
    Aenderung ergebnis;
};

// Type "T" gets the first caption. Every other type, including "A", where the count compared is
// nE, gets the second.
QString Anzahltext(const QString &typ)
{
    return typ == u"T" ? QStringLiteral("Anzahl der Teilquerschnitte")
                       : QStringLiteral("Anzahl der Eckpunkte");
}

} // namespace

// beta0 takes only beta[0] of the project. y and z are copied for every type, including the
// generated outline of type "A".
Eingabestand StandVon(const Projektzustand &p)
{
    Eingabestand s;
    s.Typ = p.Typ;
    s.EinheitLaenge = p.EinheitLaenge;
    s.EinheitKraft = p.EinheitKraft;
    s.Projekt = p.Projekt;
    s.Position = p.Position;
    s.n = p.n;
    s.nE = p.nE;
    s.hG = p.hG;
    s.gamma = p.gamma;
    s.beta0 = p.beta[0];
    s.Toleranz = p.Toleranz;
    s.N = p.N;
    s.My = p.My;
    s.Mz = p.Mz;
    for (const Feld f : {Feld::Profil, Feld::b, Feld::h, Feld::zS, Feld::y, Feld::z, Feld::r,
                         Feld::alfa, Feld::l}) {
        Werte(s, f) = Werte(p, f);
    }
    return s;
}

void StandSetzen(const Eingabestand &stand, Projektzustand &p)
{
    // umriss must be computed before p.Typ is overwritten below. It is false only when both
    // project and copy are of type "A". Undoing a gamma edit in an "A" project therefore keeps
    // p.n, p.y and p.z, while a change from another type into "A" writes them.
    const bool umriss = !(p.Typ == u"A" && stand.Typ == u"A");
    if (p.Typ != stand.Typ) {
        // As after choosing the type: no result of the other type is ever shown as current.
        p.Berechnet = false;
        p.Ergebnisse = 0;
    }
    p.Typ = stand.Typ;
    p.EinheitLaenge = stand.EinheitLaenge;
    p.EinheitKraft = stand.EinheitKraft;
    p.Projekt = stand.Projekt;
    p.Position = stand.Position;
    p.nE = stand.nE;
    p.hG = stand.hG;
    p.gamma = stand.gamma;
    p.beta[0] = stand.beta0;
    p.Toleranz = stand.Toleranz;
    p.N = stand.N;
    p.My = stand.My;
    p.Mz = stand.Mz;
    // y and z are not in this list; they are written together with n, under umriss.
    for (const Feld f : {Feld::Profil, Feld::b, Feld::h, Feld::zS, Feld::r, Feld::alfa, Feld::l}) {
        Werte(p, f) = Werte(stand, f);
    }
    if (umriss) {
        p.n = stand.n;
        p.y = stand.y;
        p.z = stand.z;
    }
}

Aenderung Unterschied(const Eingabestand &vorher, const Eingabestand &nachher)
{
    // A type change is reported as one change whatever else differs, with the same text as key.
    if (vorher.Typ != nachher.Typ) {
        return {1, QStringLiteral("Typwechsel"), QStringLiteral("Typwechsel")};
    }
    const QString &typ = nachher.Typ;
    const bool t = typ == u"T";
    Sammler s;
    s.wert(vorher.EinheitLaenge == nachher.EinheitLaenge, QStringLiteral("Längeneinheit"));
    s.wert(vorher.EinheitKraft == nachher.EinheitKraft, QStringLiteral("Krafteinheit"));
    s.wert(vorher.Projekt == nachher.Projekt, QStringLiteral("Projekt"));
    s.wert(vorher.Position == nachher.Position, QStringLiteral("Position"));
    const bool a = typ == u"A";
    // For "A" the count compared is nE. n there belongs to the generated outline, which is never
    // counted as a change.
    s.wert(a ? vorher.nE == nachher.nE : vorher.n == nachher.n, Anzahltext(typ));
    if (t) {
        s.wert(Bitgleich(vorher.hG, nachher.hG), QStringLiteral("Gesamthöhe HG"));
    }
    if (a) {
        s.wert(Bitgleich(vorher.gamma, nachher.gamma), QStringLiteral("Polygonwinkel gamma"));
        s.wert(Bitgleich(vorher.beta0, nachher.beta0), QStringLiteral("Anfangswinkel beta0"));
        s.wert(Bitgleich(vorher.Toleranz, nachher.Toleranz), QStringLiteral("Toleranz"));
    }
    s.wert(Bitgleich(vorher.N, nachher.N), QStringLiteral("Normalkraft N"));
    s.wert(Bitgleich(vorher.My, nachher.My),
           t ? QStringLiteral("Biegemoment M") : QStringLiteral("Biegemoment My"));
    if (!t) {
        s.wert(Bitgleich(vorher.Mz, nachher.Mz), QStringLiteral("Biegemoment Mz"));
    }
    // Rows up to the larger count: what lies beyond both is neither shown nor saved.
    const int zeilen = std::clamp<int>(
        a ? std::max(vorher.nE, nachher.nE) : std::max(vorher.n, nachher.n), 0, MaxZeilen);
    // Only the columns Tabellenspalten lists for this type are compared. Rows start at 1, so index
    // 0 of a Reihe is never compared. For example, if n grows from 3 to 5, rows 1 to 5 are
    // checked; a negative count checks no rows.
    for (const Spalte &spalte : Tabellenspalten(typ)) {
        const Reihe &alt = Werte(vorher, spalte.feld);
        const Reihe &neu = Werte(nachher, spalte.feld);
        for (int zeile = 1; zeile <= zeilen; ++zeile) {
            const auto i = static_cast<std::size_t>(zeile);
            s.wert(Bitgleich(alt[i], neu[i]),
                   spalte.name + QStringLiteral(" in Zeile ") + QString::number(zeile));
        }
    }
    // Gives the count, with text and key only when exactly one quantity changed.
    return s.fertig();
}
