// Editing the input table as a whole: inserting and deleting rows, pasting and copying blocks.
#include "Tabellenbearbeitung.h"

#include "Anzeigezahl.h"
#include "Dialog.h"
#include "Grenzwert.h"
#include "Projektzustand.h"
#include "Tabellenspalten.h"
#include "ZahlLesen.h"
#include "Zahltext.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Returns a reference to the row count itself, so callers change the project's count through it:
// nE for type "A", n for every other type.
qint16 &Anzahl(Projektzustand &p)
{
    return p.Typ == u"A" ? p.nE : p.n;
}

// True when the count may become neu; otherwise the count field's own limit message.
bool AnzahlErlaubt(const QString &typ, int neu, Dialog &dialog)
{
    // Feeds the new count as text through the same limit routine that the count field uses, so its
    // messages appear unchanged. The count is allowed only when the value that routine leaves in
    // gehalten equals neu. Deleting the only row of a "T" table asks for 0, which is below its
    // lower limit of 1, so the check fails.
    const Zeilenzahl grenzen = ZeilenzahlVon(typ);
    qint16 gehalten = 0;
    Grenzwert(Ganzzahltext(neu), gehalten, grenzen.name, static_cast<float>(grenzen.unten),
              static_cast<float>(grenzen.oben), dialog);
    return gehalten == neu;
}

// The row editor's refusal of a row beyond the table.
bool ZeileErlaubt(const Projektzustand &p, int zeile, int letzte, Dialog &dialog)
{
    // letzte is count + 1 for inserting, the count for deleting, and MaxZeilen for pasting.
    if (zeile >= 1 && zeile <= letzte) {
        return true;
    }
    dialog.Meldung(p.Typ == u"A" ? QStringLiteral("Eingabe > nE nicht zulässig!")
                                 : QStringLiteral("Eingabe > n nicht zulässig!"));
    return false;
}

// One number with at most one decimal comma or point and an optional exponent.
bool IstZahl(const QString &feld)
{
    // Matches "1,5", ".5", "7." and "-3e2". It rejects "1.000,5" and "1 000", so thousands
    // separators fail here instead of being misread.
    static const QRegularExpression zahl(
        QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
    return zahl.match(feld).hasMatch();
}

QStringList Felder(const QString &zeile)
{
    // A tab or semicolon with any blanks around it is one separator; otherwise a run of blanks is
    // one. Only blanks are trimmed first, so a trailing tab or ";;" leaves an empty field, which
    // IstZahl then rejects.
    static const QRegularExpression trenner(QStringLiteral("[ ]*[\\t;][ ]*|[ ]+"));
    QString text = zeile;
    while (text.startsWith(u' ')) {
        text.remove(0, 1);
    }
    while (text.endsWith(u' ')) {
        text.chop(1);
    }
    return text.split(trenner);
}

} // namespace

bool ZeileEinfuegen(Projektzustand &p, int zeile, Dialog &dialog)
{
    // Both checks run before anything moves, so a refusal leaves the project unchanged.
    qint16 &anzahl = Anzahl(p);
    if (!ZeileErlaubt(p, zeile, anzahl + 1, dialog) || !AnzahlErlaubt(p.Typ, anzahl + 1, dialog)) {
        return false;
    }
    for (const Spalte &spalte : Tabellenspalten(p.Typ)) {
        Reihe &werte = Werte(p, spalte.feld);
        // copy_backward moves rows zeile..anzahl one place down, starting from the end so no row
        // is overwritten first. With a count of 3 and zeile 2, rows 2 and 3 become rows 3 and 4,
        // and row 2 is then reset.
        const auto ab = werte.begin() + zeile;
        std::copy_backward(ab, werte.begin() + anzahl + 1, werte.begin() + anzahl + 2);
        *ab = spalte.feld == Feld::Profil ? 1.0F : 0.0F; // an empty rectangle
    }
    // The count grows only after the shift, because the shift's bounds use the old count.
    ++anzahl;
    return true;
}

bool ZeileLoeschen(Projektzustand &p, int zeile, Dialog &dialog)
{
    qint16 &anzahl = Anzahl(p);
    if (!ZeileErlaubt(p, zeile, anzahl, dialog) || !AnzahlErlaubt(p.Typ, anzahl - 1, dialog)) {
        return false;
    }
    for (const Spalte &spalte : Tabellenspalten(p.Typ)) {
        Reihe &werte = Werte(p, spalte.feld);
        // Rows zeile+1..anzahl move up one place, and the old last row is zeroed. With a count of
        // 4 and zeile 2, rows 3 and 4 become rows 2 and 3, and row 4 becomes 0.
        std::copy(werte.begin() + zeile + 1, werte.begin() + anzahl + 1, werte.begin() + zeile);
        werte[static_cast<std::size_t>(anzahl)] = 0;
    }
    --anzahl;
    return true;
}

