// The dxflib side of the import: a creation adapter that keeps lines, arcs, circles and 2D
// polylines of model space, and the file access around it.
#include "DxfLesen.h"

#include "Dateiart.h"
#include "DxfBloecke.h"
#include "DxfKurven.h"
#include "DxfPruefen.h"
#include "DxfSchraffur.h"
#include "DxfZahlformat.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <memory>
#include <sstream>

namespace {

class Sammler final : public DL_CreationAdapter {
  public:
    // More outline entities than any section drawing holds; beyond it the reading stops.
    static constexpr std::size_t HoechstElemente = 500000;
    DxfZeichnung zeichnung;
    bool zuViele = false;

    DxfBloecke bloecke;
    std::vector<DxfEinfuegung> einfuegungen; // of model space
    QString fehler;                          // German, for the whole drawing

    void addBlock(const DL_BlockData &d) override
    {
        Abschliessen();
        inBlock_ = true;
        block_ = QString::fromUtf8(d.name).toUpper();
        bloecke[block_].basis = {d.bpx, d.bpy};
    }
    void endBlock() override
    {
        Abschliessen();
        inBlock_ = false;
    }
    void addInsert(const DL_InsertData &d) override
    {
        Abschliessen();
        if (!Modellbereich()) {
            return;
        }
        const std::vector<DxfAbbildung> abbildungen = DxfEinfuegeAbbildungen(
            {{d.ipx, d.ipy}, d.sx, d.sy, d.angle, d.cols, d.rows, d.colSp, d.rowSp, Gespiegelt()});
        if (abbildungen.empty()) {
            fehler = QStringLiteral("eine Anordnung des Blocks „%1“ hat mehr als %2 Felder")
                         .arg(QString::fromUtf8(d.name))
                         .arg(DxfHoechsteAnordnung);
        }
        auto &ziel = inBlock_ ? bloecke[block_].einfuegungen : einfuegungen;
        for (const DxfAbbildung &a : abbildungen) {
            ziel.push_back({QString::fromUtf8(d.name), Ebene(), a});
        }
    }
    void addEllipse(const DL_EllipseData &d) override
    {
        Abschliessen();
        if (!Modellbereich()) {
            return;
        }
        // Centre and axis are world coordinates; seen from below the ellipse runs clockwise.
        DxfElement e = Neu(DxfElement::Art::Ellipse);
        e.mitte = {d.cx, d.cy};
        e.achse = {d.mx, d.my};
        e.verhaeltnis = Gespiegelt() ? -d.ratio : d.ratio;
        e.winkel1 = d.angle1 * 180.0 / M_PI;
        e.winkel2 = d.angle2 * 180.0 / M_PI;
        Aufnehmen(std::move(e));
    }
    void addSpline(const DL_SplineData &d) override
    {
        Abschliessen();
        if (!Modellbereich()) {
            return;
        }
        // World coordinates; control points, knots and fit points follow.
        offen_ = std::make_unique<DxfElement>(Neu(DxfElement::Art::Spline));
        offen_->grad = static_cast<int>(d.degree);
        offen_->geschlossen = (d.flags & 1) != 0;
        gespiegeltePolylinie_ = false;
    }
    void addControlPoint(const DL_ControlPointData &d) override
    {
        if (offen_ && offen_->art == DxfElement::Art::Spline) {
            offen_->scheitel.push_back({d.x, d.y, d.w});
        }
    }
    void addKnot(const DL_KnotData &d) override
    {
        if (offen_ && offen_->art == DxfElement::Art::Spline) {
            offen_->knoten.push_back(d.k);
        }
    }
    void addFitPoint(const DL_FitPointData &d) override
    {
        if (offen_ && offen_->art == DxfElement::Art::Spline) {
            offen_->passpunkte.push_back({d.x, d.y});
        }
    }
    void addHatch(const DL_HatchData & /*data*/) override
    {
        Abschliessen();
        schraffur_ = Modellbereich();
        // The boundary lies in the hatch's own plane.
        schraffurEbene_ = Ebene();
        schraffurAbbildung_ = Gespiegelt() ? DxfAbbildung{-1, 0, 0, 0, 1, 0} : DxfIdentitaet;
    }
    void addHatchEdge(const DL_HatchEdgeData &d) override
    {
        if (!schraffur_) {
            return;
        }
        if (std::optional<DxfElement> e = DxfSchraffurkante(d)) {
            e->ebene = schraffurEbene_;
            e->abbildung = schraffurAbbildung_;
            Aufnehmen(std::move(*e));
        }
    }
    void add3dFace(const DL_3dFaceData &d) override { Flaeche("3DFACE", d, false); }
    void addSolid(const DL_SolidData &d) override { Flaeche("SOLID", d, Gespiegelt()); }
    void addTrace(const DL_TraceData &d) override { Flaeche("TRACE", d, Gespiegelt()); }
    void setVariableInt(const std::string &name, int wert, int /*code*/) override
    {
        if (name == "$INSUNITS") {
            zeichnung.einheit = wert;
        }
    }
    void addLine(const DL_LineData &d) override
    {
        Abschliessen();
        if (!Modellbereich()) {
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
        if (!Modellbereich()) {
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
        if (!Modellbereich()) {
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
        if (!Modellbereich()) {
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
        gespiegeltePolylinie_ = Gespiegelt();
    }
    void addVertex(const DL_VertexData &d) override
    {
        if (offen_ && offen_->art == DxfElement::Art::Fremd) {
            offen_->scheitel.push_back({d.x, d.y, 0});
        } else if (offen_ && offen_->art == DxfElement::Art::Polylinie) {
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
    // Model space or a block (which counts once inserted into model space).
    bool Modellbereich()
    {
        if (inBlock_) {
            return true;
        }
        if (getAttributes().isInPaperSpace()) {
            ++zeichnung.ignoriert;
            return false;
        }
        return true;
    }
    bool Gespiegelt() { return getExtrusion()->getDirection()[2] < 0; }
    QString Ebene() { return QString::fromUtf8(getAttributes().getLayer()); }
    DxfElement Neu(DxfElement::Art art)
    {
        DxfElement e;
        e.art = art;
        e.ebene = Ebene();
        return e;
    }
    void Aufnehmen(DxfElement e)
    {
        auto &ziel = inBlock_ ? bloecke[block_].elemente : zeichnung.elemente;
        if (++aufgenommen_ > HoechstElemente) {
            zuViele = true;
            return;
        }
        ziel.push_back(std::move(e));
    }
    // A four-cornered face: not read, but where it lies counts.
    template <class Daten> void Flaeche(const char *typ, const Daten &d, bool gespiegelt)
    {
        Abschliessen();
        if (!Modellbereich()) {
            return;
        }
        DxfElement e = Neu(DxfElement::Art::Fremd);
        e.typ = QString::fromLatin1(typ);
        for (int i = 0; i < 4; ++i) {
            e.scheitel.push_back({gespiegelt ? -d.x[i] : d.x[i], d.y[i], 0});
        }
        Aufnehmen(std::move(e));
    }

    bool inBlock_ = false;
    QString block_; // the block being read, upper case
    std::size_t aufgenommen_ = 0;
    bool schraffur_ = false;
    QString schraffurEbene_;
    DxfAbbildung schraffurAbbildung_ = DxfIdentitaet;
    std::unique_ptr<DxfElement> offen_;
    bool gespiegeltePolylinie_ = false;
};

bool Endlich(const DxfElement &e)
{
    bool ok = std::isfinite(e.mitte.x) && std::isfinite(e.mitte.y) && std::isfinite(e.radius)
              && std::isfinite(e.winkel1) && std::isfinite(e.winkel2) && std::isfinite(e.achse.x)
              && std::isfinite(e.achse.y) && std::isfinite(e.verhaeltnis);
    for (const double a : e.abbildung) {
        ok = ok && std::isfinite(a);
    }
    for (const DxfScheitel &s : e.scheitel) {
        ok = ok && std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.bulge);
    }
    return ok;
}

} // namespace

DxfZeichnung DxfLesen(QByteArrayView daten, const QString &name, QString &fehler)
{
    const DxfVorpruefung pruefung = DxfVorpruefen(daten, name);
    if (!pruefung.fehler.isEmpty()) {
        fehler = pruefung.fehler;
        return {};
    }
    const QString unlesbar =
        QStringLiteral("Die Zeichnung „%1“ konnte nicht gelesen werden.").arg(name);
    Sammler sammler;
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
    if (sammler.fehler.isEmpty()) {
        const DxfBlockErgebnis bloecke =
            DxfBloeckeEinsetzen(sammler.bloecke, sammler.einfuegungen, sammler.zeichnung.elemente,
                                Sammler::HoechstElemente);
        sammler.fehler = bloecke.fehler;
        sammler.zeichnung.ignoriert += bloecke.fehlend;
    }
    if (!sammler.fehler.isEmpty()) {
        fehler = QStringLiteral("Die Zeichnung „%1“ kann nicht eingelesen werden: %2.")
                     .arg(name, sammler.fehler);
        return {};
    }
    if (sammler.zuViele) {
        fehler = QStringLiteral("Die Zeichnung „%1“ hat mehr als %2 Linien, Bögen, Kreise und "
                                "Polylinien.")
                     .arg(name)
                     .arg(Sammler::HoechstElemente);
        return {};
    }
    for (const DxfElement &e : sammler.zeichnung.elemente) {
        if (!Endlich(e)) {
            fehler = QStringLiteral("Die Zeichnung „%1“ enthält eine Koordinate außerhalb des "
                                    "Zahlenbereichs.")
                         .arg(name);
            return {};
        }
        if (e.art == DxfElement::Art::Spline) {
            if (const QString grund = DxfSplineFehler(e); !grund.isEmpty()) {
                fehler = QStringLiteral("Die Zeichnung „%1“ enthält auf der Ebene „%2“ einen "
                                        "SPLINE, der nicht gelesen werden kann: %3.")
                             .arg(name, e.ebene, grund);
                return {};
            }
        }
    }
    DxfZeichnung zeichnung = std::move(sammler.zeichnung);
    for (const DxfFremdeintrag &f : pruefung.fremd) {
        DxfElement e;
        e.art = DxfElement::Art::Fremd;
        e.typ = f.typ;
        e.ebene = f.ebene;
        zeichnung.elemente.push_back(std::move(e));
    }
    for (const DxfElement &e : zeichnung.elemente) {
        if (e.art != DxfElement::Art::Fremd && !zeichnung.ebenen.contains(e.ebene)) {
            zeichnung.ebenen << e.ebene;
        }
    }
    zeichnung.ignoriert += pruefung.ignoriert;
    fehler.clear();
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
