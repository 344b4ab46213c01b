// Joining loops into one outline by slits along the shortest free bridges.
#include "Schlitze.h"

#include "Umrissgeometrie.h"

#include <algorithm>
#include <cmath>

namespace {

// Joins a set of closed loops into one outline by growing a tree of bridges and then walking it.
// Verschachtelung gives each loop its depth and smallest enclosing loop. SchlitzeZiehen turns
// even-depth loops anticlockwise and odd-depth loops clockwise. Starting from the largest
// top-level loop, it adds one bridge per step: the shortest one between a joined and an unjoined
// loop that are parent and child or share a parent, and that Bruecken::Frei accepts. Gehen then
// walks the root loop and descends into each bridged loop at its bridge point, so each slit is
// travelled there and back.
struct Bruecke {
    std::size_t von = 0; // loop already joined
    std::size_t i = 0;   // its point
    std::size_t zu = 0;  // loop joined by this bridge
    std::size_t j = 0;
    double laenge = 0;
};

// Both vectors are indexed like the loops; tiefe counts how many loops enclose a loop.
struct Lage {
    std::vector<int> eltern; // the smallest enclosing loop, -1 for none
    std::vector<int> tiefe;
};

// Containment is tested only with each loop's first point, so a loop counts as enclosed when that
// point lies inside another; among the enclosing loops, the one of smallest absolute area becomes
// the parent.
Lage Verschachtelung(const std::vector<DxfSchleife> &s)
{
    Lage lage{std::vector<int>(s.size(), -1), std::vector<int>(s.size(), 0)};
    for (std::size_t i = 0; i < s.size(); ++i) {
        for (std::size_t k = 0; k < s.size(); ++k) {
            if (k != i && Innerhalb(s[k], s[i][0])) {
                ++lage.tiefe[i];
                const int e = lage.eltern[i];
                if (e < 0 || std::abs(Schleifenflaeche(s[k])) < std::abs(Schleifenflaeche(s[e]))) {
                    lage.eltern[i] = static_cast<int>(k);
                }
            }
        }
    }
    return lage;
}

DxfPunkt Mitte(const DxfPunkt &a, const DxfPunkt &b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
}

// Exact comparison is enough here: bridge ends are loop points copied as they are, so a shared end
// has identical coordinates.
bool Gleich(const DxfPunkt &a, const DxfPunkt &b)
{
    return a.x == b.x && a.y == b.y;
}

class Bruecken {
  public:
    // Holds references to the loops and the Lage, so both must outlive it; eps is only passed on
    // to SegmenteTreffen.
    Bruecken(const std::vector<DxfSchleife> &s, const Lage &lage, double eps)
        : s_(s), lage_(lage), eps_(eps)
    {
    }

