// The dxflib side of the import: a creation adapter that keeps lines, arcs, circles and 2D
// polylines of model space, and the file access around it.
#include "DxfLesen.h"

#include "Dateiart.h"
#include "DxfElementsammler.h"
#include "DxfKetten.h"
#include "DxfPruefen.h"
#include "DxfSchreiben.h"
#include "DxfText.h"
#include "DxfZahlformat.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <dxflib/dl_dxf.h>
#include <memory>
#include <sstream>
#include <utility>

namespace {

// Collects the entities dxflib reports into zeichnung, or into the block being read (inBlock_,
// bloecke and block_ of the base). Each add method first calls Abschliessen, as endSequence does.
// It then drops the entity if it carries the export's mark or lies outside model space.
class Sammler final : public DxfElementsammler {
  public:
    // More outline entities than any section drawing holds; beyond it the reading stops.
    static constexpr std::size_t HoechstElemente = 500000;
    DxfZeichnung zeichnung;
    // Set once Aufnehmen is offered more than HoechstElemente entities. Later entities are
    // dropped, and DxfLesen then refuses the whole drawing.
    bool zuViele = false;

    explicit Sammler(DxfKodierung kodierung) { kodierung_ = std::move(kodierung); }

    // Only these two header variables are kept; any other integer variable is ignored.
    void setVariableInt(const std::string &name, int wert, int /*code*/) override
    {
        if (name == "$INSUNITS") {
            zeichnung.einheit = wert;
        } else if (name == "$MEASUREMENT") {
            zeichnung.messung = wert;
        }
    }
    // The export marks its principal axes with extended data of its own. dxflib reports an
    // entity's extended data while reading it, and the entity itself when the next one begins:
    // the mark holds for the next entity reported.
    void addXDataApp(const std::string &anwendung) override
    {
        // The OR keeps a mark already set when further applications are reported for the same
        // entity. The mark stays until EigenesElement uses it up.
        eigenesElement_ = eigenesElement_ || anwendung == DxfEigeneAnwendung;
    }
    void addLine(const DL_LineData &d) override
    {
        Abschliessen();
        // EigenesElement is evaluated first, so the mark is used up for every entity, even one
        // outside model space; Modellbereich is only asked when there is no mark.
        if (EigenesElement() || !Modellbereich()) {
            return;
        }
        // LINE is given in world coordinates whatever its extrusion.
        DxfElement e = Neu(DxfElement::Art::Linie);
        // Fields are x, y, bulge, z, so a straight line gets bulge 0.
        e.scheitel = {{d.x1, d.y1, 0, d.z1}, {d.x2, d.y2, 0, d.z2}};
        Aufnehmen(std::move(e));
    }
    void addArc(const DL_ArcData &d) override
    {
        Abschliessen();
        if (EigenesElement() || !Modellbereich()) {
            return;
        }
        DxfElement e = Neu(DxfElement::Art::Bogen);
        e.mitte = {d.cx, d.cy};
        e.radius = d.radius;
        e.winkel1 = d.angle1;
        e.winkel2 = d.angle2;
        Lage(e, d.cz);
        if (Gespiegelt()) {
            // Seen from below, the anticlockwise arc runs clockwise: mirror it in x.
            e.mitte.x = -d.cx;
            // Mirroring maps angle a to 180 − a and swaps the ends to keep the arc anticlockwise.
            // Example: centre (2, 3) from 0° to 90° becomes centre (−2, 3) from 90° to 180°.
            e.winkel1 = 180.0 - d.angle2;
            e.winkel2 = 180.0 - d.angle1;
        }
        Aufnehmen(std::move(e));
    }
    void addCircle(const DL_CircleData &d) override
    {
        Abschliessen();
        if (EigenesElement() || !Modellbereich()) {
            return;
        }
        DxfElement e = Neu(DxfElement::Art::Kreis);
        // A circle has no angles, so only its centre needs mirroring.
        e.mitte = {Gespiegelt() ? -d.cx : d.cx, d.cy};
        e.radius = d.radius;
        Lage(e, d.cz);
        Aufnehmen(std::move(e));
    }
    void addPolyline(const DL_PolylineData &d) override
    {
        Abschliessen();
        if (EigenesElement() || !Modellbereich()) {
            return;
        }
        // 3D polylines and meshes (flags 8, 16, 64) lie in no plane of the section: their
        // vertices only say where they are.
        const bool raum = (d.flags & (8 | 16 | 64)) != 0;
        offen_ = std::make_unique<DxfElement>(
            Neu(raum ? DxfElement::Art::Fremd : DxfElement::Art::Polylinie));
        if (raum) {
            offen_->typ = (d.flags & 8) != 0 ? QStringLiteral("POLYLINE (3D)")
                                             : QStringLiteral("POLYLINE (Netz)");
        }
        offen_->geschlossen = (d.flags & 1) != 0;
        // Stored when the polyline begins, so its vertices follow the same mirroring as its header
        // and elevation.
        gespiegeltePolylinie_ = Gespiegelt();
        if (!raum) {
            Lage(*offen_, d.elevation);
        }
    }
    void addVertex(const DL_VertexData &d) override
    {
        // A vertex with no open polyline is dropped. For Fremd only the position is kept: bulge 0,
        // with its z.
        if (offen_ && offen_->art == DxfElement::Art::Fremd) {
            offen_->scheitel.push_back({d.x, d.y, 0, d.z});
        } else if (offen_ && offen_->art == DxfElement::Art::Polylinie) {
            const double x = gespiegeltePolylinie_ ? -d.x : d.x;
            // Mirroring reverses the sense of the arc between two vertices, so a bulge of 0.5
            // becomes −0.5.
            const double bulge = gespiegeltePolylinie_ ? -d.bulge : d.bulge;
            offen_->scheitel.push_back({x, d.y, bulge});
        }
    }
    void endSequence() override { Abschliessen(); }

