// The checks around dxflib: binary sentinel, size cap, group structure, EOF marker, numbers and
// the counts dxflib would allocate from.
#include "DxfPruefen.h"

#include <QByteArray>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

QByteArrayView Getrimmt(QByteArrayView text)
{
    return text.trimmed();
}

// A whole number as dxflib expects it for the group code: an optional sign and digits.
std::optional<long> Ganzzahl(QByteArrayView text)
{
    text = Getrimmt(text);
    if (text.isEmpty() || text.size() > 18) {
        return std::nullopt;
    }
    qsizetype i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.size()) {
        return std::nullopt;
    }
    long wert = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        wert = wert * 10 + (text[i] - '0');
    }
    return text[0] == '-' ? -wert : wert;
}

// A real in the DXF form: sign, digits with an optional point (or a comma, which dxflib reads as
// a point), an optional exponent. Neither "nan" nor "inf", which dxflib would leave unread.
bool IstReal(QByteArrayView text)
{
    text = Getrimmt(text);
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    int ziffern = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        ++i;
        ++ziffern;
    }
    if (i < n && (text[i] == '.' || text[i] == ',')) {
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            ++i;
            ++ziffern;
        }
    }
    if (ziffern == 0) {
        return false;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '-' || text[i] == '+')) {
            ++i;
        }
        const qsizetype anfang = i;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            ++i;
        }
        if (i == anfang || i - anfang > 3) {
            return false;
        }
    }
    return i == n;
}

bool RealCode(long code)
{
    return (code >= 10 && code <= 59) || (code >= 110 && code <= 149)
           || (code >= 210 && code <= 239) || (code >= 1010 && code <= 1059);
}

bool GanzCode(long code)
{
    return (code >= 60 && code <= 99) || (code >= 170 && code <= 179)
           || (code >= 270 && code <= 289) || (code >= 370 && code <= 389)
           || (code >= 400 && code <= 409) || (code >= 1060 && code <= 1071);
}

// The group codes whose value dxflib (or its reader of the entity) takes as the size of an array.
bool AnzahlCode(const QByteArray &entitaet, long code)
{
    if (entitaet == "LWPOLYLINE") {
        return code == 90;
    }
    if (entitaet == "SPLINE") {
        return code == 72 || code == 73 || code == 74;
    }
    if (entitaet == "LEADER") {
        return code == 76;
    }
    if (entitaet == "HATCH") {
        return code == 91 || code == 93;
    }
    return false;
}

bool Umrisselement(const QByteArray &entitaet)
{
    return entitaet == "LINE" || entitaet == "ARC" || entitaet == "CIRCLE"
           || entitaet == "LWPOLYLINE" || entitaet == "POLYLINE" || entitaet == "VERTEX"
           || entitaet == "SEQEND" || entitaet == "ELLIPSE" || entitaet == "SPLINE"
           || entitaet == "HATCH" || entitaet == "INSERT" || entitaet == "3DFACE"
           || entitaet == "SOLID" || entitaet == "TRACE";
}