    // The bridge lies in the region between the two loops and crosses nothing.
    bool Frei(const Bruecke &b, const std::vector<Bruecke> &gezogen) const
    {
        const DxfPunkt &p = s_[b.von][b.i];
        const DxfPunkt &q = s_[b.zu][b.j];
        for (std::size_t k = 0; k < s_.size(); ++k) {
            const std::size_t n = s_[k].size();
            for (std::size_t e = 0; e < n; ++e) {
                const DxfPunkt &a = s_[k][e];
                const DxfPunkt &c = s_[k][(e + 1) % n];
                DxfPunkt ort;
                // For an edge that ends at p or q, a plain intersection test would always report
                // the shared point. So for these edges only the edge's far end lying on the
                // bridge, or the bridge's other end lying on the edge, counts as meeting.
                const bool anP = k == b.von && (e == b.i || (e + 1) % n == b.i);
                const bool anQ = k == b.zu && (e == b.j || (e + 1) % n == b.j);
                if (anP || anQ) {
                    // An edge at the bridge's own end may only meet it there.
                    const DxfPunkt &fern = anP ? (e == b.i ? c : a) : (e == b.j ? c : a);
                    const DxfPunkt &ende = anP ? q : p;
                    if (SegmenteTreffen(p, q, fern, fern, eps_, ort) != Treffen::Keins
                        || SegmenteTreffen(a, c, ende, ende, eps_, ort) != Treffen::Keins) {
                        return false;
                    }
                    continue;
                }
                if (SegmenteTreffen(p, q, a, c, eps_, ort) != Treffen::Keins) {
                    return false;
                }
            }
        }
        // Earlier bridges that share an end point with this one meet it there by construction and
        // are skipped; any other contact rejects it.
        for (const Bruecke &g : gezogen) {
            const DxfPunkt &a = s_[g.von][g.i];
            const DxfPunkt &c = s_[g.zu][g.j];
            DxfPunkt ort;
            if (Gleich(a, p) || Gleich(a, q) || Gleich(c, p) || Gleich(c, q)) {
                continue;
            }
            if (SegmenteTreffen(p, q, a, c, eps_, ort) != Treffen::Keins) {
                return false;
            }
        }
        // The midpoint decides which side the bridge runs on. From parent to child it must be
        // inside the parent and outside the child, and the reverse when von is the child. Between
        // siblings it is outside both and inside their common parent, or merely outside both for
        // top-level loops.
        const DxfPunkt m = Mitte(p, q);
        const bool inVon = Innerhalb(s_[b.von], m);
        const bool inZu = Innerhalb(s_[b.zu], m);
        const int ev = lage_.eltern[b.von];
        const int ez = lage_.eltern[b.zu];
        if (ez == static_cast<int>(b.von)) {
            return inVon && !inZu;
        }
        if (ev == static_cast<int>(b.zu)) {
            return inZu && !inVon;
        }
        return !inVon && !inZu && (ev < 0 || Innerhalb(s_[static_cast<std::size_t>(ev)], m));
    }

  private:
    const std::vector<DxfSchleife> &s_;
    const Lage &lage_;
    double eps_;
};

// Appends the loop from start all the way round. After a point that carries bridges, it walks each
// attached loop from its bridge point, repeats that point to close it, then repeats its own point
// to return along the slit. A square A0..A3 with a hole B0..B3 bridged from A1 to B2 gives A0 A1
// B2 B3 B0 B1 B2 A1 A2 A3: two extra points per bridge.
void Gehen(const std::vector<DxfSchleife> &s,
           const std::vector<std::vector<std::vector<std::pair<std::size_t, std::size_t>>>> &anbau,
           std::size_t schleife, std::size_t start, std::vector<DxfPunkt> &umriss)
{
    const std::size_t n = s[schleife].size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = (start + k) % n;
        umriss.push_back(s[schleife][i]);
        for (const auto &[kind, j] : anbau[schleife][i]) {
            Gehen(s, anbau, kind, j, umriss);
            umriss.push_back(s[kind][j]);
            umriss.push_back(s[schleife][i]);
        }
    }
}

} // namespace

