// The dxflib side of the import: a creation adapter that keeps lines, arcs, circles and 2D
// polylines of model space, and the file access around it.
#include "DxfLesen.h"

#include "Dateiart.h"
#include "DxfKetten.h"
#include "DxfPruefen.h"
#include "DxfSchreiben.h"
#include "DxfText.h"
#include "DxfZahlformat.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <memory>
#include <sstream>
#include <utility>

namespace {

class Sammler final : public DL_CreationAdapter {
  public:
    // More outline entities than any section drawing holds; beyond it the reading stops.
    static constexpr std::size_t HoechstElemente = 500000;
    DxfZeichnung zeichnung;
    bool zuViele = false;

    explicit Sammler(DxfKodierung kodierung) : kodierung_(std::move(kodierung)) {}

    void addBlock(const DL_BlockData & /*data*/) override
    {
        Abschliessen();
        inBlock_ = true;
    }
    void endBlock() override { inBlock_ = false; }
    void setVariableInt(const std::string &name, int wert, int /*code*/) override
    {
        if (name == "$INSUNITS") {
            zeichnung.einheit = wert;
        }
    }
    // The export marks its principal axes with extended data of its own. dxflib reports an
    // entity's extended data while reading it, and the entity itself when the next one begins:
    // the mark holds for the next entity reported.
    void addXDataApp(const std::string &anwendung) override
    {
        eigenesElement_ = eigenesElement_ || anwendung == DxfEigeneAnwendung;
    }
    void addLine(const DL_LineData &d) override
    {
        Abschliessen();
        if (EigenesElement() || !Modellbereich()) {
            return;
        }
        // LINE is given in world coordinates whatever its extrusion.
        DxfElement e = Neu(DxfElement::Art::Linie);
        e.scheitel = {{d.x1, d.y1, 0}, {d.x2, d.y2, 0}};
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
        if (Gespiegelt()) {
            // Seen from below, the anticlockwise arc runs clockwise: mirror it in x.
            e.mitte.x = -d.cx;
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
        e.mitte = {Gespiegelt() ? -d.cx : d.cx, d.cy};
        e.radius = d.radius;
        Aufnehmen(std::move(e));
    }
    void addPolyline(const DL_PolylineData &d) override
    {
        Abschliessen();
        if (EigenesElement() || !Modellbereich()) {
            return;
        }
        // 3D polylines and meshes (flags 8, 16, 64) lie in no plane of the section.
        if ((d.flags & 8) != 0) {
            ++zeichnung.uebergangen[QStringLiteral("POLYLINE (3D)")];
            return;
        }
        if ((d.flags & (16 | 64)) != 0) {
            ++zeichnung.uebergangen[QStringLiteral("POLYLINE (Netz)")];
            return;
        }
        offen_ = std::make_unique<DxfElement>(Neu(DxfElement::Art::Polylinie));
        offen_->geschlossen = (d.flags & 1) != 0;
        gespiegeltePolylinie_ = Gespiegelt();
    }
    void addVertex(const DL_VertexData &d) override
    {
        if (offen_) {
            const double x = gespiegeltePolylinie_ ? -d.x : d.x;
            const double bulge = gespiegeltePolylinie_ ? -d.bulge : d.bulge;
            offen_->scheitel.push_back({x, d.y, bulge});
        }
    }
    void endSequence() override { Abschliessen(); }

    // Hands on the polyline being collected. (dxflib calls endSection also in the middle of a
    // section, so only the next entity, SEQEND and the end of the reading close a polyline.)
    void Abschliessen()
    {
        if (offen_) {
            Aufnehmen(std::move(*offen_));
            offen_.reset();
        }
    }

  private:
    // Whether the entity being reported carries the export's mark; the mark is used up.
    bool EigenesElement() { return std::exchange(eigenesElement_, false); }
    bool Modellbereich()
    {
        if (inBlock_) {
            return false;
        }
        // The check before reading counts the entities of the paper space.
        return !getAttributes().isInPaperSpace();
    }
    bool Gespiegelt() { return getExtrusion()->getDirection()[2] < 0; }
    DxfElement Neu(DxfElement::Art art)
    {
        DxfElement e;
        e.art = art;
        e.ebene = DxfTextLesen(getAttributes().getLayer(), kodierung_);
        return e;
    }
    void Aufnehmen(DxfElement e)
    {
        if (zeichnung.elemente.size() >= HoechstElemente) {
            zuViele = true;
            return;
        }
        if (!zeichnung.ebenen.contains(e.ebene)) {
            zeichnung.ebenen << e.ebene;
        }
        zeichnung.elemente.push_back(std::move(e));
    }

    DxfKodierung kodierung_;
    bool inBlock_ = false;
    bool eigenesElement_ = false;
    std::unique_ptr<DxfElement> offen_;
    bool gespiegeltePolylinie_ = false;
};

bool Endlich(const DxfElement &e)
{
    bool ok = std::isfinite(e.mitte.x) && std::isfinite(e.mitte.y) && std::isfinite(e.radius)
              && std::isfinite(e.winkel1) && std::isfinite(e.winkel2);
    for (const DxfScheitel &s : e.scheitel) {
        ok = ok && std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.bulge);
    }
    return ok;
}

// A message for an entity no outline can be made of: a coordinate beyond the range of numbers, a
// negative radius.
QString Unbrauchbar(const DxfZeichnung &zeichnung, const QString &name)
{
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
    if (!pruefung.bereinigt.isEmpty()) {
        daten = pruefung.bereinigt;
    }
    const QString unlesbar =
        QStringLiteral("Die Zeichnung „%1“ konnte nicht gelesen werden.").arg(name);
    Sammler sammler({pruefung.version, pruefung.codepage});
    try {
        const PunktAlsDezimaltrenner c;
        std::istringstream strom(std::string(daten.data(), static_cast<std::size_t>(daten.size())));
        DL_Dxf dxf;
        if (!dxf.in(strom, &sammler)) {
            fehler = unlesbar;
            return {};
        }
        sammler.Abschliessen();
    } catch (...) {
        fehler = unlesbar;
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
    for (auto it = pruefung.uebergangen.begin(); it != pruefung.uebergangen.end(); ++it) {
        zeichnung.uebergangen[it.key()] += it.value();
    }
    zeichnung.papierbereich = pruefung.papierbereich;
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
    QByteArray daten = datei.read(DxfHoechstGroesse + 1);
    if (datei.error() != QFileDevice::NoError) {
        fehler = QStringLiteral("Die Zeichnung „%1“ kann nicht gelesen werden (%2).")
                     .arg(pfad, datei.errorString());
        return {};
    }
    fehler.clear();
    return daten;
}
