// Drawings the tests make themselves: a DXF text with a header (or none) and the entities given.
#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <vector>

struct Ecke {
    double x;
    double y;
    double bulge = 0;
};

class Zeichnung {
  public:
    // $INSUNITS, or -1 for a drawing without a header.
    explicit Zeichnung(int einheit = -1) : einheit_(einheit) {}

    Zeichnung &Linie(double x1, double y1, double x2, double y2, const char *ebene = "0")
    {
        Gruppe(0, "LINE").Gruppe(8, ebene);
        return Zahl(10, x1).Zahl(20, y1).Zahl(30, 0).Zahl(11, x2).Zahl(21, y2).Zahl(31, 0);
    }
    // A LINE with the z of its ends.
    Zeichnung &Linie3(double x1, double y1, double z1, double x2, double y2, double z2,
                      const char *ebene = "0")
    {
        Gruppe(0, "LINE").Gruppe(8, ebene);
        return Zahl(10, x1).Zahl(20, y1).Zahl(30, z1).Zahl(11, x2).Zahl(21, y2).Zahl(31, z2);
    }
    // An ARC in its entity coordinate system of the extrusion (nx, ny, nz).
    Zeichnung &BogenImRaum(double cx, double cy, double cz, double r, double a1, double a2,
                           double nx, double ny, double nz)
    {
        Gruppe(0, "ARC").Gruppe(8, "0").Zahl(10, cx).Zahl(20, cy).Zahl(30, cz).Zahl(40, r);
        return Zahl(50, a1).Zahl(51, a2).Zahl(210, nx).Zahl(220, ny).Zahl(230, nz);
    }
    // $MEASUREMENT in the header (0 inch, 1 metric), with or without $INSUNITS.
    Zeichnung &Messung(int messung)
    {
        messung_ = messung;
        return *this;
    }
    Zeichnung &Bogen(double cx, double cy, double r, double a1, double a2, const char *ebene = "0",
                     double extrusion = 1)
    {
        Gruppe(0, "ARC").Gruppe(8, ebene).Zahl(10, cx).Zahl(20, cy).Zahl(30, 0).Zahl(40, r);
        return Zahl(50, a1).Zahl(51, a2).Zahl(210, 0).Zahl(220, 0).Zahl(230, extrusion);
    }
    Zeichnung &Kreis(double cx, double cy, double r, const char *ebene = "0")
    {
        return Gruppe(0, "CIRCLE").Gruppe(8, ebene).Zahl(10, cx).Zahl(20, cy).Zahl(40, r);
    }
    // A closed (or open) LWPOLYLINE; each corner's bulge belongs to the segment leaving it.
    Zeichnung &Polylinie(const std::vector<Ecke> &ecken, bool geschlossen = true,
                         const char *ebene = "0", double extrusion = 1)
    {
        Gruppe(0, "LWPOLYLINE").Gruppe(8, ebene).Gruppe(90, QByteArray::number(ecken.size()));
        Gruppe(70, geschlossen ? "1" : "0");
        for (const Ecke &e : ecken) {
            Zahl(10, e.x).Zahl(20, e.y);
            if (e.bulge != 0) {
                Zahl(42, e.bulge);
            }
        }
        return Zahl(210, 0).Zahl(220, 0).Zahl(230, extrusion);
    }
    // The older POLYLINE with VERTEX entities and SEQEND.
    Zeichnung &AltePolylinie(const std::vector<Ecke> &ecken, const char *ebene = "0")
    {
        Gruppe(0, "POLYLINE").Gruppe(8, ebene).Gruppe(66, "1").Gruppe(70, "1");
        for (const Ecke &e : ecken) {
            Gruppe(0, "VERTEX").Gruppe(8, ebene).Zahl(10, e.x).Zahl(20, e.y).Zahl(42, e.bulge);
        }
        return Gruppe(0, "SEQEND").Gruppe(8, ebene);
    }
    Zeichnung &Text(double x, double y, const char *text)
    {
        return Gruppe(0, "TEXT").Gruppe(8, "0").Zahl(10, x).Zahl(20, y).Zahl(40, 2.5).Gruppe(1,
                                                                                             text);
    }
    // Any group, for entities the import ignores or damages on purpose.
    Zeichnung &Gruppe(int code, const QByteArray &wert)
    {
        entities_ += QByteArray::number(code) + "\n" + wert + "\n";
        return *this;
    }
    Zeichnung &Zahl(int code, double wert)
    {
        return Gruppe(code, QByteArray::number(wert, 'g', 17));
    }

    QByteArray Datei() const
    {
        QByteArray text;
        if (einheit_ >= 0 || messung_ >= 0) {
            text += "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n";
            if (einheit_ >= 0) {
                text += "9\n$INSUNITS\n70\n" + QByteArray::number(einheit_) + "\n";
            }
            if (messung_ >= 0) {
                text += "9\n$MEASUREMENT\n70\n" + QByteArray::number(messung_) + "\n";
            }
            text += "0\nENDSEC\n";
        }
        return text + "0\nSECTION\n2\nENTITIES\n" + entities_ + "0\nENDSEC\n0\nEOF\n";
    }

  private:
    int einheit_;
    int messung_ = -1;
    QByteArray entities_;
};
