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
#include <cmath>
#include <csetjmp>
#include <csignal>
#include <limits>
#include <map>
#include <mutex>
#include <numeric>
#include <queue>

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Delaunay_mesh_vertex_base_2<K>;
using Fb = CGAL::Delaunay_mesh_face_base_2<K>;
using Tds = CGAL::Triangulation_data_structure_2<Vb, Fb>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<K, Tds, CGAL::Exact_predicates_tag>;

K::Point_2 Cgal(const Punkt2 &p)
{
    return {p.y, p.z};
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

namespace {

// Net count of outline edges along each edge of the triangulation, directed from the first
// vertex to the second: +1 for an edge u -> v, -1 for v -> u.
using Richtungen = std::map<std::pair<Cdt::Vertex_handle, Cdt::Vertex_handle>, int>;

// Marks the faces of winding number one as the domain, by walking from the faces outside the
// convex hull (winding zero) across the edges: crossing a constrained edge u -> v from its right
// to its left raises the winding number by the edges along it. Purely combinatorial: a sliver
// between an outline point and the chord past it is classed exactly, whatever its width.
// False when a region lies inside more than once or right of the edges.
bool GebietMarkieren(Cdt &cdt, const Richtungen &richtungen, bool &mehrfach)
{
    CGAL::Unique_hash_map<Cdt::Face_handle, int> umlauf(std::numeric_limits<int>::min());
    std::queue<Cdt::Face_handle> offen;
    for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f) {
        f->set_in_domain(false);
        if (cdt.is_infinite(f)) {
            umlauf[f] = 0;
            offen.push(f);
        }
    }
    while (!offen.empty()) {
        const Cdt::Face_handle f = offen.front();
        offen.pop();
        for (int i = 0; i < 3; ++i) {
            const Cdt::Face_handle g = f->neighbor(i);
            int w = umlauf[f];
            if (f->is_constrained(i)) {
                // f lies left of its edge u -> v (its corners run anticlockwise), g right of it.
                const auto gegen = richtungen.find({f->vertex(Cdt::ccw(i)), f->vertex(Cdt::cw(i))});
                if (gegen == richtungen.end()) {
                    return false;
                }
                w -= gegen->second;
            }
            if (umlauf[g] == std::numeric_limits<int>::min()) {
                umlauf[g] = w;
                offen.push(g);
            } else if (umlauf[g] != w) {
                return false;
            }
        }
    }
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
        const int w = umlauf[f];
        if (w != 0 && w != 1) {
            mehrfach = true;
            return false;
        }
        f->set_in_domain(w == 1);
    }
    return true;
}

// The shape and size criteria, refusing the faces whose circumcentre, where the refinement would
// put its point, is not finite or lies absurdly far away (1e12 times the outline's extent; a
// face across a strip of aspect 1e7 reaches 1e7): such a face has corners collinear to rounding,
// its point would reach the exact arithmetic as infinity (a floating-point signal) or wreck the
// triangulation. Such a face is left alone and the mesh counts as failed.
class Kriterien : public CGAL::Delaunay_mesh_size_criteria_2<Cdt> {
  public:
    Kriterien(double formschranke, double groesse, double reichweite, bool *entartet)
        : CGAL::Delaunay_mesh_criteria_2<Cdt>(formschranke),
          CGAL::Delaunay_mesh_size_criteria_2<Cdt>(formschranke, groesse), reichweite_(reichweite),
          entartet_(entartet)
    {
    }

    class Is_bad : public CGAL::Delaunay_mesh_size_criteria_2<Cdt>::Is_bad {
      public:
        using Basis = CGAL::Delaunay_mesh_size_criteria_2<Cdt>::Is_bad;
        Is_bad(const Basis &basis, double reichweite, bool *entartet)
            : Basis(basis), reichweite_(reichweite), entartet_(entartet)
        {
        }
        using Basis::operator();
        CGAL::Mesh_2::Face_badness operator()(const Cdt::Face_handle &f, Quality &q) const
        {
            const CGAL::Mesh_2::Face_badness urteil = Basis::operator()(f, q);
            if (urteil == CGAL::Mesh_2::NOT_BAD || Erreichbar(f)) {
                return urteil;
            }
            *entartet_ = true;
            return CGAL::Mesh_2::NOT_BAD;
        }

      private:
        // The circumcentre in floating point, as the refinement computes it, relative to the
        // first corner.
        bool Erreichbar(const Cdt::Face_handle &f) const
        {
            const K::Point_2 &p = f->vertex(0)->point();
            const K::Point_2 &q = f->vertex(1)->point();
            const K::Point_2 &r = f->vertex(2)->point();
            const double qx = q.x() - p.x();
            const double qy = q.y() - p.y();
            const double rx = r.x() - p.x();
            const double ry = r.y() - p.y();
            const double nenner = 2 * (qx * ry - qy * rx);
            const double q2 = qx * qx + qy * qy;
            const double r2 = rx * rx + ry * ry;
            const double mx = (ry * q2 - qy * r2) / nenner;
            const double my = (qx * r2 - rx * q2) / nenner;
            return std::isfinite(mx) && std::isfinite(my) && std::hypot(mx, my) < reichweite_;
        }
        double reichweite_;
        bool *entartet_;
    };