bool BlockEinfuegen(Projektzustand &p, const QString &text, int abZeile, Dialog &dialog)
{
    const std::vector<Spalte> &spalten = Tabellenspalten(p.Typ);
    const auto breite = static_cast<qsizetype>(spalten.size());
    std::vector<std::vector<float>> block;
    const QStringList zeilen = text.split(u'\n');
    // The whole block is parsed and checked before any value is written, so an error in any line
    // leaves the project unchanged. nummer also counts blank lines, so messages name the line as
    // it stands in the pasted text.
    for (qsizetype nummer = 1; nummer <= zeilen.size(); ++nummer) {
        QString zeile = zeilen[nummer - 1];
        if (zeile.endsWith(u'\r')) {
            zeile.chop(1);
        }
        if (zeile.trimmed().isEmpty()) {
            continue;
        }
        const QStringList felder = Felder(zeile);
        const QString wo = QStringLiteral("Zeile ") + QString::number(nummer);
        std::vector<float> werte;
        for (qsizetype j = 0; j < felder.size(); ++j) {
            // A line with fewer fields than columns fills only the first columns; the remaining
            // columns of that row keep their values.
            if (j >= breite) {
                dialog.Meldung(wo + QStringLiteral(": ") + QString::number(felder.size())
                               + QStringLiteral(" Werte, die Tabelle hat nur ")
                               + QString::number(breite) + QStringLiteral(" Spalten."));
                return false;
            }
            const QString &feld = felder[j];
            const Spalte &spalte = spalten[static_cast<std::size_t>(j)];
            const QString stelle = wo + QStringLiteral(", Spalte ") + QString::number(j + 1)
                                   + QStringLiteral(": „") + feld + QStringLiteral("“ ");
            if (!IstZahl(feld)) {
                dialog.Meldung(stelle + QStringLiteral("ist keine Zahl."));
                return false;
            }
            QString punkt = feld;
            punkt.replace(u',', u'.');
            // Stored and held to the limits as a typed entry is, but refused instead of clamped.
            const auto wert = static_cast<float>(ZahlLesen(punkt));
            if (wert < spalte.unten || wert > spalte.oben) {
                dialog.Meldung(stelle + QStringLiteral("liegt nicht zwischen ")
                               + Ortszahltext(spalte.unten).trimmed() + QStringLiteral(" und ")
                               + Ortszahltext(spalte.oben).trimmed() + QStringLiteral(" (")
                               + spalte.name + QStringLiteral(")."));
                return false;
            }
            werte.push_back(wert);
        }
        block.push_back(std::move(werte));
    }
    if (block.empty()) {
        dialog.Meldung(QStringLiteral("Die Zwischenablage enthält keine Zahlen zum Einfügen."));
        return false;
    }
    const int letzte = abZeile + static_cast<int>(block.size()) - 1;
    qint16 &anzahl = Anzahl(p);
    // The start row is checked against MaxZeilen, not the count, so a paste may begin past the
    // table's end. The count is checked only when the block reaches beyond it. For example, a
    // count of 5 and three lines from row 4 give letzte 6, which the count must allow.
    if (!ZeileErlaubt(p, abZeile, MaxZeilen, dialog)
        || (letzte > anzahl && !AnzahlErlaubt(p.Typ, letzte, dialog))) {
        return false;
    }
    for (std::size_t i = 0; i < block.size(); ++i) {
        const std::size_t zeile = static_cast<std::size_t>(abZeile) + i;
        for (std::size_t j = 0; j < block[i].size(); ++j) {
            Werte(p, spalten[j].feld)[zeile] = block[i][j];
        }
    }
    // bisher keeps the old count for the question below, since anzahl has already grown.
    const int bisher = anzahl;
    anzahl = static_cast<qint16>(std::max<int>(anzahl, letzte));
    // A block pasted over the table from its first row that is shorter than the table: the old
    // rows after it would stay and count. The user decides.
    if (abZeile == 1 && letzte < bisher && letzte >= ZeilenzahlVon(p.Typ).unten
        && dialog.Frage(QStringLiteral("Die Tabelle hat %1 Zeilen; eingefügt wurden %2. Anzahl "
                                       "auf %2 setzen?")
                            .arg(bisher)
                            .arg(letzte))) {
        // The question comes after writing, so "Nein" still returns true with the pasted values
        // and the old count. For example, with 10 rows and 4 pasted from row 1, "Ja" zeroes rows
        // 5..10 and sets the count to 4. The lower-limit check keeps the count from falling below
        // the type's minimum.
        for (const Spalte &spalte : Tabellenspalten(p.Typ)) {
            Reihe &werte = Werte(p, spalte.feld);
            std::fill(werte.begin() + letzte + 1, werte.begin() + bisher + 1, 0.0F);
        }
        anzahl = static_cast<qint16>(letzte);
    }
    return true;
}

QString ZeilenText(const Projektzustand &p, const std::vector<int> &zeilen, const QLocale &ort)
{
    std::vector<int> auswahl = zeilen;
    if (auswahl.empty()) {
        // An empty selection means every row; the stored count is clamped to 0..MaxZeilen so a bad
        // count cannot read past the table. A non-empty selection is used as given, in its order
        // and with any duplicates.
        const int anzahl = std::clamp<int>(p.Typ == u"A" ? p.nE : p.n, 0, MaxZeilen);
        for (int zeile = 1; zeile <= anzahl; ++zeile) {
            auswahl.push_back(zeile);
        }
    }
    QString text;
    for (const int zeile : auswahl) {
        QStringList felder;
        for (const Spalte &spalte : Tabellenspalten(p.Typ)) {
            const float wert = Werte(p, spalte.feld)[static_cast<std::size_t>(zeile)];
            felder << Eingabezahl(wert, ort); // the shortest digits that paste back the same
        }
        // Tabs and the column order of Tabellenspalten match what BlockEinfuegen reads, so copied
        // rows paste back unchanged.
        text += felder.join(u'\t') + u'\n';
    }
    return text;
}
