// Ellipses, splines, hatch boundaries, inserts and unread faces from dxflib's callbacks.
#include "DxfElementsammler.h"

#include "DxfKurven.h"
#include "DxfRaum.h"
#include "DxfSchraffur.h"

#include <cmath>
#include <string_view>

// An open spline is closed first, so it lands in the previous block or in model space.
// bloecke[block_] creates the entry; a repeated name only overwrites the base point.
void DxfElementsammler::addBlock(const DL_BlockData &d)
{
    Abschliessen();
    inBlock_ = true;
    block_ = QString::fromUtf8(d.name).toUpper();
    bloecke[block_].basis = {d.bpx, d.bpy};
    bloecke[block_].basisZ = d.bpz;
}

// Closing before clearing inBlock_ lets a spline that ends the block still go into the block.
void DxfElementsammler::endBlock()
{
    Abschliessen();
    inBlock_ = false;
}

void DxfElementsammler::addInsert(const DL_InsertData &d)
{
    Abschliessen();
    if (!Modellbereich()) {
        return;
    }
    const double *n = getExtrusion()->getDirection();
    // The brace order must follow the field order of DxfEinfuegeDaten.
    const DxfEinfuegeDaten daten{{d.ipx, d.ipy}, d.sx,   d.sy,    d.angle,
                                 d.cols,         d.rows, d.colSp, d.rowSp,
                                 Gespiegelt(),   d.ipz,  d.sz,    {n[0], n[1], n[2]}};
    const std::vector<DxfAbbildung> abbildungen = DxfEinfuegeAbbildungen(daten);
    const DxfRaum raum = DxfEinfuegeRaum(daten);
    // With too many cells the list is empty and nothing is added. The message waits in fehler, and
    // Vervollstaendigen returns it before any expansion.
    if (abbildungen.empty()) {
        fehler = QStringLiteral("eine Anordnung des Blocks „%1“ hat mehr als %2 Felder")
                     .arg(QString::fromUtf8(d.name))
                     .arg(DxfHoechsteAnordnung);
    }
    // An insert inside a block is stored with that block and is expanded only where the block
    // itself is inserted.
    auto &ziel = inBlock_ ? bloecke[block_].einfuegungen : einfuegungen;
    for (const DxfAbbildung &a : abbildungen) {
        // Every cell shares the insert's layer and its space map.
        ziel.push_back({QString::fromUtf8(d.name), Ebene(), a, raum});
    }
}

void DxfElementsammler::addEllipse(const DL_EllipseData &d)
{
    Abschliessen();
    if (!Modellbereich()) {
        return;
    }
    // Centre and axis are world coordinates; seen from below the ellipse runs clockwise. Out of
    // the XY plane they are taken into the ellipse's own coordinate system.
    DxfElement e = Neu(DxfElement::Art::Ellipse);
    e.mitte = {d.cx, d.cy};
    e.achse = {d.mx, d.my};
    e.hoehe = d.cz;
    // The negative ratio records the clockwise run of a mirrored ellipse.
    e.verhaeltnis = Gespiegelt() ? -d.ratio : d.ratio;
    if (Schraeg()) {
        const double *n = getExtrusion()->getDirection();
        e.raum = DxfOcs({n[0], n[1], n[2]});
        const DxfRaum &r = e.raum;
        // The inverse of a rotation is its transpose.
        auto eigen = [&](double x, double y, double z, int achse) {
            return r[achse] * x + r[4 + achse] * y + r[8 + achse] * z;
        };
        e.mitte = {eigen(d.cx, d.cy, d.cz, 0), eigen(d.cx, d.cy, d.cz, 1)};
        e.hoehe = eigen(d.cx, d.cy, d.cz, 2);
        e.achse = {eigen(d.mx, d.my, d.mz, 0), eigen(d.mx, d.my, d.mz, 1)};
    }
    // dxflib gives the angles in radians; the entity keeps degrees.
    e.winkel1 = d.angle1 * 180.0 / M_PI;
    e.winkel2 = d.angle2 * 180.0 / M_PI;
    Aufnehmen(std::move(e));
}

void DxfElementsammler::addSpline(const DL_SplineData &d)
{
    Abschliessen();
    if (!Modellbereich()) {
        return;
    }
    // World coordinates; control points, knots and fit points follow.
    offen_ = std::make_unique<DxfElement>(Neu(DxfElement::Art::Spline));
    offen_->grad = static_cast<int>(d.degree);
    offen_->geschlossen = (d.flags & 1) != 0;
}

void DxfElementsammler::addControlPoint(const DL_ControlPointData &d)
{
    if (offen_ && offen_->art == DxfElement::Art::Spline) {
        // The weight goes third and z last, the same order Flaeche uses with a weight of 0.
        offen_->scheitel.push_back({d.x, d.y, d.w, d.z});
    }
}

void DxfElementsammler::addKnot(const DL_KnotData &d)
{
    if (offen_ && offen_->art == DxfElement::Art::Spline) {
        offen_->knoten.push_back(d.k);
    }
}

void DxfElementsammler::addFitPoint(const DL_FitPointData &d)
{
    if (offen_ && offen_->art == DxfElement::Art::Spline) {
        offen_->passpunkte.push_back({d.x, d.y});
    }
}

void DxfElementsammler::addHatch(const DL_HatchData & /*data*/)
{
    Abschliessen();
    // Edges that follow a hatch outside model space and blocks are skipped until the next hatch.
    schraffur_ = Modellbereich();
    // The boundary lies in the hatch's own plane.
    schraffurEbene_ = Ebene();
    // When mirrored, x of every boundary edge is negated.
    schraffurAbbildung_ = Gespiegelt() ? DxfAbbildung{-1, 0, 0, 0, 1, 0} : DxfIdentitaet;
    DxfElement lage;
    // A scratch element yields the space map. It stays at the identity unless the extrusion is
    // oblique.
    Lage(lage, 0);
    schraffurRaum_ = lage.raum;
}

