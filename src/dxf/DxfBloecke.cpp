// Expanding block inserts with their maps.
#include "DxfBloecke.h"

#include "DxfKurven.h"
#include "DxfRaum.h"

#include <cmath>

namespace {

// Expands model-space inserts recursively. One instance serves every top-level insert, so
// besuche_, the entity limit and the first error span them all. Once ergebnis.fehler is set, every
// later call returns at once, and entities already pushed stay in ziel.
class Einsetzer {
  public:
    Einsetzer(const DxfBloecke &bloecke, std::vector<DxfElement> &ziel, std::size_t hoechst)
        : bloecke_(bloecke), ziel_(ziel), hoechst_(hoechst)
    {
    }

    DxfBlockErgebnis ergebnis;

    // aussen and aussenRaum are the maps of the inserts around this one. tiefe is 1 for an insert
    // of model space.
    void Einsetzen(const DxfEinfuegung &einfuegung, const DxfAbbildung &aussen,
                   const DxfRaum &aussenRaum, int tiefe)
    {
        if (!ergebnis.fehler.isEmpty()) {
            return;
        }
        // Arrays of empty blocks inside arrays would add nothing for a very long time.
        if (++besuche_ > hoechst_) {
            // besuche_ counts every call, even for missing blocks. With hoechst 1000, the 1001st
            // call fails even if the blocks held no entities.
            ergebnis.fehler =
                QStringLiteral("die Blöcke werden mehr als %1-mal eingefügt").arg(hoechst_);
            return;
        }
        // The keys of DxfBloecke are in upper case, so the name is raised first. An unknown block
        // only adds to fehlend and does not stop the expansion.
        const auto block = bloecke_.find(einfuegung.block.toUpper());
        if (block == bloecke_.end()) {
            ++ergebnis.fehlend;
            return;
        }
        // pfad_ holds only the chain being expanded now. A inside B inside A fails, but the same
        // block inserted twice side by side does not, because removeLast pops it between them.
        if (pfad_.contains(block->first)) {
            ergebnis.fehler =
                QStringLiteral("der Block „%1“ enthält sich selbst").arg(einfuegung.block);
            return;
        }
        // A top-level insert has tiefe 1, so with the limit 16 the 17th level of nesting fails.
        if (tiefe > DxfHoechsteBlocktiefe) {
            ergebnis.fehler = QStringLiteral("die Blöcke sind bei „%1“ tiefer als %2 Stufen "
                                             "ineinander eingefügt")
                                  .arg(einfuegung.block)
                                  .arg(DxfHoechsteBlocktiefe);
            return;
        }
        const DxfBlock &b = block->second;
        // Moves the block's base point to the origin. With base (5, 2), the block point (5, 2)
        // becomes (0, 0) before the insert's own map applies.
        const DxfAbbildung basis{1, 0, -b.basis.x, 0, 1, -b.basis.y};
        // From the block's coordinates into those of the one around it, then outwards.
        DxfAbbildung m = DxfNacheinander(basis, einfuegung.abbildung);
        // Does the same for z: shifts by -basisZ before the insert's space map.
        DxfRaum raum =
            DxfRaumNacheinander({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, -b.basisZ}, einfuegung.raum);
        // From here m and raum serve both the block's entities and, as the outer maps, its nested
        // inserts.
        DxfEinsetzen(m, raum, aussen, aussenRaum);
        for (const DxfElement &e : b.elemente) {
            // The check comes before each push, so ziel never grows past hoechst. Entities already
            // in ziel before the expansion count too.
            if (ziel_.size() >= hoechst_) {
                ergebnis.fehler =
                    QStringLiteral("die Blöcke ergeben mehr als %1 Elemente").arg(hoechst_);
                return;
            }
            DxfElement kopie = e;
            DxfEinsetzen(kopie.abbildung, kopie.raum, m, raum);
            // Entities on layer 0 take the insert's layer. The loop below does the same for nested
            // inserts, so a chain of layer-0 inserts passes the outermost layer all the way down.
            if (kopie.ebene == u"0") {
                kopie.ebene = einfuegung.ebene;
            }
            ziel_.push_back(std::move(kopie));
        }
        // Pushed only for the nested inserts and popped after them, so the cycle check sees
        // exactly the current chain.
        pfad_ << block->first;
        for (DxfEinfuegung innen : b.einfuegungen) {
            if (innen.ebene == u"0") {
                innen.ebene = einfuegung.ebene;
            }
            Einsetzen(innen, m, raum, tiefe + 1);
        }
        pfad_.removeLast();
    }

