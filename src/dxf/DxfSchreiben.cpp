// Writing the outline, centroid, axes and header texts through dxflib's writer.
#include "DxfSchreiben.h"

#include "Ausrunden.h"
#include "DxfBesitzer.h"
#include "DxfLesen.h"
#include "DxfZahlformat.h"
#include "Meldungssammler.h"
#include "PolygonWerte.h"
#include "Projektzustand.h"
#include "Schlitze.h"
#include "SichereAusgabe.h"
#include "Umrissgeometrie.h"
#include "Zeichensatz.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <dxflib/dl_dxf.h>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>

namespace {

int Insunits(const QString &einheit)
{
    const QString e = einheit.trimmed();
    return e == u"mm" ? 4 : (e == u"cm" ? 5 : (e == u"m" ? 6 : 0));
}

// Millimetres per unit of the $INSUNITS codes 4, 5 and 6.
double Millimeter(int insunits)
{
    return insunits == 4 ? 1.0 : (insunits == 5 ? 10.0 : 1000.0);
}

// A text in the drawing's code page ANSI_1252: each character that the code page holds (the euro
// sign and typographic quotes and dashes too) as its byte, every other one, and control
// characters, as the \U+XXXX escape that DXF readers know.
std::string Codepage(const QString &text)
{
    std::string bytes;
    for (const char32_t c : text.toUcs4()) {
        const QString zeichen = QString::fromUcs4(&c, 1);
        const std::optional<QByteArray> byte =
            c >= 0x20 && (c < 0x7F || c > 0x9F) ? NachWindows1252(zeichen) : std::nullopt;
        if (byte && byte->size() == 1) {
            bytes += byte->front();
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
    QString einheit; // of the drawing
    std::vector<DxfSchleife> schleifen;
    bool mitAchsen = false;
    double ys = 0;
    double zs = 0;
    double phi = 0;
};

struct Rahmen {
    double xmin = HUGE_VAL;
    double ymin = HUGE_VAL;
    double xmax = -HUGE_VAL;
    double ymax = -HUGE_VAL;
};

void Kopf(DL_Dxf &dxf, DL_WriterA &dw, const QString &einheit)
{
    dxf.writeHeader(dw);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, Insunits(einheit));
    dw.dxfString(9, "$DWGCODEPAGE");
    dw.dxfString(3, "ANSI_1252");
    dw.sectionEnd();
}

// The tables in the order of dxflib's documentation; R12 has no block records.
void Tabellen(DL_Dxf &dxf, DL_WriterA &dw, bool r2000)
{
    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dw.tableEnd();
    dw.tableLayers(4);
    // Colour 7 is white on a dark background and black on a light one.
    Schicht(dxf, dw, "0", DL_Codes::white);
    Schicht(dxf, dw, "UMRISS", DL_Codes::white);
    Schicht(dxf, dw, "ACHSEN", DL_Codes::red);
    Schicht(dxf, dw, "TEXT", DL_Codes::blue);
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(2);
    dxf.writeAppid(dw, "ACAD");
    dxf.writeAppid(dw, DxfEigeneAnwendung);
    dw.tableEnd();
    dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
    if (r2000) {
        dxf.writeBlockRecord(dw);
        dw.tableEnd();
    }
    dw.sectionEnd();

    dw.sectionBlocks();
    if (r2000) {
        for (const char *block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
            dxf.writeBlock(dw, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
            dxf.writeEndBlock(dw, block);
        }
    }
    dw.sectionEnd();
}

// The loops as closed polylines (R2000), or edge by edge as LINE entities (R12: some readers know
// no POLYLINE).
Rahmen Schleifen(DL_Dxf &dxf, DL_WriterA &dw, const Inhalt &inhalt, bool r2000)
{
    const DL_Attributes umriss("UMRISS", 256, -1, "BYLAYER", 1.0);
    Rahmen r;
    for (const DxfSchleife &s : inhalt.schleifen) {
        if (r2000) {
            dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(s.size()), 0, 0, 1), umriss);
        }
        for (std::size_t i = 0; i < s.size(); ++i) {
            const DxfPunkt &q = s[i];
            if (r2000) {
                dxf.writeVertex(dw, DL_VertexData(q.x, q.y, 0.0, 0.0));
            } else {
                const DxfPunkt &w = s[(i + 1) % s.size()];
                dxf.writeLine(dw, DL_LineData(q.x, q.y, 0.0, w.x, w.y, 0.0), umriss);
            }
            r.xmin = std::min(r.xmin, q.x);
            r.ymin = std::min(r.ymin, q.y);
            r.xmax = std::max(r.xmax, q.x);
            r.ymax = std::max(r.ymax, q.y);
        }
        if (r2000) {
            dxf.writePolylineEnd(dw);
        }
    }
    return r;
}

// The extended data that marks an entity as the program's own drawing aid.
void EigenesElement(DL_WriterA &dw, const char *was)
{
    dw.dxfString(1001, DxfEigeneAnwendung);
    dw.dxfString(1000, was);
}

void Achsen(DL_Dxf &dxf, DL_WriterA &dw, const Inhalt &inhalt, const Rahmen &r)
{
    const DL_Attributes achsen("ACHSEN", 256, -1, "BYLAYER", 1.0);
    dxf.writePoint(dw, DL_PointData(inhalt.ys, inhalt.zs, 0.0), achsen);
    // Each axis reaches past the outline on both sides.
    const double halb = 0.6 * std::hypot(r.xmax - r.xmin, r.ymax - r.ymin);
    for (const double winkel : {inhalt.phi, inhalt.phi + 90.0}) {
        const double c = std::cos(winkel * M_PI / 180.0) * halb;
        const double s = std::sin(winkel * M_PI / 180.0) * halb;
        dxf.writeLine(
            dw, DL_LineData(inhalt.ys - c, inhalt.zs - s, 0.0, inhalt.ys + c, inhalt.zs + s, 0.0),
            achsen);
        EigenesElement(dw, "Hauptachse");
    }
}

void Texte(DL_Dxf &dxf, DL_WriterA &dw, const Projektzustand &p, const Rahmen &r)
{
    const DL_Attributes text("TEXT", 256, -1, "BYLAYER", 1.0);
    const double weite = std::max(r.xmax - r.xmin, r.ymax - r.ymin);
    const double hoehe = weite > 0 ? weite / 20.0 : 1.0;
    const QString zeilen[] = {QStringLiteral("Projekt: ") + p.Projekt,
                              QStringLiteral("Position: ") + p.Position};
    double y = r.ymin - 2.0 * hoehe;
    for (const QString &zeile : zeilen) {
        dxf.writeText(dw,
                      DL_TextData(r.xmin, y, 0.0, r.xmin, y, 0.0, hoehe, 1.0, 0, 0, 0,
                                  Codepage(zeile), "Standard", 0.0),
                      text);
        y -= 1.6 * hoehe;
    }
}

void Schreiben(DL_Dxf &dxf, DL_WriterA &dw, const Projektzustand &p, const Inhalt &inhalt,
               bool r2000)
{
    Kopf(dxf, dw, inhalt.einheit);
    Tabellen(dxf, dw, r2000);
    dw.sectionEntities();
    const Rahmen r = Schleifen(dxf, dw, inhalt, r2000);
    if (inhalt.mitAchsen) {
        Achsen(dxf, dw, inhalt, r);
    }
    Texte(dxf, dw, p, r);
    dw.sectionEnd();
    if (r2000) {
        dxf.writeObjects(dw);
        dxf.writeObjectsEnd(dw);
    }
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
    auto gleich = [](const DxfScheitel &ist, const DxfPunkt &soll) {
        const double tol = 1e-9 * std::max({1.0, std::abs(soll.x), std::abs(soll.y)});
        return std::abs(ist.x - soll.x) <= tol && std::abs(ist.y - soll.y) <= tol;
    };
    // Polylines, one per loop, or lines, one per edge of each loop in turn.
    std::size_t k = 0;
    std::size_t kante = 0;
    for (const DxfElement &e : z.elemente) {
        if (e.ebene != u"UMRISS") {
            continue;
        }
        if (k >= schleifen.size()) {
            return false;
        }
        const DxfSchleife &s = schleifen[k];
        if (e.art == DxfElement::Art::Linie) {
            if (!gleich(e.scheitel[0], s[kante])
                || !gleich(e.scheitel[1], s[(kante + 1) % s.size()])) {
                return false;
            }
            if (++kante == s.size()) {
                kante = 0;
                ++k;
            }
            continue;
        }
        if (e.art != DxfElement::Art::Polylinie || !e.geschlossen || kante != 0
            || e.scheitel.size() != s.size()) {
            return false;
        }
        for (std::size_t i = 0; i < e.scheitel.size(); ++i) {
            if (!gleich(e.scheitel[i], s[i])) {
                return false;
            }
        }
        ++k;
    }
    return k == schleifen.size() && kante == 0;
}

// R12 as dxflib writes it has no handles; readers that check the tables expect one on every
// line type, layer and text style: a group 5 after each such entry of the TABLES section, counted
// from 0x10 (the entities keep none, as R12 allows).
QByteArray TabellenHandles(const QByteArray &daten)
{
    const QList<QByteArray> zeilen = daten.split('\n');
    QByteArray neu;
    neu.reserve(daten.size() + 1024);
    bool tabellen = false;
    int handle = 0x10;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        neu += zeilen[i];
        if (i + 1 < zeilen.size()) {
            neu += '\n';
        }
        if (i % 2 == 0 || zeilen[i - 1].trimmed() != "0") {
            continue;
        }
        const QByteArray wert = zeilen[i].trimmed();
        if (wert == "SECTION" && i + 2 < zeilen.size()) {
            tabellen = zeilen[i + 2].trimmed() == "TABLES";
        } else if (tabellen && (wert == "LTYPE" || wert == "LAYER" || wert == "STYLE")) {
            neu += "  5\n" + QByteArray::number(handle++, 16).toUpper() + '\n';
        }
    }
    return neu;
}