std::vector<DxfPunkt> SchlitzeZiehen(std::vector<DxfSchleife> &schleifen)
{
    if (schleifen.empty()) {
        return {};
    }
    const Lage lage = Verschachtelung(schleifen);
    double ausdehnung = 0;
    for (std::size_t k = 0; k < schleifen.size(); ++k) {
        DxfSchleife &s = schleifen[k];
        // A loop whose area sign disagrees with the parity of its depth is reversed, so depths 0,
        // 2, ... end with positive area and depths 1, 3, ... with negative.
        if ((Schleifenflaeche(s) > 0) != (lage.tiefe[k] % 2 == 0)) {
            std::reverse(s.begin(), s.end());
        }
        // ausdehnung is the largest x or y distance of any point from the first point of loop 0.
        // The tolerance below grows with its square, e.g. 1e-8 for an extent of 100.
        for (const DxfPunkt &p : s) {
            ausdehnung = std::max(
                {ausdehnung, std::abs(p.x - schleifen[0][0].x), std::abs(p.y - schleifen[0][0].y)});
        }
    }
    // Starts at loop 0, which any larger depth-0 loop replaces, so the root is the top-level loop
    // of largest absolute area.
    std::size_t wurzel = 0;
    for (std::size_t k = 0; k < schleifen.size(); ++k) {
        if (lage.tiefe[k] == 0
            && std::abs(Schleifenflaeche(schleifen[k]))
                   > std::abs(Schleifenflaeche(schleifen[wurzel]))) {
            wurzel = k;
        }
    }

    const Bruecken bruecken(schleifen, lage, 1e-12 * ausdehnung * ausdehnung);
    std::vector<bool> verbunden(schleifen.size(), false);
    verbunden[wurzel] = true;
    std::vector<std::vector<bool>> benutzt;
    for (const DxfSchleife &s : schleifen) {
        benutzt.emplace_back(s.size(), false);
    }
    std::vector<Bruecke> gezogen;
    // Each step joins exactly one more loop, so n loops need at most n - 1 steps.
    for (std::size_t schritt = 1; schritt < schleifen.size(); ++schritt) {
        std::vector<Bruecke> kandidaten;
        for (std::size_t c = 0; c < schleifen.size(); ++c) {
            for (std::size_t u = 0; u < schleifen.size(); ++u) {
                if (!verbunden[c] || verbunden[u]) {
                    continue;
                }
                // Only parent and child, or two loops with the same parent (two top-level loops
                // both have -1), qualify; every point pair of such loops becomes a candidate.
                const bool nachbarn = lage.eltern[u] == static_cast<int>(c)
                                      || lage.eltern[c] == static_cast<int>(u)
                                      || lage.eltern[u] == lage.eltern[c];
                if (!nachbarn) {
                    continue;
                }
                for (std::size_t i = 0; i < schleifen[c].size(); ++i) {
                    for (std::size_t j = 0; j < schleifen[u].size(); ++j) {
                        const DxfPunkt &p = schleifen[c][i];
                        const DxfPunkt &q = schleifen[u][j];
                        kandidaten.push_back({c, i, u, j, std::hypot(p.x - q.x, p.y - q.y)});
                    }
                }
            }
        }
        std::sort(kandidaten.begin(), kandidaten.end(),
                  [](const Bruecke &a, const Bruecke &b) { return a.laenge < b.laenge; });
        // A point that carries a bridge already is taken only when no other will do, and a
        // crossing bridge only when no free one exists (the area stays right either way).
        const Bruecke *wahl = nullptr;
        for (int durchgang = 0; durchgang < 2 && wahl == nullptr; ++durchgang) {
            for (const Bruecke &b : kandidaten) {
                if ((durchgang == 0 && benutzt[b.von][b.i]) || !bruecken.Frei(b, gezogen)) {
                    continue;
                }
                wahl = &b;
                break;
            }
        }
        // When every candidate crosses something, the shortest is taken anyway.
        if (wahl == nullptr && !kandidaten.empty()) {
            wahl = &kandidaten.front();
        }
        if (wahl == nullptr) {
            break; // no loop left that borders a joined one; cannot happen for nested loops
        }
        gezogen.push_back(*wahl);
        verbunden[wahl->zu] = true;
        // Marking both ends lets the first pass of later steps avoid stacking bridges on one
        // point.
        benutzt[wahl->von][wahl->i] = true;
        benutzt[wahl->zu][wahl->j] = true;
    }

    std::vector<std::vector<std::vector<std::pair<std::size_t, std::size_t>>>> anbau;
    for (const DxfSchleife &s : schleifen) {
        anbau.emplace_back(s.size());
    }
    // anbau[loop][point] lists the loops bridged from that point, with their points, in the order
    // the bridges were drawn.
    for (const Bruecke &b : gezogen) {
        anbau[b.von][b.i].emplace_back(b.zu, b.j);
    }
    std::vector<DxfPunkt> umriss;
    // The walk starts at the root's point 0; loops left unjoined after the break do not appear in
    // the outline.
    Gehen(schleifen, anbau, wurzel, 0, umriss);
    return umriss;
}
