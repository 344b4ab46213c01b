// The plastic and elastic utilisation of a section's loads.
#include "Tragfaehigkeit.h"

#include "Anzeige.h"
#include "Berechnen.h"
#include "Meldungssammler.h"
#include "PlastischeFlaeche.h"
#include "Projektzustand.h"
#include "Werkstoff.h"

#include <QByteArray>
#include <QStringList>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

const QString NurPolygon = QStringLiteral("Plastische Werte gibt es nur für einen Polygonumriss "
                                          "(Querschnittstypen „P“ und „A“).");

// The largest absolute elastic stress at the corners over fy, with the full second moments
// about the centroid: sigma = N/A + a y + b z gives My = -(a Iyz + b Iy) and Mz = a Iz + b Iyz.
std::optional<double> ElastischeAusnutzung(const PlastischesModell &m, const Schnittkraefte &last)
{
    const double det = m.Iz * m.Iy - m.Iyz * m.Iyz;
    if (!(det > 0)) {
        return std::nullopt;
    }
    const double a = (last.Mz * m.Iy + last.My * m.Iyz) / det;
    const double b = (-last.My * m.Iz - last.Mz * m.Iyz) / det;
    double groesste = 0;
    for (const Punkt2 &p : m.ecken) {
        groesste = std::max(groesste, std::abs(last.N / m.A + a * p.y + b * p.z));
    }
    return groesste / m.fy;
}

// Both utilisations are rounded alike, to nine significant digits, before anything compares them
// with 1: the plastic one comes from the clipped surface and the elastic one from the corner
// stresses, and the last bits of two ways to the same number must not decide "überschritten" beside
// "eingehalten".
double Gerundet(double eta)
{
    return std::isfinite(eta) ? QByteArray::number(eta, 'g', 9).toDouble() : eta;
}

// Every value given is a finite number and a utilisation of non-zero loads is not lost below the
// smallest double: else the whole result is refused.
bool Darstellbar(const Tragfaehigkeit &t)
{
    const bool last = t.last.N != 0 || t.last.My != 0 || t.last.Mz != 0;
    for (const std::optional<double> &eta : {t.etaPl, t.etaEl}) {
        if (eta && (!std::isfinite(*eta) || (last && *eta == 0))) {
            return false;
        }
    }
    if (t.grenze
        && (!std::isfinite(t.grenze->N) || !std::isfinite(t.grenze->My)
            || !std::isfinite(t.grenze->Mz))) {
        return false;
    }
    return std::isfinite(t.Npl) && std::isfinite(t.Mply) && std::isfinite(t.Mplz);
}

// The same result refused because a value lies outside what a double holds.
Tragfaehigkeit Unbrauchbar(const Tragfaehigkeit &t)
{
    Tragfaehigkeit leer;
    leer.fy = t.fy;
    leer.last = t.last;
    leer.meldung = ZahlenbereichMeldung(t.fy);
    return leer;
}

void GrenzzustandBestimmen(const PlastischesModell &m, Tragfaehigkeit &t)
{
    const Vektor3 x = m.Normiert(t.last);
    if (x[0] == 0 && x[1] == 0 && x[2] == 0) {
        t.etaPl = 0;
        return;
    }
    Vektor3 normale{0, 0, 0};
    const double eta = m.flaeche.Eichmass(x, {0, 0, 0}, normale);
    t.etaPl = eta;
    t.grenze = Schnittkraefte{t.last.N / eta, t.last.My / eta, t.last.Mz / eta};
    double ny = 0;
    double nz = 0;
    double c = 0;
    if (m.flaeche.Linie(normale, ny, nz, c)) {
        t.nulllinie = PlastischeNulllinie{std::atan2(nz, ny) * 180 / std::numbers::pi, c * m.L};
    }
}