// A file descriptor closed with its owner.
struct Deskriptor {
    int fd = -1;
    Deskriptor() = default;
    Deskriptor(const Deskriptor &) = delete;
    Deskriptor &operator=(const Deskriptor &) = delete;
    ~Deskriptor()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// The drawing's bytes as dxflib writes them. dxflib writes only into a named file and reports no
// write error; the name used is that of an anonymous file in memory, so no temporary file or
// folder exists on any disk, whatever becomes of the process. fehler: German, empty on success.
QByteArray ImSpeicherSchreiben(const Projektzustand &p, const Inhalt &inhalt, DxfVersion version,
                               QString &fehler)
{
    Deskriptor speicher;
    speicher.fd = ::memfd_create("vilo-dxf", MFD_CLOEXEC);
    if (speicher.fd < 0) {
        fehler = QStringLiteral("Die DXF-Zeichnung ließ sich im Speicher nicht anlegen: %1.")
                     .arg(SystemGrund(errno));
        return {};
    }
    const bool r2000 = version == DxfVersion::R2000;
    const QByteArray name = "/proc/self/fd/" + QByteArray::number(speicher.fd);
    try {
        const PunktAlsDezimaltrenner c;
        DL_Dxf dxf;
        const std::unique_ptr<DL_WriterA> dw(
            dxf.out(name.constData(), r2000 ? DL_Codes::AC1015 : DL_Codes::AC1009));
        if (!dw || dw->openFailed()) {
            fehler = QStringLiteral("Die DXF-Zeichnung ließ sich im Speicher nicht anlegen.");
            return {};
        }
        Schreiben(dxf, *dw, p, inhalt, r2000);
        dw->close();
    } catch (...) {
        fehler = QStringLiteral("Die DXF-Zeichnung ließ sich nicht vollständig schreiben.");
        return {};
    }
    QByteArray daten;
    char block[65536];
    for (off_t stelle = 0;;) {
        const ssize_t gelesen = ::pread(speicher.fd, block, sizeof block, stelle);
        if (gelesen < 0 && errno == EINTR) {
            continue;
        }
        if (gelesen < 0) {
            fehler = QStringLiteral("Die DXF-Zeichnung ließ sich nicht lesen: %1.")
                         .arg(SystemGrund(errno));
            return {};
        }
        if (gelesen == 0) {
            break;
        }
        daten.append(block, gelesen);
        stelle += gelesen;
    }
    return r2000 ? DxfBesitzerEintragen(daten) : TabellenHandles(daten);
}

} // namespace

