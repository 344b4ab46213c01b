// Blocks and their inserts: the entities of a block, placed where model space inserts it.
#pragma once

#include "DxfZeichnung.h"

#include <QString>
#include <map>
#include <vector>

// One placement of a block: an INSERT, or one cell of an INSERT's array.
struct DxfEinfuegung {
    QString block;
    QString ebene;          // the entities of the block on layer 0 take this layer
    DxfAbbildung abbildung; // from the block's coordinates (base point at the origin) outwards
    DxfRaum raum = DxfRaumIdentitaet; // then into space (an insert out of the XY plane, its z)
};

struct DxfBlock {
    DxfPunkt basis;
    double basisZ = 0;
    std::vector<DxfElement> elemente;
    std::vector<DxfEinfuegung> einfuegungen; // blocks inserted into this one
};

// By name in upper case: block names do not depend on case.
using DxfBloecke = std::map<QString, DxfBlock>;

// What an INSERT says about where its block goes, in its own coordinate system.
struct DxfEinfuegeDaten {
    DxfPunkt ort;
    double sx = 1;
    double sy = 1;
    double winkel = 0; // degrees
    int spalten = 1;
    int zeilen = 1;
    double spaltenabstand = 0;
    double zeilenabstand = 0;
    bool gespiegelt = false; // extrusion (0, 0, -1)
    double z = 0;            // of the insertion point
    double sz = 1;
    std::array<double, 3> normale{0, 0, 1}; // extrusion; gespiegelt when (0, 0, -1)
};

// Inserts nested deeper than this are refused.
inline constexpr int DxfHoechsteBlocktiefe = 16;
// Arrays of more cells than this are refused.
inline constexpr long DxfHoechsteAnordnung = 10000;

// The maps of an insert, one per cell of its array (columns along the rotated x axis); empty when
// the array has more than DxfHoechsteAnordnung cells.
std::vector<DxfAbbildung> DxfEinfuegeAbbildungen(const DxfEinfuegeDaten &d);

// Where the insert puts the points its plane maps give, with their z, in space.
DxfRaum DxfEinfuegeRaum(const DxfEinfuegeDaten &d);

struct DxfBlockErgebnis {
    QString fehler;  // German, naming the block: it contains itself, nests too deep, too many
    int fehlend = 0; // inserts of blocks the drawing does not define
};

// Adds to ziel the entities of every insert of model space, nested inserts included; at most
// hoechst entities in all.
DxfBlockErgebnis DxfBloeckeEinsetzen(const DxfBloecke &bloecke,
                                     const std::vector<DxfEinfuegung> &einfuegungen,
                                     std::vector<DxfElement> &ziel, std::size_t hoechst);