    Is_bad is_bad_object() const
    {
        return {CGAL::Delaunay_mesh_size_criteria_2<Cdt>::is_bad_object(), reichweite_, entartet_};
    }

  private:
    double reichweite_;
    bool *entartet_;
};

using Mesher = CGAL::Delaunay_mesher_2<Cdt, Kriterien>;

// The last resort against a floating-point signal from the exact arithmetic (a non-finite number
// reaching it): while this thread meshes, the signal jumps back out of the mesher, which is
// abandoned with its memory; any other SIGFPE goes where it went before. No floating-point trap
// is ever enabled: the signal comes only from a library raising it.
thread_local sigjmp_buf *fangpunkt = nullptr;
struct sigaction vorherigeAktion {};

extern "C" void Gleitkommasignal(int signal, siginfo_t *info, void *kontext)
{
    if (fangpunkt != nullptr) {
        siglongjmp(*fangpunkt, 1);
    }
    if ((vorherigeAktion.sa_flags & SA_SIGINFO) != 0 && vorherigeAktion.sa_sigaction != nullptr) {
        vorherigeAktion.sa_sigaction(signal, info, kontext);
        return;
    }
    if (vorherigeAktion.sa_handler == SIG_IGN) {
        return;
    }
    if (vorherigeAktion.sa_handler != SIG_DFL && vorherigeAktion.sa_handler != nullptr) {
        vorherigeAktion.sa_handler(signal);
        return;
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void SignalFangen()
{
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        struct sigaction aktion {};
        aktion.sa_sigaction = Gleitkommasignal;
        aktion.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&aktion.sa_mask);
        sigaction(SIGFPE, &aktion, &vorherigeAktion);
    });
}

} // namespace

namespace {

// The triangulation and its refinement, all CGAL objects in this frame and below.
Dreiecke3 Triangulieren(const std::vector<Punkt2> &punkte, const std::vector<Umrisskante> &kanten,
                        const Netzauftrag &auftrag)
{
    Dreiecke3 netz;
    try {
        // Only the points of the edges: a point left beside an edge would be a vertex a rounding
        // away from a constraint.
        Cdt cdt;
        std::map<int, Cdt::Vertex_handle> ecken;
        double ausdehnung = 0;
        for (const auto &k : kanten) {
            for (const int i : {k.a, k.b}) {
                const Punkt2 &p = punkte[i];
                if (!std::isfinite(p.y) || !std::isfinite(p.z)) {
                    netz.fehlgeschlagen = true;
                    return netz;
                }
                if (!ecken.count(i)) {
                    ecken[i] = cdt.insert(Cgal(p));
                    ausdehnung = std::max({ausdehnung, std::abs(p.y), std::abs(p.z)});
                }
            }
        }
        Richtungen richtungen;
        for (const auto &k : kanten) {
            const Cdt::Vertex_handle a = ecken[k.a];
            const Cdt::Vertex_handle b = ecken[k.b];
            cdt.insert_constraint(a, b);
            ++richtungen[{a, b}];
            --richtungen[{b, a}];
        }
        if (cdt.dimension() < 2) {
            return netz;
        }
        if (!GebietMarkieren(cdt, richtungen, netz.mehrfach)) {
            netz.fehlgeschlagen = !netz.mehrfach;
            return netz;
        }

        bool entartet = false;
        Mesher mesher(cdt, Kriterien(auftrag.formschranke, auftrag.groesse,
                                     1e12 * std::max(ausdehnung, 1e-300), &entartet));
        mesher.init(true);
        // Refine step by step so that the caps hold whatever the outline: the triangles, and
        // the steps, which also count the points tried and refused.
        long schritte = 0;
        while (!mesher.is_refinement_done() && !entartet) {
            mesher.try_one_step_refine_mesh();
            ++schritte;
            if (schritte > auftrag.hoechstSchritte
                || (schritte % 512 == 0
                    && static_cast<long>(cdt.number_of_faces()) > 2L * auftrag.hoechstDreiecke)) {
                netz.begrenzt = true;
                netz.schritteErreicht = schritte > auftrag.hoechstSchritte;
                return netz;
            }
        }
        if (entartet) {
            netz.fehlgeschlagen = true;
            return netz;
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

} // namespace

Dreiecke3 Vernetzen(const std::vector<Punkt2> &punkte, const std::vector<Umrisskante> &kanten,
                    const Netzauftrag &auftrag)
{
    SignalFangen();
    sigjmp_buf punkt;
    if (sigsetjmp(punkt, 1) != 0) {
        fangpunkt = nullptr;
        Dreiecke3 netz;
        netz.fehlgeschlagen = true;
        netz.signal = true;
        return netz;
    }
    fangpunkt = &punkt;
    Dreiecke3 netz = Triangulieren(punkte, kanten, auftrag);
    fangpunkt = nullptr;
    return netz;
}
