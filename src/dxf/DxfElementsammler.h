// The part of the import's dxflib adapter for ellipses, splines, hatch boundaries, block inserts
// and the faces it does not read: each becomes an outline entity (or an insert of a block).
#pragma once

#include "DxfBloecke.h"
#include "DxfFremd.h"
#include "DxfText.h"
#include "DxfZeichnung.h"

#include <dxflib/dl_creationadapter.h>
#include <memory>

class DxfElementsammler : public DL_CreationAdapter {
  public:
    DxfBloecke bloecke;
    std::vector<DxfEinfuegung> einfuegungen; // of model space
    QString fehler;                          // German, for the whole drawing

    void addBlock(const DL_BlockData &d) override;
    void endBlock() override;
    void addInsert(const DL_InsertData &d) override;
    void addEllipse(const DL_EllipseData &d) override;
    void addSpline(const DL_SplineData &d) override;
    void addControlPoint(const DL_ControlPointData &d) override;
    void addKnot(const DL_KnotData &d) override;
    void addFitPoint(const DL_FitPointData &d) override;
    void addHatch(const DL_HatchData &d) override;
    void addHatchEdge(const DL_HatchEdgeData &d) override;
    void add3dFace(const DL_3dFaceData &d) override;
    void addSolid(const DL_SolidData &d) override;
    void addTrace(const DL_TraceData &d) override;

    // Hands on the polyline or spline being collected. (dxflib calls endSection also in the
    // middle of a section, so only the next entity, SEQEND and the end of the reading close it.)
    void Abschliessen();

    // After the reading: the inserts of model space expanded into zeichnung (at most hoechst
    // entities), the entities dxflib does not read added by their type, the splines checked, the
    // layers listed. Returns why the drawing cannot be read (German, lower case), or empty.
    QString Vervollstaendigen(DxfZeichnung &zeichnung, const std::vector<DxfFremdeintrag> &fremd,
                              std::size_t hoechst);

  protected:
    // Whether the current entity counts: in model space or in a block.
    virtual bool Modellbereich() = 0;
    // Keeps an entity, in the block being read or in model space.
    virtual void Aufnehmen(DxfElement e) = 0;

    // The current entity's extrusion: (0, 0, -1) mirrors it in x (Gespiegelt); any other but
    // (0, 0, 1) puts it into its own coordinate system in space (Schraeg).
    bool Gespiegelt();
    bool Schraeg();
    // The entity's place in space from its extrusion and the z of its plane (elevation).
    void Lage(DxfElement &e, double z);
    QString Ebene();
    DxfElement Neu(DxfElement::Art art);

    DxfKodierung kodierung_; // how the drawing's texts (layer names) are encoded
    bool inBlock_ = false;
    QString block_;                     // the block being read, upper case
    std::unique_ptr<DxfElement> offen_; // a polyline or spline whose vertices follow

  private:
    void Flaeche(const char *typ, const DL_TraceData &d, bool gespiegelt);

    bool schraffur_ = false;
    QString schraffurEbene_;
    DxfAbbildung schraffurAbbildung_ = DxfIdentitaet;
    DxfRaum schraffurRaum_ = DxfRaumIdentitaet;
};