  private:
    // Whether the entity being reported carries the export's mark; the mark is used up.
    bool EigenesElement() { return std::exchange(eigenesElement_, false); }
    // Inside a block definition every entity counts. Only at the top level is the paper-space
    // attribute asked.
    bool Modellbereich() override
    {
        if (inBlock_) {
            return true;
        }
        // The check before reading counts the entities of the paper space.
        return !getAttributes().isInPaperSpace();
    }
    void Aufnehmen(DxfElement e) override
    {
        auto &ziel = inBlock_ ? bloecke[block_].elemente : zeichnung.elemente;
        // The counter covers the drawing and all blocks together. It still increases when an
        // entity is refused, so zuViele stays set.
        if (++aufgenommen_ > HoechstElemente) {
            zuViele = true;
            return;
        }
        ziel.push_back(std::move(e));
    }
    std::size_t aufgenommen_ = 0;
    bool eigenesElement_ = false;
    bool gespiegeltePolylinie_ = false;
};

// True only when every number that describes the entity is finite; a single NaN or infinity,
// including in abbildung, raum or any vertex, fails it.
bool Endlich(const DxfElement &e)
{
    bool ok = std::isfinite(e.mitte.x) && std::isfinite(e.mitte.y) && std::isfinite(e.radius)
              && std::isfinite(e.winkel1) && std::isfinite(e.winkel2) && std::isfinite(e.achse.x)
              && std::isfinite(e.achse.y) && std::isfinite(e.verhaeltnis) && std::isfinite(e.hoehe);
    for (const double a : e.abbildung) {
        ok = ok && std::isfinite(a);
    }
    for (const double a : e.raum) {
        ok = ok && std::isfinite(a);
    }
    for (const DxfScheitel &s : e.scheitel) {
        ok = ok && std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.bulge)
             && std::isfinite(s.z);
    }
    return ok;
}

// A message for an entity no outline can be made of: a coordinate beyond the range of numbers, a
// negative radius.
QString Unbrauchbar(const DxfZeichnung &zeichnung, const QString &name)
{
    // Only the top-level entities are checked, and the first faulty one gives the message.
    // Non-finite values are checked before a negative radius.
    for (const DxfElement &e : zeichnung.elemente) {
        if (!Endlich(e)) {
            return QStringLiteral("Die Zeichnung „%1“ enthält eine Koordinate außerhalb des "
                                  "Zahlenbereichs.")
                .arg(name);
        }
        if ((e.art == DxfElement::Art::Kreis || e.art == DxfElement::Art::Bogen) && e.radius < 0) {
            return QStringLiteral("Die Zeichnung „%1“ enthält %2 mit dem negativen Radius %3 um "
                                  "%4.")
                .arg(name,
                     e.art == DxfElement::Art::Kreis ? QStringLiteral("einen Kreis")
                                                     : QStringLiteral("einen Bogen"),
                     DxfZahl(e.radius), DxfOrt(e.mitte));
        }
    }
    return {};
}

} // namespace