// Splits the bytes into lines (LF or CR LF); a final line break ends the last line.
std::vector<QByteArrayView> Zeilen(QByteArrayView daten)
{
    std::vector<QByteArrayView> zeilen;
    qsizetype anfang = 0;
    while (anfang < daten.size()) {
        qsizetype ende = anfang;
        while (ende < daten.size() && daten[ende] != '\n') {
            ++ende;
        }
        zeilen.push_back(daten.sliced(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return zeilen;
}

} // namespace

DxfVorpruefung DxfVorpruefen(QByteArrayView daten, const QString &name)
{
    DxfVorpruefung ergebnis;
    const QString datei = QStringLiteral("„") + name + QStringLiteral("“");
    auto fehler = [&](const QString &text) {
        ergebnis.fehler = text;
        return ergebnis;
    };
    if (daten.startsWith(QByteArrayView("AutoCAD Binary DXF"))) {
        return fehler(datei
                      + QStringLiteral(" ist eine binäre DXF-Zeichnung; bitte als DXF im "
                                       "Textformat (ASCII) speichern."));
    }
    if (daten.size() > DxfHoechstGroesse) {
        return fehler(QStringLiteral("Die Zeichnung %1 ist größer als %2 MB.")
                          .arg(datei)
                          .arg(DxfHoechstGroesse / (1024 * 1024)));
    }
    const std::vector<QByteArrayView> zeilen = Zeilen(daten);
    const QString keineDxf = datei + QStringLiteral(" ist keine DXF-Zeichnung.");
    auto beschaedigt = [&](std::size_t zeile, const QString &was) {
        return fehler(QStringLiteral("Die Zeichnung %1 ist in Zeile %2 beschädigt: %3.")
                          .arg(datei)
                          .arg(zeile + 1)
                          .arg(was));
    };

    bool ersteGruppe = true;
    bool ende = false;
    bool inEntities = false;
    QByteArray abschnitt; // name of the current SECTION
    QByteArray entitaet;  // entity of the current group
    bool papier = false;
    QByteArray ebene; // layer of the current entity
    auto entitaetZaehlen = [&] {
        if (inEntities && !papier && DxfFremdOhneOrt(entitaet)) {
            ergebnis.fremd.push_back({QString::fromLatin1(entitaet), QString::fromUtf8(ebene)});
        } else if (inEntities && !entitaet.isEmpty() && !papier && !Umrisselement(entitaet)
                   && entitaet != "ENDSEC") {
            ++ergebnis.ignoriert;
        }
    };
    std::size_t i = 0;
    for (; i + 1 < zeilen.size(); i += 2) {
        const std::optional<long> code = Ganzzahl(zeilen[i]);
        const QByteArrayView wert = Getrimmt(zeilen[i + 1]);
        if (!code || *code < 0 || *code > 1071) {
            if (ersteGruppe) {
                return fehler(keineDxf);
            }
            return beschaedigt(i, QStringLiteral("kein Gruppencode"));
        }
        if (ersteGruppe && *code != 999) {
            if (*code != 0 || wert != QByteArrayView("SECTION")) {
                return fehler(keineDxf);
            }
            ersteGruppe = false;
        }
        if (RealCode(*code) && !IstReal(wert)) {
            return beschaedigt(i + 1, QStringLiteral("keine Zahl"));
        }
        if (GanzCode(*code) && !Ganzzahl(wert)) {
            return beschaedigt(i + 1, QStringLiteral("keine ganze Zahl"));
        }
        if (AnzahlCode(entitaet, *code)) {
            const long anzahl = Ganzzahl(wert).value_or(-1);
            const long moeglich =
                std::min<long>(DxfHoechstAnzahl, static_cast<long>(zeilen.size()) / 2);
            if (anzahl < 0 || anzahl > moeglich) {
                return beschaedigt(i + 1, QStringLiteral("die Anzahl %1 ist nicht möglich")
                                              .arg(QString::fromLatin1(wert.toByteArray())));
            }
        }
        if (*code == 8 && inEntities) {
            ebene = wert.toByteArray();
        }
        if (*code == 67 && inEntities) {
            papier = Ganzzahl(wert).value_or(0) != 0;
        }
        if (*code == 0) {
            entitaetZaehlen();
            entitaet = wert.toByteArray();
            papier = false;
            ebene = "0";
            if (wert == QByteArrayView("EOF")) {
                ende = true;
                break;
            }
            if (wert == QByteArrayView("ENDSEC")) {
                inEntities = false;
                abschnitt.clear();
            }
        }
        if (*code == 2 && entitaet == "SECTION") {
            abschnitt = wert.toByteArray();
            inEntities = abschnitt == "ENTITIES";
            entitaet.clear();
        }
    }
    if (ersteGruppe) {
        return fehler(keineDxf);
    }
    if (!ende) {
        return fehler(QStringLiteral("Die Zeichnung %1 ist unvollständig: die Endmarke EOF fehlt.")
                          .arg(datei));
    }
    return ergebnis;
}
