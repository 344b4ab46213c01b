// Writing the outline, centroid, axes and header texts through dxflib's writer.
#include "DxfSchreiben.h"

#include "Ausrunden.h"
#include "DxfLesen.h"
#include "DxfZahlformat.h"
#include "Meldungssammler.h"
#include "PolygonWerte.h"
#include "Projektzustand.h"
#include "Schlitze.h"
#include "SichereAusgabe.h"
#include "Umrissgeometrie.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <dxflib/dl_dxf.h>
#include <memory>

namespace {

int Insunits(const QString &einheit)
{
    const QString e = einheit.trimmed();
    return e == u"mm" ? 4 : (e == u"cm" ? 5 : (e == u"m" ? 6 : 0));
}

// A text in the drawing's code page ANSI_1252: Latin-1 characters as their byte, every other
// one as the \U+XXXX escape that DXF readers know.
std::string Codepage(const QString &text)
{
    std::string bytes;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes += static_cast<char>(c);
        } else {
            bytes += QStringLiteral("\\U+%1")
                         .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))
                         .toUpper()
                         .toStdString();
        }
    }
    return bytes;
}

void Schicht(DL_Dxf &dxf, DL_WriterA &dw, const char *name, int farbe)
{
    dxf.writeLayer(dw, DL_LayerData(name, 0), DL_Attributes("", farbe, 100, "CONTINUOUS", 1.0));
}

struct Inhalt {
    std::vector<DxfSchleife> schleifen;
    bool mitAchsen = false;
    double ys = 0;
    double zs = 0;
    double phi = 0;
};

void Schreiben(DL_Dxf &dxf, DL_WriterA &dw, const Projektzustand &p, const Inhalt &inhalt)
{
    dxf.writeHeader(dw);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, Insunits(p.EinheitLaenge));
    dw.dxfString(9, "$DWGCODEPAGE");
    dw.dxfString(3, "ANSI_1252");
    dw.sectionEnd();

    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dw.tableEnd();
    dw.tableLayers(4);
    Schicht(dxf, dw, "0", DL_Codes::black);
    Schicht(dxf, dw, "UMRISS", DL_Codes::black);
    Schicht(dxf, dw, "ACHSEN", DL_Codes::red);
    Schicht(dxf, dw, "TEXT", DL_Codes::blue);
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Model_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space0");
    dw.sectionEnd();

    dw.sectionEntities();
    const DL_Attributes umriss("UMRISS", 256, -1, "BYLAYER", 1.0);
    double xmin = HUGE_VAL;
    double ymin = HUGE_VAL;
    double xmax = -HUGE_VAL;
    double ymax = -HUGE_VAL;
    for (const DxfSchleife &s : inhalt.schleifen) {
        dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(s.size()), 0, 0, 1), umriss);
        for (const DxfPunkt &q : s) {
            dxf.writeVertex(dw, DL_VertexData(q.x, q.y, 0.0, 0.0));
            xmin = std::min(xmin, q.x);
            ymin = std::min(ymin, q.y);
            xmax = std::max(xmax, q.x);
            ymax = std::max(ymax, q.y);
        }
        dxf.writePolylineEnd(dw);
    }
    const double weite = std::max(xmax - xmin, ymax - ymin);
    if (inhalt.mitAchsen) {
        const DL_Attributes achsen("ACHSEN", 256, -1, "BYLAYER", 1.0);
        dxf.writePoint(dw, DL_PointData(inhalt.ys, inhalt.zs, 0.0), achsen);
        // Each axis reaches past the outline on both sides.
        const double halb = 0.6 * std::hypot(xmax - xmin, ymax - ymin);
        for (const double winkel : {inhalt.phi, inhalt.phi + 90.0}) {
            const double c = std::cos(winkel * M_PI / 180.0) * halb;
            const double s = std::sin(winkel * M_PI / 180.0) * halb;
            dxf.writeLine(
                dw,
                DL_LineData(inhalt.ys - c, inhalt.zs - s, 0.0, inhalt.ys + c, inhalt.zs + s, 0.0),
                achsen);
        }
    }
    const DL_Attributes text("TEXT", 256, -1, "BYLAYER", 1.0);
    const double hoehe = weite > 0 ? weite / 20.0 : 1.0;
    const QString zeilen[] = {QStringLiteral("Projekt: ") + p.Projekt,
                              QStringLiteral("Position: ") + p.Position};
    double y = ymin - 2.0 * hoehe;
    for (const QString &zeile : zeilen) {
        dxf.writeText(dw,
                      DL_TextData(xmin, y, 0.0, xmin, y, 0.0, hoehe, 1.0, 0, 0, 0, Codepage(zeile),
                                  "Standard", 0.0),
                      text);
        y -= 1.6 * hoehe;
    }
    dw.sectionEnd();
    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
}