// The largest absolute elastic stress of the program's own calculation over fy, computed on a
// copy; nullopt when the calculation gives no stresses.
std::optional<double> EigeneElastischeAusnutzung(const Projektzustand &p, double fy,
                                                 QString &meldung)
{
    auto kopie = std::make_unique<Projektzustand>(p);
    Meldungssammler dialog;
    Anzeige anzeige;
    const bool gerechnet = Berechnen(*kopie, dialog, anzeige);
    if (!gerechnet || (kopie->Ergebnisse & (Ergsigo | Ergsigu)) != (Ergsigo | Ergsigu)) {
        meldung = dialog.meldungen.join(QLatin1Char(' '));
        return std::nullopt;
    }
    return std::max(std::abs(double(kopie->sigo)), std::abs(double(kopie->sigu))) / fy;
}

} // namespace

Tragfaehigkeit TragfaehigkeitBerechnen(const std::vector<Punkt2> &umriss, double fy,
                                       const Schnittkraefte &last)
{
    Tragfaehigkeit t;
    t.fy = fy;
    t.last = last;
    try {
        const std::optional<PlastischesModell> m = ModellBilden(umriss, fy, t.meldung);
        if (!m) {
            return t;
        }
        if (!std::isfinite(last.N) || !std::isfinite(last.My) || !std::isfinite(last.Mz)) {
            t.meldung = QStringLiteral("Die Schnittgrößen sind keine endlichen Zahlen.");
            return t;
        }
        t.gueltig = true;
        t.A = m->A;
        t.ys = m->ys;
        t.zs = m->zs;
        t.Npl = m->Npl;
        t.Mply = m->Mply;
        t.Mplz = m->Mplz;
        GrenzzustandBestimmen(*m, t);
        t.etaEl = ElastischeAusnutzung(*m, last);
        if (t.etaPl) {
            t.etaPl = Gerundet(*t.etaPl);
        }
        if (t.etaEl) {
            t.etaEl = Gerundet(*t.etaEl);
        }
        if (!Darstellbar(t)) {
            return Unbrauchbar(t);
        }
    } catch (...) {
        t = Tragfaehigkeit{};
        t.fy = fy;
        t.last = last;
        t.meldung = QStringLiteral("Die plastischen Werte ließen sich nicht berechnen.");
    }
    return t;
}

Tragfaehigkeit TragfaehigkeitDesProjekts(const Projektzustand &p, double fy)
{
    const Schnittkraefte last{p.N, p.My, p.Mz};
    const Festigkeit festigkeit = FestigkeitPruefen(fy);
    if (!festigkeit.gueltig) {
        Tragfaehigkeit t;
        t.fy = fy;
        t.last = last;
        t.meldung = festigkeit.meldung;
        return t;
    }
    Tragfaehigkeit t;
    QString meldung;
    const std::optional<double> etaEl = EigeneElastischeAusnutzung(p, fy, meldung);
    if (p.Typ == QStringLiteral("T")) {
        t.fy = fy;
        t.last = last;
        t.gueltig = etaEl.has_value();
        t.etaEl = etaEl ? std::optional(Gerundet(*etaEl)) : std::nullopt;
        t.meldung = etaEl ? NurPolygon : meldung;
        return t.gueltig && !Darstellbar(t) ? Unbrauchbar(t) : t;
    }
    const std::vector<Punkt2> umriss = UmrissDesProjekts(p, &meldung);
    if (umriss.empty()) {
        t.fy = fy;
        t.last = last;
        t.meldung = meldung.isEmpty() ? NurPolygon : meldung;
        return t;
    }
    t = TragfaehigkeitBerechnen(umriss, fy, last);
    // etaEl stays the one from the same double-precision outline as etaPl; the program's own
    // stresses only stand in where the outline gives none.
    if (t.gueltig && !t.etaEl) {
        t.etaEl = etaEl ? std::optional(Gerundet(*etaEl)) : std::nullopt;
        if (!etaEl && !meldung.isEmpty()) {
            t.meldung = meldung;
        }
    }
    return t;
}