DxfZeichnung DxfLesen(QByteArrayView daten, const QString &name, QString &fehler)
{
    const DxfVorpruefung pruefung = DxfVorpruefen(daten, name);
    if (!pruefung.fehler.isEmpty()) {
        fehler = pruefung.fehler;
        return {};
    }
    // daten is a view; it stays valid because pruefung, which owns the cleaned copy, lives to the
    // end of the function.
    if (!pruefung.bereinigt.isEmpty()) {
        daten = pruefung.bereinigt;
    }
    const QString unlesbar =
        QStringLiteral("Die Zeichnung „%1“ konnte nicht gelesen werden.").arg(name);
    Sammler sammler({pruefung.version, pruefung.codepage});
    try {
        const PunktAlsDezimaltrenner c;
        // dxflib reads from a stream, so the bytes are copied into one of the given size; embedded
        // zero bytes are kept.
        std::istringstream strom(std::string(daten.data(), static_cast<std::size_t>(daten.size())));
        DL_Dxf dxf;
        if (!dxf.in(strom, &sammler)) {
            fehler = unlesbar;
            return {};
        }
        // Called once more after the read, for an entity still open when the file ended.
        sammler.Abschliessen();
    } catch (...) {
        fehler = unlesbar;
        return {};
    }
    // A non-empty reason from the base's completion refuses the drawing. This is checked before
    // zuViele, so its reason is the one reported when both apply.
    if (const QString grund =
            sammler.Vervollstaendigen(sammler.zeichnung, pruefung.fremd, Sammler::HoechstElemente);
        !grund.isEmpty()) {
        fehler =
            QStringLiteral("Die Zeichnung „%1“ kann nicht eingelesen werden: %2.").arg(name, grund);
        return {};
    }
    if (sammler.zuViele) {
        fehler = QStringLiteral("Die Zeichnung „%1“ hat mehr als %2 Linien, Bögen, Kreise und "
                                "Polylinien.")
                     .arg(name)
                     .arg(Sammler::HoechstElemente);
        return {};
    }
    fehler = Unbrauchbar(sammler.zeichnung, name);
    if (!fehler.isEmpty()) {
        return {};
    }
    DxfZeichnung zeichnung = std::move(sammler.zeichnung);
    // Counts of skipped entity types from the check are added to any the drawing already holds for
    // the same type.
    for (auto it = pruefung.uebergangen.begin(); it != pruefung.uebergangen.end(); ++it) {
        zeichnung.uebergangen[it.key()] += it.value();
    }
    // The numbers the check gathered outside dxflib are carried over only for a drawing that was
    // accepted.
    zeichnung.papierbereich = pruefung.papierbereich;
    zeichnung.strichbreiten = pruefung.strichbreiten;
    zeichnung.gekuerzt = pruefung.gekuerzt;
    return zeichnung;
}

QByteArray DxfDateiLesen(const QString &pfad, QString &fehler)
{
    const QString name = QFileInfo(pfad).fileName();
    const Dateiart art = ArtDerDatei(pfad);
    if (art == Dateiart::Fehlt) {
        fehler = QStringLiteral("Die Zeichnung „%1“ gibt es nicht.").arg(pfad);
        return {};
    }
    if (art != Dateiart::Datei) {
        fehler = QStringLiteral("„%1“ ist %2.").arg(pfad, ArtBeschreibung(art));
        return {};
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Die Zeichnung „%1“ kann nicht geöffnet werden (%2).")
                     .arg(pfad, datei.errorString());
        return {};
    }
    if (datei.size() > DxfHoechstGroesse) {
        fehler = QStringLiteral("Die Zeichnung „%1“ ist größer als %2 MB.")
                     .arg(name)
                     .arg(DxfHoechstGroesse / (1024 * 1024));
        return {};
    }
    // At most one byte more than the cap is read. A file that grew after the size check still
    // comes out larger than the cap, and DxfVorpruefen rejects it.
    QByteArray daten = datei.read(DxfHoechstGroesse + 1);
    if (datei.error() != QFileDevice::NoError) {
        fehler = QStringLiteral("Die Zeichnung „%1“ kann nicht gelesen werden (%2).")
                     .arg(pfad, datei.errorString());
        return {};
    }
    // On success fehler is emptied, so the caller can test it alone.
    fehler.clear();
    return daten;
}
