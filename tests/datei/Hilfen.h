// Small helpers of the file tests: a polygon project, files in a temporary folder, a window spy.
#pragma once

#include "Anzeige.h"
#include "Projektzustand.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

// The default type "P" project: "Test", "1", kN and cm, the triangle (0,0), (20,0), (10,10).
inline Projektzustand Dreieck()
{
    Projektzustand p;
    p.Projekt = QStringLiteral("Test");
    p.Position = QStringLiteral("1");
    p.EinheitKraft = QStringLiteral("kN");
    p.EinheitLaenge = QStringLiteral("cm");
    p.Typ = QStringLiteral("P");
    p.n = 3;
    p.y[1] = 0, p.z[1] = 0;
    p.y[2] = 20, p.z[2] = 0;
    p.y[3] = 10, p.z[3] = 10;
    return p;
}

// The lines joined with CR LF after each, as the writer produces them.
inline QByteArray Zeilen(std::initializer_list<const char *> zeilen)
{
    QByteArray daten;
    for (const char *zeile : zeilen) {
        daten += zeile;
        daten += "\r\n";
    }
    return daten;
}

inline void Schreiben(const QString &pfad, const QByteArray &daten)
{
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly)) {
        datei.write(daten);
    }
}

inline QByteArray Lesen(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
}

// Records the window hooks that the file commands call, in order.
class AnzeigeSpion final : public Anzeige {
  public:
    QStringList aufrufe;
    void BildLoeschen() override { aufrufe << QStringLiteral("BildLoeschen"); }
    void NachLaden() override { aufrufe << QStringLiteral("NachLaden"); }
    void Fenstertitel(const QString &titel) override
    {
        aufrufe << QStringLiteral("Fenstertitel ") + titel;
    }
};