DxfAusgabe DxfZeichnen(const Projektzustand &p, DxfVersion version, const QString &einheit)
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
    inhalt.einheit = einheit.isEmpty() ? p.EinheitLaenge : einheit;
    // Another unit than the project's: the points in it.
    double faktor = 1;
    if (!einheit.isEmpty() && einheit != p.EinheitLaenge.trimmed()) {
        const int von = Insunits(p.EinheitLaenge);
        if (von == 0 || Insunits(einheit) == 0) {
            ausgabe.fehler = QStringLiteral("Die Längeneinheit „%1“ des Projekts lässt sich nicht "
                                            "in %2 umrechnen.")
                                 .arg(p.EinheitLaenge, einheit);
            return ausgabe;
        }
        faktor = Millimeter(von) / Millimeter(Insunits(einheit));
        for (DxfPunkt &q : punkte) {
            q = {q.x * faktor, q.y * faktor};
        }
    }
    inhalt.schleifen = SchlitzeLoesen(punkte);
    if (inhalt.schleifen.empty()) {
        ausgabe.fehler = QStringLiteral("Der Umriss hat keine Fläche.");
        return ausgabe;
    }
    inhalt.mitAchsen = PolygonWerte(*kopie, dialog);
    inhalt.ys = kopie->ys * faktor;
    inhalt.zs = kopie->zs * faktor;
    inhalt.phi = kopie->phi;
    ausgabe.hinweise = dialog.meldungen;
    if (!inhalt.mitAchsen) {
        ausgabe.hinweise << QStringLiteral("Schwerpunkt und Hauptachsen fehlen in der Zeichnung.");
    }
    if (Insunits(inhalt.einheit) == 0) {
        ausgabe.hinweise << QStringLiteral("Die Längeneinheit „%1“ kennt DXF nicht; die "
                                           "Zeichnung hat keine Einheit.")
                                .arg(inhalt.einheit);
    }

    QString fehler;
    ausgabe.daten = ImSpeicherSchreiben(p, inhalt, version, fehler);
    if (!fehler.isEmpty()) {
        ausgabe.fehler = fehler;
    } else if (!Zurueckgelesen(ausgabe.daten, inhalt.schleifen)) {
        ausgabe.daten.clear();
        ausgabe.fehler = QStringLiteral("Die DXF-Zeichnung ließ sich nicht vollständig schreiben.");
    }
    return ausgabe;
}

QString DxfDateiSchreiben(const Projektzustand &p, const QString &pfad, QStringList &hinweise,
                          const DxfDateiOptionen &optionen, bool *gabEsSchon)
{
    if (gabEsSchon != nullptr) {
        *gabEsSchon = false;
    }
    const DxfAusgabe ausgabe = DxfZeichnen(p, optionen.version, optionen.einheit);
    hinweise = ausgabe.hinweise;
    if (!ausgabe.fehler.isEmpty()) {
        return ausgabe.fehler;
    }
    const QString fehler = SicherSpeichern(pfad, ausgabe.daten, optionen.vorhandene, gabEsSchon);
    return fehler.isEmpty() ? QString() : fehler + QStringLiteral(" aufgetreten!");
}
