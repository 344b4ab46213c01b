// What both reader fuzz targets check: any bytes read without a crash, a hang or a wild write,
// and what was read writes and reads back.
#pragma once

#include "ProjektLesen.h"
#include "ProjektSchreiben.h"
#include "Projektzustand.h"

#include <QByteArrayView>
#include <cstdint>
#include <cstdlib>

// A text without the leading blanks that the reader skips before an unquoted text.
inline QString OhneFuehrendeBlanks(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) {
        ++i;
    }
    return text.mid(i);
}

inline bool Gleich(const QString &a, const QString &b)
{
    return OhneFuehrendeBlanks(a) == OhneFuehrendeBlanks(b);
}

// The first byte is the type letter of the file name (T, P, A; any other reads the header only),
// the rest the file.
inline int Pruefen(const std::uint8_t *bytes, std::size_t groesse, bool alt)
{
    if (groesse == 0) {
        return 0;
    }
    const QChar typ(static_cast<char16_t>(bytes[0]));
    const QByteArrayView daten(reinterpret_cast<const char *>(bytes) + 1,
                               static_cast<qsizetype>(groesse - 1));
    Projektzustand p;
    const Leseergebnis ergebnis = ProjektLesen(p, daten, typ, alt);
    if (p.n < 0 || p.n > MaxZeilen || p.nE < 0 || p.nE > MaxZeilen) {
        std::abort();
    }
    if (!ergebnis.ok) {
        return 0;
    }
    // Every text a file can hold can be written again, and the written file reads back whole
    // (but for leading blanks, which a text written as it stands loses).
    // Only an old units text can leave a text that begins with a double quote ("kN\"" gives the
    // length unit "\""); the writer refuses that with a message.
    const Schreibergebnis datei = ProjektSchreiben(p);
    if (!datei.fehler.isEmpty()) {
        if (alt && (p.EinheitKraft.contains(u'"') || p.EinheitLaenge.contains(u'"'))) {
            return 0;
        }
        std::abort();
    }
    Projektzustand zurueck;
    if (!ProjektLesen(zurueck, datei.daten, typ, false).ok || !Gleich(zurueck.Projekt, p.Projekt)
        || !Gleich(zurueck.Position, p.Position) || !Gleich(zurueck.EinheitKraft, p.EinheitKraft)
        || !Gleich(zurueck.EinheitLaenge, p.EinheitLaenge) || zurueck.n != p.n
        || zurueck.nE != p.nE) {
        std::abort();
    }
    return 0;
}