  private:
    const DxfBloecke &bloecke_;
    std::vector<DxfElement> &ziel_;
    std::size_t hoechst_;
    std::size_t besuche_ = 0;
    QStringList pfad_; // the blocks being expanded, outermost first
};

} // namespace

std::vector<DxfAbbildung> DxfEinfuegeAbbildungen(const DxfEinfuegeDaten &d)
{
    // Counts below 1 count as 1. For example, 0 columns and 3 rows give 3 cells, while 200 × 60 =
    // 12000 exceeds the limit and yields no maps.
    const long spalten = std::max(d.spalten, 1);
    const long zeilen = std::max(d.zeilen, 1);
    if (spalten * zeilen > DxfHoechsteAnordnung) {
        return {};
    }
    // The angle is in degrees; cos and sin want radians.
    const double c = std::cos(d.winkel * M_PI / 180.0);
    const double s = std::sin(d.winkel * M_PI / 180.0);
    const double spiegel = d.gespiegelt ? -1.0 : 1.0;
    std::vector<DxfAbbildung> abbildungen;
    for (long z = 0; z < zeilen; ++z) {
        for (long k = 0; k < spalten; ++k) {
            // Scale, shift to the cell, rotate, move to the insertion point, mirror the OCS.
            const double dx = static_cast<double>(k) * d.spaltenabstand;
            const double dy = static_cast<double>(z) * d.zeilenabstand;
            // The cell offset is rotated, then added to the insertion point. With angle 90 and k 1
            // at a column spacing of 10, dx is 10 and the cell lands at (ort.x, ort.y + 10).
            const double tx = d.ort.x + c * dx - s * dy;
            const double ty = d.ort.y + s * dx + c * dy;
            // A row-major 2×3 map: scale, then rotate, then the cell's translation. Mirroring
            // negates the whole first row. For angle 0, sx 2 and no mirror it is {2, 0, tx, 0, sy,
            // ty}.
            abbildungen.push_back(
                {spiegel * c * d.sx, -spiegel * s * d.sy, spiegel * tx, s * d.sx, c * d.sy, ty});
        }
    }
    return abbildungen;
}

// Each top-level insert starts from identity maps at depth 1. After an error, the entities pushed
// before it remain in ziel.
DxfBlockErgebnis DxfBloeckeEinsetzen(const DxfBloecke &bloecke,
                                     const std::vector<DxfEinfuegung> &einfuegungen,
                                     std::vector<DxfElement> &ziel, std::size_t hoechst)
{
    Einsetzer einsetzer(bloecke, ziel, hoechst);
    for (const DxfEinfuegung &e : einfuegungen) {
        einsetzer.Einsetzen(e, DxfIdentitaet, DxfRaumIdentitaet, 1);
    }
    return einsetzer.ergebnis;
}

// The order of checks matters. An upward normal needs only eigen; the downward one is handled by
// flipping z; any other normal composes eigen with the OCS of the normal.
DxfRaum DxfEinfuegeRaum(const DxfEinfuegeDaten &d)
{
    // The plane maps have placed x and y in the insert's own plane; z is scaled and shifted.
    const DxfRaum eigen{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, d.sz, d.z};
    if (DxfNachOben(d.normale)) {
        return eigen;
    }
    // This negates both the z scale and the z offset. With z 5 and sz 2, a point at z 1 goes to
    // -(2·1 + 5) = -7.
    if (d.gespiegelt) {
        // The plane maps mirror x already; seen from below z turns round.
        return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -d.sz, -d.z};
    }
    return DxfRaumNacheinander(eigen, DxfOcs(d.normale));
}
