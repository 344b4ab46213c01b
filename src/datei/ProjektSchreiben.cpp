// The writer of the current project file format.
#include "ProjektSchreiben.h"

#include "Projektzustand.h"
#include "Zahltext.h"
#include "Zeichensatz.h"

#include <QStringList>
#include <initializer_list>
#include <optional>

namespace {

constexpr int Zonenbreite = 14;

// The values of one row, each at the start of its 14-column print zone.
QString Druckzonen(std::initializer_list<float> werte)
{
    // Each value after the first starts at the next multiple of 14 columns, so at least one blank
    // always parts two values, as Wort needs to split them. A first value of 14 characters pads to
    // 28 and leaves a zone empty.
    QString zeile;
    for (const float wert : werte) {
        if (!zeile.isEmpty()) {
            zeile = zeile.leftJustified((zeile.size() / Zonenbreite + 1) * Zonenbreite);
        }
        zeile += Zahltext(wert);
    }
    return zeile;
}

// The text as it stands, or between double quotes where the reader would otherwise cut it
// (a comma or line end) or take a leading quote for the start of a quoted text.
std::optional<QString> Textfeld(const QString &text)
{
    // Only leading blanks are skipped before looking for a quote, as Text does before it checks
    // for one, so blanks followed by a quote also need the quotes.
    qsizetype erstes = 0;
    while (erstes < text.size() && (text[erstes] == u' ' || text[erstes] == u'\t')) {
        ++erstes;
    }
    const bool mitQuote = erstes < text.size() && text[erstes] == u'"';
    if (!mitQuote && !text.contains(u',') && !text.contains(u'\r') && !text.contains(u'\n')) {
        return text;
    }
    // Text ends a quoted field at its first inner quote, so such a text could not be read back
    // whole.
    if (text.contains(u'"')) {
        return std::nullopt;
    }
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

Schreibergebnis ProjektSchreiben(const Projektzustand &p)
{
    // The first line is the version, which KopfLesen reads and drops.
    QStringList zeilen{Programmversion};
    // The order is that of KopfLesen in the current format; the names serve only the messages.
    const std::pair<QString, const QString *> texte[] = {
        {QStringLiteral("Projekt"), &p.Projekt},
        {QStringLiteral("Position"), &p.Position},
        {QStringLiteral("Krafteinheit"), &p.EinheitKraft},
        {QStringLiteral("Längeneinheit"), &p.EinheitLaenge},
    };
    for (const auto &[name, text] : texte) {
        // The character check comes first, so a text that fails both checks is refused with its
        // character named.
        const QString zeichen = NichtDarstellbar(*text);
        if (!zeichen.isEmpty()) {
            return {{},
                    QStringLiteral("Der Text \"%1\" (%2) enthält das Zeichen \"%3\", das eine "
                                   "Projektdatei nicht aufnehmen kann (Zeichensatz Windows-1252). "
                                   "Die Datei wurde nicht gespeichert.")
                        .arg(*text, name, zeichen)};
        }
        const auto feld = Textfeld(*text);
        if (!feld) {
            return {{},
                    QStringLiteral("Der Text \"%1\" (%2) enthält ein Anführungszeichen zusammen "
                                   "mit einem Komma, einem Zeilenumbruch oder einem "
                                   "Anführungszeichen am Anfang; so kann er in einer Projektdatei "
                                   "nicht gespeichert werden. Die Datei wurde nicht gespeichert.")
                        .arg(*text, name)};
        }
        zeilen << *feld;
    }

    // The count is nE for type "A" and n otherwise; for a type other than "T", "P" and "A" it is
    // still checked, though only the header is written.
    const qint16 anzahl = p.Typ == QStringLiteral("A") ? p.nE : p.n;
    if (anzahl < 0 || anzahl > MaxZeilen) {
        return {{},
                QStringLiteral("Die Anzahl %1 liegt außerhalb von 0 bis %2. Die Datei wurde "
                               "nicht gespeichert.")
                    .arg(anzahl)
                    .arg(MaxZeilen)};
    }

    if (p.Typ == QStringLiteral("T")) {
        // Same order as TeilflaechenLesen in the current format; Mz is not written for type "T".
        zeilen << Ganzzahltext(p.n) << Zahltext(p.hG);
        for (std::size_t i = 1; i <= static_cast<std::size_t>(p.n); ++i) {
            zeilen << Druckzonen({p.Profil[i], p.b[i], p.h[i], p.zS[i]});
        }
        zeilen << Zahltext(p.N) << Zahltext(p.My);
    } else if (p.Typ == QStringLiteral("P")) {
        zeilen << Ganzzahltext(p.n);
        for (std::size_t i = 1; i <= static_cast<std::size_t>(p.n); ++i) {
            zeilen << Druckzonen({p.y[i], p.z[i]});
        }
        zeilen << Zahltext(p.N) << Zahltext(p.My) << Zahltext(p.Mz);
    } else if (p.Typ == QStringLiteral("A")) {
        // Rows hold r, alfa and l only; beta is written for row 0 alone, as the current reader
        // takes no fourth value per row.
        zeilen << Zahltext(p.gamma) << Ganzzahltext(p.nE) << Zahltext(p.beta[0]);
        for (std::size_t i = 1; i <= static_cast<std::size_t>(p.nE); ++i) {
            zeilen << Druckzonen({p.r[i], p.alfa[i], p.l[i]});
        }
        zeilen << Zahltext(p.N) << Zahltext(p.My) << Zahltext(p.Mz);
    }

    // Every character is now known to fit: the numbers are ASCII, the texts were checked.
    QByteArray daten;
    for (const QString &zeile : zeilen) {
        daten += NachWindows1252(zeile).value_or(QByteArray());
        // Every line, the last included, ends in CR LF.
        daten += "\r\n";
    }
    return {daten, {}};
}