void DxfElementsammler::addHatchEdge(const DL_HatchEdgeData &d)
{
    if (!schraffur_) {
        return;
    }
    // Edges that DxfSchraffurkante turns into no entity are dropped.
    if (std::optional<DxfElement> e = DxfSchraffurkante(d)) {
        e->ebene = schraffurEbene_;
        e->abbildung = schraffurAbbildung_;
        e->raum = schraffurRaum_;
        Aufnehmen(std::move(*e));
    }
}

void DxfElementsammler::add3dFace(const DL_3dFaceData &d)
{
    // World coordinates.
    Flaeche("3DFACE", d, false);
}

void DxfElementsammler::addSolid(const DL_SolidData &d)
{
    // SOLID and TRACE follow their extrusion. 3DFACE passes false, so its x is never negated.
    Flaeche("SOLID", d, Gespiegelt());
}

void DxfElementsammler::addTrace(const DL_TraceData &d)
{
    Flaeche("TRACE", d, Gespiegelt());
}

// The entity is moved out before reset, so offen_ is empty afterwards and a second call adds
// nothing.
void DxfElementsammler::Abschliessen()
{
    if (offen_) {
        Aufnehmen(std::move(*offen_));
        offen_.reset();
    }
}

bool DxfElementsammler::Gespiegelt()
{
    const double *n = getExtrusion()->getDirection();
    return DxfNachUnten({n[0], n[1], n[2]});
}

bool DxfElementsammler::Schraeg()
{
    const double *n = getExtrusion()->getDirection();
    return !DxfNachOben({n[0], n[1], n[2]}) && !DxfNachUnten({n[0], n[1], n[2]});
}

void DxfElementsammler::Lage(DxfElement &e, double z)
{
    const double *n = getExtrusion()->getDirection();
    // Oblique: the OCS carries the plane, and z stays as given. Straight up or down: there is no
    // space map, and the downward case only negates z.
    if (Schraeg()) {
        e.raum = DxfOcs({n[0], n[1], n[2]});
        e.hoehe = z;
    } else {
        // Seen from below, the entity's z axis points down.
        e.hoehe = Gespiegelt() ? -z : z;
    }
}

QString DxfElementsammler::Ebene()
{
    return DxfTextLesen(getAttributes().getLayer(), kodierung_);
}

DxfElement DxfElementsammler::Neu(DxfElement::Art art)
{
    DxfElement e;
    e.art = art;
    e.ebene = Ebene();
    return e;
}

// A four-cornered face: not read, but where it lies counts.
void DxfElementsammler::Flaeche(const char *typ, const DL_TraceData &d, bool gespiegelt)
{
    Abschliessen();
    if (!Modellbereich()) {
        return;
    }
    // Kept as Fremd: it is not drawn, but its corners let DxfFremdPruefen test it against the
    // outline.
    DxfElement e = Neu(DxfElement::Art::Fremd);
    e.typ = QString::fromLatin1(typ);
    for (int i = 0; i < 4; ++i) {
        e.scheitel.push_back({gespiegelt ? -d.x[i] : d.x[i], d.y[i], 0, d.z[i]});
    }
    // Only SOLID and TRACE lie in their extrusion's plane. A mirrored one also has each corner's z
    // negated to match its negated x.
    if (std::string_view(typ) != "3DFACE") {
        DxfElement lage;
        Lage(lage, 0);
        e.raum = lage.raum;
        if (gespiegelt) {
            for (DxfScheitel &s : e.scheitel) {
                s.z = -s.z;
            }
        }
    }
    Aufnehmen(std::move(e));
}

QString DxfElementsammler::Vervollstaendigen(DxfZeichnung &zeichnung,
                                             const std::vector<DxfFremdeintrag> &fremd,
                                             std::size_t hoechst)
{
    // The array error from addInsert wins before anything is expanded.
    if (!fehler.isEmpty()) {
        return fehler;
    }
    // The expansion appends to zeichnung.elemente, which already holds the entities of model
    // space, and these count towards hoechst.
    const DxfBlockErgebnis b =
        DxfBloeckeEinsetzen(bloecke, einfuegungen, zeichnung.elemente, hoechst);
    if (!b.fehler.isEmpty()) {
        return b.fehler;
    }
    if (b.fehlend > 0) {
        zeichnung.uebergangen[QStringLiteral("INSERT")] += b.fehlend; // of blocks not defined
    }
    // These entries carry only a type and a layer, with no corners. DxfFremdPruefen therefore
    // reports each one as having no readable position.
    for (const DxfFremdeintrag &f : fremd) {
        DxfElement e;
        e.art = DxfElement::Art::Fremd;
        e.typ = f.typ;
        e.ebene = f.ebene;
        zeichnung.elemente.push_back(std::move(e));
    }
    // The first unusable spline stops the reading. Layers are listed in order of first use, and
    // Fremd entities add none.
    for (const DxfElement &e : zeichnung.elemente) {
        if (e.art == DxfElement::Art::Spline) {
            if (const QString grund = DxfSplineFehler(e); !grund.isEmpty()) {
                return QStringLiteral("der SPLINE auf der Ebene „%1“ ist unbrauchbar, %2")
                    .arg(e.ebene, grund);
            }
        }
        if (e.art != DxfElement::Art::Fremd && !zeichnung.ebenen.contains(e.ebene)) {
            zeichnung.ebenen << e.ebene;
        }
    }
    return {};
}