// The drawing read back: its outline polylines must be the loops, point for point.
bool Zurueckgelesen(const QByteArray &daten, const std::vector<DxfSchleife> &schleifen)
{
    QString fehler;
    const DxfZeichnung z = DxfLesen(daten, QStringLiteral("dxf"), fehler);
    if (!fehler.isEmpty()) {
        return false;
    }
    std::size_t k = 0;
    for (const DxfElement &e : z.elemente) {
        if (e.ebene != u"UMRISS") {
            continue;
        }
        if (k >= schleifen.size() || e.art != DxfElement::Art::Polylinie || !e.geschlossen
            || e.scheitel.size() != schleifen[k].size()) {
            return false;
        }
        for (std::size_t i = 0; i < e.scheitel.size(); ++i) {
            const DxfPunkt &soll = schleifen[k][i];
            const double tol = 1e-9 * std::max({1.0, std::abs(soll.x), std::abs(soll.y)});
            if (std::abs(e.scheitel[i].x - soll.x) > tol
                || std::abs(e.scheitel[i].y - soll.y) > tol) {
                return false;
            }
        }
        ++k;
    }
    return k == schleifen.size();
}

} // namespace

DxfAusgabe DxfZeichnen(const Projektzustand &p)
{
    DxfAusgabe ausgabe;
    if (p.Typ != u"P" && p.Typ != u"A") {
        ausgabe.fehler = QStringLiteral("Ein Querschnitt vom Typ T hat keinen Umriss; nur die "
                                        "Typen P und A lassen sich als DXF-Zeichnung ausgeben.");
        return ausgabe;
    }
    // The outline and its values on a copy: the project keeps its results as they are.
    auto kopie = std::make_unique<Projektzustand>(p);
    kopie->Hauptachsen = true;
    Meldungssammler dialog;
    if (p.Typ == u"A" && !Ausrundungspunkte(*kopie, dialog)) {
        ausgabe.fehler = QStringLiteral("Der Umriss ließ sich nicht erzeugen: ")
                         + dialog.meldungen.join(QLatin1Char(' '));
        return ausgabe;
    }
    if (kopie->n < 3 || kopie->n > MaxZeilen) {
        ausgabe.fehler = QStringLiteral("Der Umriss hat weniger als drei Punkte.");
        return ausgabe;
    }
    std::vector<DxfPunkt> punkte;
    for (qint16 i = 1; i <= kopie->n; ++i) {
        punkte.push_back(
            {kopie->y[static_cast<std::size_t>(i)], kopie->z[static_cast<std::size_t>(i)]});
    }
    Inhalt inhalt;
    inhalt.schleifen = SchlitzeLoesen(punkte);
    if (inhalt.schleifen.empty()) {
        ausgabe.fehler = QStringLiteral("Der Umriss hat keine Fläche.");
        return ausgabe;
    }
    inhalt.mitAchsen = PolygonWerte(*kopie, dialog);
    inhalt.ys = kopie->ys;
    inhalt.zs = kopie->zs;
    inhalt.phi = kopie->phi;
    ausgabe.hinweise = dialog.meldungen;
    if (!inhalt.mitAchsen) {
        ausgabe.hinweise << QStringLiteral("Schwerpunkt und Hauptachsen fehlen in der Zeichnung.");
    }
    if (Insunits(p.EinheitLaenge) == 0) {
        ausgabe.hinweise << QStringLiteral("Die Längeneinheit „%1“ kennt DXF nicht; die "
                                           "Zeichnung hat keine Einheit.")
                                .arg(p.EinheitLaenge);
    }

    // dxflib writes only into a named file and reports no write error: the file is read back.
    const QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("umriss.dxf"));
    const QString nichtGeschrieben =
        QStringLiteral("Die DXF-Zeichnung ließ sich nicht vollständig schreiben.");
    if (!ordner.isValid()) {
        ausgabe.fehler = nichtGeschrieben;
        return ausgabe;
    }
    try {
        const PunktAlsDezimaltrenner c;
        DL_Dxf dxf;
        const std::unique_ptr<DL_WriterA> dw(
            dxf.out(QFile::encodeName(pfad).constData(), DL_Codes::AC1015));
        if (!dw) {
            ausgabe.fehler = nichtGeschrieben;
            return ausgabe;
        }
        Schreiben(dxf, *dw, p, inhalt);
        dw->close();
    } catch (...) {
        ausgabe.fehler = nichtGeschrieben;
        return ausgabe;
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        ausgabe.fehler = nichtGeschrieben;
        return ausgabe;
    }
    ausgabe.daten = datei.readAll();
    if (!Zurueckgelesen(ausgabe.daten, inhalt.schleifen)) {
        ausgabe.daten.clear();
        ausgabe.fehler = nichtGeschrieben;
    }
    return ausgabe;
}

QString DxfDateiSchreiben(const Projektzustand &p, const QString &pfad, QStringList &hinweise)
{
    const DxfAusgabe ausgabe = DxfZeichnen(p);
    hinweise = ausgabe.hinweise;
    if (!ausgabe.fehler.isEmpty()) {
        return ausgabe.fehler;
    }
    const QString fehler = SicherSpeichern(pfad, ausgabe.daten);
    return fehler.isEmpty() ? QString() : fehler + QStringLiteral(" aufgetreten!");
}
