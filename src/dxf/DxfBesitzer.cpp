// Adds the owner handles to the objects of a drawing written by dxflib.
#include "DxfBesitzer.h"

#include <QHash>
#include <QList>

namespace {

// One group of the drawing: its code and value lines as written (code right-aligned).
struct Gruppe {
    int code = -1;
    QByteArray codeZeile;
    QByteArray wert;
};

QList<Gruppe> Gruppen(const QByteArray &daten)
{
    const QList<QByteArray> zeilen = daten.split('\n');
    QList<Gruppe> gruppen;
    for (qsizetype i = 0; i + 1 < zeilen.size(); i += 2) {
        bool zahl = false;
        const int code = zeilen[i].trimmed().toInt(&zahl);
        gruppen.append({zahl ? code : -1, zeilen[i], zeilen[i + 1]});
    }
    return gruppen;
}

} // namespace

QByteArray DxfBesitzerEintragen(const QByteArray &daten)
{
    const QList<Gruppe> gruppen = Gruppen(daten);
    qsizetype anfang = -1;
    for (qsizetype i = 0; i + 1 < gruppen.size(); ++i) {
        if (gruppen[i].code == 0 && gruppen[i].wert == "SECTION" && gruppen[i + 1].code == 2
            && gruppen[i + 1].wert == "OBJECTS") {
            anfang = i + 2;
            break;
        }
    }
    if (anfang < 0) {
        return daten;
    }
    // Who lists whom: the entries of every dictionary.
    QHash<QByteArray, QByteArray> besitzer;
    QByteArray objekt;
    bool verzeichnis = false;
    for (qsizetype i = anfang; i < gruppen.size() && gruppen[i].wert != "ENDSEC"; ++i) {
        const Gruppe &g = gruppen[i];
        if (g.code == 0) {
            verzeichnis = g.wert.startsWith("DICTIONARY") || g.wert == "ACDBDICTIONARYWDFLT";
        } else if (g.code == 5) {
            objekt = g.wert;
        } else if (verzeichnis && (g.code == 350 || g.code == 360)) {
            besitzer.insert(g.wert, objekt);
        }
    }
    QByteArray aus;
    aus.reserve(daten.size() + 1024);
    QByteArray wurzel; // the first object, the root dictionary, has no owner
    bool imAbschnitt = false;
    for (qsizetype i = 0; i < gruppen.size(); ++i) {
        const Gruppe &g = gruppen[i];
        aus += g.codeZeile + '\n' + g.wert + '\n';
        if (i == anfang) {
            imAbschnitt = true;
        }
        if (imAbschnitt && g.code == 0 && g.wert == "ENDSEC") {
            imAbschnitt = false;
        }
        // The handle is the group right after the object's type.
        if (imAbschnitt && g.code == 5 && i > 0 && gruppen[i - 1].code == 0) {
            aus += "330\n" + (wurzel.isEmpty() ? QByteArray("0") : besitzer.value(g.wert, wurzel))
                   + '\n';
            if (wurzel.isEmpty()) {
                wurzel = g.wert;
            }
        }
    }
    return aus;
}
