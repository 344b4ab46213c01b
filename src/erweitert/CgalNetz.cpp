// Crossing tests and meshing through CGAL's 2D constrained Delaunay mesher; the only file that
// includes CGAL, whose headers are slow to compile.
#include "CgalNetz.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_mesh_face_base_2.h>
#include <CGAL/Delaunay_mesh_size_criteria_2.h>
#include <CGAL/Delaunay_mesh_vertex_base_2.h>
#include <CGAL/Delaunay_mesher_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Unique_hash_map.h>
#include <CGAL/intersections.h>

#include <algorithm>
#include <numeric>
#include <queue>

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Delaunay_mesh_vertex_base_2<K>;
using Fb = CGAL::Delaunay_mesh_face_base_2<K>;
using Tds = CGAL::Triangulation_data_structure_2<Vb, Fb>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<K, Tds, CGAL::Exact_predicates_tag>;
using Kriterien = CGAL::Delaunay_mesh_size_criteria_2<Cdt>;
using Mesher = CGAL::Delaunay_mesher_2<Cdt, Kriterien>;

K::Point_2 Cgal(const Punkt2 &p)
{
    return {p.y, p.z};
}

// Winding number of the directed edges around q (q on no edge).
int Umlaufzahl(const std::vector<Punkt2> &punkte, const std::vector<Umrisskante> &kanten,
               const K::Point_2 &q)
{
    int w = 0;
    for (const auto &k : kanten) {
        const Punkt2 &a = punkte[k.a];
        const Punkt2 &b = punkte[k.b];
        const double links = (b.y - a.y) * (q.y() - a.z) - (q.x() - a.y) * (b.z - a.z);
        if (a.z <= q.y()) {
            if (b.z > q.y() && links > 0)
                ++w;
        } else if (b.z <= q.y() && links < 0) {
            --w;
        }
    }
    return w;
}

} // namespace

std::optional<std::pair<int, int>> KreuzendeKanten(const std::vector<Punkt2> &punkte,
                                                   const std::vector<Umrisskante> &kanten)
{
    // Sweep over y: only edges whose y ranges overlap can meet.
    std::vector<int> folge(kanten.size());
    std::iota(folge.begin(), folge.end(), 0);
    auto ymin = [&](int i) { return std::min(punkte[kanten[i].a].y, punkte[kanten[i].b].y); };
    auto ymax = [&](int i) { return std::max(punkte[kanten[i].a].y, punkte[kanten[i].b].y); };
    std::sort(folge.begin(), folge.end(), [&](int i, int j) { return ymin(i) < ymin(j); });
    std::optional<std::pair<int, int>> erste;
    for (size_t s = 0; s < folge.size(); ++s) {
        const int i = folge[s];
        const Umrisskante &ki = kanten[i];
        const K::Segment_2 si(Cgal(punkte[ki.a]), Cgal(punkte[ki.b]));
        for (size_t t = s + 1; t < folge.size() && ymin(folge[t]) <= ymax(i); ++t) {
            const int j = folge[t];
            const Umrisskante &kj = kanten[j];
            const K::Segment_2 sj(Cgal(punkte[kj.a]), Cgal(punkte[kj.b]));
            bool trifft = false;
            const bool gemeinsam = ki.a == kj.a || ki.a == kj.b || ki.b == kj.a || ki.b == kj.b;
            if (!gemeinsam) {
                trifft = CGAL::do_intersect(si, sj);
            } else if ((ki.a == kj.a && ki.b == kj.b) || (ki.a == kj.b && ki.b == kj.a)) {
                trifft = true;
            } else {
                // A common end point p: they overlap when the other ends lie on one ray from p.
                const int p = (ki.a == kj.a || ki.a == kj.b) ? ki.a : ki.b;
                const int q = ki.a == p ? ki.b : ki.a;
                const int r = kj.a == p ? kj.b : kj.a;
                const K::Point_2 P = Cgal(punkte[p]), Q = Cgal(punkte[q]), R = Cgal(punkte[r]);
                trifft = CGAL::orientation(P, Q, R) == CGAL::COLLINEAR
                         && CGAL::angle(Q, P, R) == CGAL::ACUTE;
            }
            if (trifft) {
                const std::pair<int, int> paar(std::min(i, j), std::max(i, j));
                if (!erste || paar < *erste)
                    erste = paar;
            }
        }
    }
    return erste;
}

Dreiecke3 Vernetzen(const std::vector<Punkt2> &punkte, const std::vector<Umrisskante> &kanten,
                    const Netzauftrag &auftrag)
{
    Dreiecke3 netz;
    try {
        Cdt cdt;
        std::vector<Cdt::Vertex_handle> ecken;
        ecken.reserve(punkte.size());
        for (const Punkt2 &p : punkte)
            ecken.push_back(cdt.insert(Cgal(p)));
        for (const auto &k : kanten)
            cdt.insert_constraint(ecken[k.a], ecken[k.b]);
        if (cdt.dimension() < 2)
            return netz;

        // Each region bounded by constraints gets the winding number of one of its faces.
        for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f)
            f->set_in_domain(false);
        CGAL::Unique_hash_map<Cdt::Face_handle, bool> gesehen(false);
        for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
            if (gesehen[f])
                continue;
            const int w = Umlaufzahl(punkte, kanten,
                                     CGAL::centroid(f->vertex(0)->point(), f->vertex(1)->point(),
                                                    f->vertex(2)->point()));
            if (w != 0 && w != 1) {
                netz.mehrfach = true;
                return netz;
            }
            std::queue<Cdt::Face_handle> offen;
            offen.push(f);
            gesehen[f] = true;
            while (!offen.empty()) {
                const Cdt::Face_handle g = offen.front();
                offen.pop();
                g->set_in_domain(w == 1);
                for (int i = 0; i < 3; ++i) {
                    const Cdt::Face_handle nb = g->neighbor(i);
                    if (g->is_constrained(i) || cdt.is_infinite(nb) || gesehen[nb])
                        continue;
                    gesehen[nb] = true;
                    offen.push(nb);
                }
            }
        }

        Mesher mesher(cdt, Kriterien(auftrag.formschranke, auftrag.groesse));
        mesher.init(true);
        // Refine step by step so that the caps hold whatever the outline.
        long schritte = 0;
        while (!mesher.is_refinement_done()) {
            mesher.try_one_step_refine_mesh();
            if (++schritte % 512 == 0
                && (static_cast<long>(cdt.number_of_faces()) > 2L * auftrag.hoechstDreiecke
                    || std::chrono::steady_clock::now() > auftrag.frist)) {
                netz.begrenzt = true;
                return netz;
            }
        }

        CGAL::Unique_hash_map<Cdt::Vertex_handle, int> nummer(-1);
        for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
            if (!f->is_in_domain())
                continue;
            std::array<int, 3> d{};
            for (int i = 0; i < 3; ++i) {
                const Cdt::Vertex_handle v = f->vertex(i);
                if (nummer[v] < 0) {
                    nummer[v] = static_cast<int>(netz.knoten.size());
                    netz.knoten.push_back({v->point().x(), v->point().y()});
                }
                d[i] = nummer[v];
            }
            netz.dreiecke.push_back(d);
        }
        if (static_cast<long>(netz.dreiecke.size()) > auftrag.hoechstDreiecke) {
            netz = Dreiecke3{};
            netz.begrenzt = true;
        }
    } catch (...) {
        netz = Dreiecke3{};
        netz.fehlgeschlagen = true;
    }
    return netz;
}
