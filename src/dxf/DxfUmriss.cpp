// From the drawing's entities to one type "P" outline: layer, loops, nesting, units, origin,
// slits, the point limit.
#include "DxfUmriss.h"

#include "DxfFremd.h"
#include "DxfKurven.h"
#include "DxfPruefen.h"
#include "DxfRaumlage.h"
#include "DxfSchraffur.h"
#include "DxfStrich.h"
#include "Schlitze.h"
#include "Umrissgeometrie.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<DxfElement> Auswahl(const DxfZeichnung &zeichnung, const QString &ebene)
{
    std::vector<DxfElement> elemente;
    for (const DxfElement &e : zeichnung.elemente) {
        // Layer names count without regard to case, as in CAD programs.
        if (ebene.isEmpty() || e.ebene.compare(ebene, Qt::CaseInsensitive) == 0) {
            elemente.push_back(e);
        }
    }
    return elemente;
}

// Beyond this many points the loops are not made: the outline could never fit.
constexpr double HoechstSchaetzung = 1e6;

int Punktzahl(const DxfKettenErgebnis &ketten)
{
    std::size_t n = 0;
    for (const DxfSchleife &s : ketten.schleifen) {
        n += s.size();
    }
    return static_cast<int>(n + 2 * (ketten.schleifen.size() - 1));
}

// The smallest angle step, to a tenth of a degree, at which the outline has at most 199 points;
// nullopt when even the coarsest does not bring it down.
std::optional<double> PassenderSchritt(const std::vector<DxfElement> &elemente, double gamma,
                                       double toleranz)
{
    auto passt = [&](double g) {
        if (DxfPunktschaetzung(elemente, g) > HoechstSchaetzung) {
            return false;
        }
        const DxfKettenErgebnis k = DxfKetten(elemente, g, toleranz);
        return !k.schleifen.empty() && Punktzahl(k) <= DxfHoechstPunkte;
    };
    double hoch = 180.0;
    if (!passt(hoch)) {
        return std::nullopt;
    }
    double tief = gamma;
    for (int i = 0; i < 40; ++i) {
        const double mitte = (tief + hoch) / 2.0;
        (passt(mitte) ? hoch : tief) = mitte;
    }
    const double gerundet = std::ceil(hoch * 10.0 - 1e-6) / 10.0;
    return passt(gerundet) ? gerundet : hoch;
}

// The smallest angle step that fits, or a note that none does.
QString Schrittvorschlag(const std::vector<DxfElement> &elemente, double gamma, double toleranz)
{
    if (const std::optional<double> schritt = PassenderSchritt(elemente, gamma, toleranz);
        schritt && *schritt > gamma) {
        return QStringLiteral(" Mit dem Winkelschritt %1° (--gamma) passt er.")
            .arg(DxfZahl(*schritt));
    }
    return QStringLiteral(" Auch ein gröberer Winkelschritt genügt nicht.");
}

QString Offen(const DxfOffeneKette &k, const QString &einheit)
{
    QString text = DxfKettenName(k) + QStringLiteral(" ist bei ") + DxfOrt(k.ende)
                   + QStringLiteral(" offen, Lücke ") + DxfZahl(k.luecke) + QLatin1Char(' ')
                   + einheit;
    if (k.zuAnderer) {
        text += QStringLiteral(" zum Ende einer anderen Kette bei ") + DxfOrt(k.nachbar);
    }
    return text + QLatin1Char('.');
}

// The kinds of entities the import passes over, by the DXF type (or the key DxfLesen gives 3D
// polylines and meshes), with the name of their group in messages.
struct Elementgruppe {
    const char *typ;
    const char *gruppe;
};
constexpr Elementgruppe Elementgruppen[] = {
    {"INSERT", "Blöcke"},
    {"TEXT", "Texte"},
    {"MTEXT", "Texte"},
    {"ATTDEF", "Texte"},
    {"DIMENSION", "Bemaßungen"},
    {"LEADER", "Bemaßungen"},
    {"MULTILEADER", "Bemaßungen"},
    {"TOLERANCE", "Bemaßungen"},
    {"HATCH", "Schraffuren"},
    {"SOLID", "Flächen"},
    {"3DFACE", "Flächen"},
    {"TRACE", "Flächen"},
    {"REGION", "Flächen"},
    {"SPLINE", "Kurven"},
    {"ELLIPSE", "Kurven"},
    {"POLYLINE (3D)", "3D-Polylinien"},
    {"POLYLINE (Netz)", "Netze"},
    {"POINT", "Punkte"},
};

QString Gruppenname(const QString &typ)
{
    for (const Elementgruppe &g : Elementgruppen) {
        if (typ == QLatin1String(g.typ)) {
            return QString::fromUtf8(g.gruppe);
        }
    }
    return QStringLiteral("andere");
}

// "Blöcke (3 INSERT), Texte (2 TEXT, 1 MTEXT)": the entities passed over, in groups in the order
// of the table; the 3D polylines' keys shown by their DXF type.
QString Uebergangen(const QMap<QString, int> &uebergangen)
{
    QStringList gruppen;
    QMap<QString, QStringList> inGruppe;
    for (auto it = uebergangen.begin(); it != uebergangen.end(); ++it) {
        const QString gruppe = Gruppenname(it.key());
        if (!gruppen.contains(gruppe)) {
            gruppen << gruppe;
        }
        inGruppe[gruppe] << QString::number(it.value()) + QLatin1Char(' ')
                                + it.key().section(QLatin1Char(' '), 0, 0);
    }
    QStringList reihe;
    for (const Elementgruppe &g : Elementgruppen) {
        const QString gruppe = QString::fromUtf8(g.gruppe);
        if (gruppen.removeOne(gruppe)) {
            reihe << gruppe;
        }
    }
    reihe << gruppen; // "andere"
    QStringList teile;
    for (const QString &gruppe : reihe) {
        teile << gruppe + QStringLiteral(" (") + inGruppe[gruppe].join(QStringLiteral(", "))
                     + QLatin1Char(')');
    }
    return teile.join(QStringLiteral(", "));
}

// "„Stahl“, „Beton“ und „Achsen“".
QString Aufzaehlung(const QStringList &namen)
{
    QString text;
    for (qsizetype i = 0; i < namen.size(); ++i) {
        if (i > 0) {
            text += i + 1 == namen.size() ? QStringLiteral(" und ") : QStringLiteral(", ");
        }
        text += QStringLiteral("„") + namen[i] + QStringLiteral("“");
    }
    return text;
}

// The entities of the chosen layer (or of all); a message when there are none, saying what the
// drawing holds instead.
QString Auswaehlen(const DxfZeichnung &zeichnung, const QString &ebene,
                   std::vector<DxfElement> &elemente, std::vector<DxfElement> &fremde)
{
    if (!ebene.isEmpty() && !zeichnung.ebenen.contains(ebene, Qt::CaseInsensitive)) {
        QString text = QStringLiteral("Die Zeichnung hat keine Linien, Bögen, Kreise oder "
                                      "Polylinien auf der Ebene „%1“")
                           .arg(ebene);
        if (!zeichnung.ebenen.isEmpty()) {
            text += zeichnung.ebenen.size() == 1 ? QStringLiteral("; sie liegen auf der Ebene ")
                                                 : QStringLiteral("; sie liegen auf den Ebenen ");
            text += Aufzaehlung(zeichnung.ebenen);
        }
        return text + QLatin1Char('.');
    }
    elemente = Auswahl(zeichnung, ebene);
    // Faces and solids are not read but must not touch the outline.
    fremde = DxfFremdeTrennen(elemente);
    if (!elemente.empty()) {
        return {};
    }
    QString text = QStringLiteral("Die Zeichnung enthält keine Linien, Bögen, Kreise oder "
                                  "Polylinien im Modellbereich");
    if (!zeichnung.uebergangen.isEmpty()) {
        text += QStringLiteral(", nur ") + Uebergangen(zeichnung.uebergangen);
    }
    if (zeichnung.papierbereich > 0) {
        text +=
            QStringLiteral("; im Papierbereich liegen %1 Element(e)").arg(zeichnung.papierbereich);
    }
    text += QLatin1Char('.');
    if (const QString hinweis = DxfFremdHinweis(fremde); !hinweis.isEmpty()) {
        text += QLatin1Char('\n') + hinweis;
    }
    return text;
}

// The extent of the entities (arcs, circles and ellipses by their whole circle) and its largest
// distance from the origin, in the drawing's unit.
struct Ausdehnung {
    double weite = 0;
    double fern = 0;
};

Ausdehnung AusdehnungDer(const std::vector<DxfElement> &elemente)
{
    double xmin = HUGE_VAL;
    double ymin = HUGE_VAL;
    double xmax = -HUGE_VAL;
    double ymax = -HUGE_VAL;
    auto dazu = [&](double x, double y) {
        xmin = std::min(xmin, x);
        ymin = std::min(ymin, y);
        xmax = std::max(xmax, x);
        ymax = std::max(ymax, y);
    };
    for (const DxfElement &e : elemente) {
        // A box that holds the entity in its own coordinates: vertices and control points (a
        // spline lies in their hull), fit points, whole circles and ellipses.
        std::vector<DxfPunkt> box;
        for (const DxfScheitel &s : e.scheitel) {
            box.push_back({s.x, s.y});
        }
        box.insert(box.end(), e.passpunkte.begin(), e.passpunkte.end());
        double r = 0;
        if (e.art == DxfElement::Art::Bogen || e.art == DxfElement::Art::Kreis) {
            r = e.radius;
        } else if (e.art == DxfElement::Art::Ellipse) {
            r = std::hypot(e.achse.x, e.achse.y);
        }
        if (r != 0) {
            box.push_back({e.mitte.x - r, e.mitte.y - r});
            box.push_back({e.mitte.x + r, e.mitte.y - r});
            box.push_back({e.mitte.x - r, e.mitte.y + r});
            box.push_back({e.mitte.x + r, e.mitte.y + r});
        }
        // A block's transform is affine: the box's image holds the entity's.
        DxfAbbilden(box, e.abbildung);
        for (const DxfPunkt &q : box) {
            dazu(q.x, q.y);
        }
    }
    return {std::max(xmax - xmin, ymax - ymin),
            std::max({std::abs(xmin), std::abs(ymin), std::abs(xmax), std::abs(ymax)})};
}

// Refuses entities whose numbers cannot give a section: larger than 1e6 of the project's unit,
// so far from the origin for their size that double precision cannot tell their ends apart
// within the joining tolerance, or smaller than 1e-4 of the project's unit.
QString GroessePruefen(const std::vector<DxfElement> &elemente, double faktor,
                       const QString &einheit)
{
    const Ausdehnung a = AusdehnungDer(elemente);
    const double weite = a.weite * faktor;
    if (!(weite <= 1e6)) {
        return QStringLiteral("Der Umriss ist mit %1 %2 zu groß für einen Querschnitt.")
            .arg(DxfZahl(weite), einheit);
    }
    if (a.fern > 1e8 * a.weite) {
        return QStringLiteral("Der Umriss liegt mit %1 %2 zu weit vom Nullpunkt entfernt für "
                              "seine Größe von %3 %2; bitte in der Zeichnung näher an den "
                              "Nullpunkt schieben.")
            .arg(DxfZahl(a.fern * faktor), einheit, DxfZahl(weite));
    }
    if (weite < 1e-4) {
        return QStringLiteral("Der Umriss ist mit %1 %2 zu klein für einen Querschnitt.")
            .arg(QString::number(weite, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(',')),
                 einheit);
    }
    return {};
}

// The chains at the finest tolerance; where ends stay open, at the wider one the precision of the
// drawing's numbers allows (toleranz becomes the one used).
DxfKettenErgebnis Verketten(const std::vector<DxfElement> &elemente, double gamma, double &toleranz)
{
    DxfKettenErgebnis ketten = DxfKetten(elemente, gamma, 1e-6);
    if (ketten.offen.empty() || toleranz <= 1e-6) {
        toleranz = 1e-6;
        return ketten;
    }
    DxfKettenErgebnis weiter = DxfKetten(elemente, gamma, toleranz);
    if (!weiter.fehler.isEmpty() || weiter.offen.size() >= ketten.offen.size()) {
        toleranz = 1e-6;
        return ketten;
    }
    return weiter;
}

// The message of a drawn line width, or with aussen the inner loops left out and a note, or with
// wand both loops kept and a note.
QString StrichPruefen(std::vector<DxfSchleife> &schleifen, const DxfOptionen &optionen,
                      const QString &einheit, QStringList &hinweise)
{
    const DxfStrich strich = DxfStrichSuchen(schleifen);
    if (strich.innere.empty()) {
        return {};
    }
    const QString breite = DxfZahl(QString::number(strich.breite, 'g', 3).toDouble());
    if (optionen.wand) {
        hinweise << QStringLiteral("Beide Umrisse als dünne Wand übernommen: %1 innere(r) "
                                   "Umriss(e) im Abstand %2 %3.")
                        .arg(strich.innere.size())
                        .arg(breite, einheit);
        return {};
    }
    if (!optionen.aussen) {
        return QStringLiteral("Die Zeichnung zeigt die Umrisslinie mit einer Strichbreite von %1 "
                              "%2 (zwei Umrisse im Abstand %1 %2): bitte ohne Strichbreite "
                              "ausgeben, oder nur die äußere Kontur wählen.")
            .arg(breite, einheit);
    }
    std::vector<DxfSchleife> bleiben;
    for (std::size_t i = 0; i < schleifen.size(); ++i) {
        if (std::find(strich.innere.begin(), strich.innere.end(), i) == strich.innere.end()) {
            bleiben.push_back(std::move(schleifen[i]));
        }
    }
    schleifen = std::move(bleiben);
    hinweise << QStringLiteral("Nur die äußere Kontur übernommen: %1 innere(r) Umriss(e) im "
                               "Abstand %2 %3 zeigen die Strichbreite.")
                    .arg(strich.innere.size())
                    .arg(breite, einheit);
    return {};
}

// Polylines drawn with a width on the chosen layers show strips, not lines: the message, or with
// aussen a note that their middle lines were read.
QString BreitePolylinien(const DxfZeichnung &zeichnung, const QString &ebene, bool aussen,
                         const QString &einheit, QStringList &hinweise)
{
    double breite = 0;
    for (auto it = zeichnung.strichbreiten.begin(); it != zeichnung.strichbreiten.end(); ++it) {
        if (ebene.isEmpty() || it.key().compare(ebene, Qt::CaseInsensitive) == 0) {
            breite = std::max(breite, it.value());
        }
    }
    if (breite == 0) {
        return {};
    }
    const QString text = DxfZahl(QString::number(breite, 'g', 3).toDouble());
    if (aussen) {
        hinweise << QStringLiteral("Polylinien mit der Strichbreite %1 %2 wurden als ihre "
                                   "Mittellinien gelesen.")
                        .arg(text, einheit);
        return {};
    }
    return QStringLiteral("Die Zeichnung zeigt die Umrisslinie mit einer Strichbreite von %1 %2 "
                          "(Polylinien mit Breite): bitte ohne Strichbreite ausgeben, oder nur "
                          "die äußere Kontur wählen.")
        .arg(text, einheit);
}

// A message when the chains are ambiguous or none of them closes.
QString KettenPruefen(const DxfKettenErgebnis &ketten, const QString &zeichnungseinheit)
{
    if (!ketten.fehler.isEmpty()) {
        return ketten.fehler;
    }
    if (!ketten.schleifen.empty()) {
        return {};
    }
    QString text = QStringLiteral("Die Zeichnung enthält keinen geschlossenen Umriss.");
    for (const DxfOffeneKette &k : ketten.offen) {
        text += QLatin1Char('\n') + Offen(k, zeichnungseinheit);
    }
    return text;
}

// The notes on what the outline leaves out: open chains, flat loops, entities of other kinds.
void Nichteingelesenes(const DxfZeichnung &zeichnung, const DxfKettenErgebnis &ketten,
                       const QString &zeichnungseinheit, QStringList &hinweise)
{
    for (const DxfOffeneKette &k : ketten.offen) {
        hinweise << QStringLiteral("Nicht eingelesen: ") + Offen(k, zeichnungseinheit);
    }
    if (ketten.flachen > 0) {
        hinweise << QStringLiteral("Nicht eingelesen: %1 geschlossene Kette(n) ohne Fläche.")
                        .arg(ketten.flachen);
    }
    if (ketten.ohneLaenge > 0) {
        hinweise
            << QStringLiteral("Nicht eingelesen: %1 Element(e) ohne Länge.").arg(ketten.ohneLaenge);
    }
    if (!zeichnung.uebergangen.isEmpty()) {
        hinweise << QStringLiteral("Nicht eingelesen: ") + Uebergangen(zeichnung.uebergangen)
                        + QLatin1Char('.');
    }
    if (zeichnung.papierbereich > 0) {
        hinweise << QStringLiteral("Nicht eingelesen: %1 Element(e) im Papierbereich.")
                        .arg(zeichnung.papierbereich);
    }
    if (zeichnung.gekuerzt > 0) {
        hinweise << QStringLiteral("Gekürzt: %1 Text(e) oder Kommentar(e) über %2 Byte; der "
                                   "Umriss hängt nicht von ihnen ab.")
                        .arg(zeichnung.gekuerzt)
                        .arg(DxfHoechstWert);
    }
}

// The tolerance of the area tests between the loops: relative to their extent squared.
double Flaechentoleranz(const std::vector<DxfSchleife> &schleifen)
{
    double ausdehnung = 0;
    for (const DxfSchleife &s : schleifen) {
        for (const DxfPunkt &p : s) {
            ausdehnung = std::max(
                {ausdehnung, std::abs(p.x - schleifen[0][0].x), std::abs(p.y - schleifen[0][0].y)});
        }
    }
    return 1e-12 * ausdehnung * ausdehnung;
}

// Loops that cross or touch have no region of their own: the message naming the place.
QString Ueberschneidungen(const std::vector<DxfSchleife> &schleifen)
{
    const double eps = Flaechentoleranz(schleifen);
    for (std::size_t i = 0; i < schleifen.size(); ++i) {
        for (std::size_t j = i; j < schleifen.size(); ++j) {
            if (const auto treffen = SchleifenTreffen(schleifen[i], schleifen[j], i == j, eps)) {
                const QString ort = DxfOrt(treffen->second);
                if (i == j) {
                    return QStringLiteral("Ein Umriss überschneidet sich selbst bei %1.").arg(ort);
                }
                return treffen->first == Treffen::Kreuzen
                           ? QStringLiteral("Zwei Umrisse kreuzen sich bei %1.").arg(ort)
                           : QStringLiteral("Zwei Umrisse berühren sich bei %1.").arg(ort);
            }
        }
    }
    return {};
}

// The note on hatch boundaries left out, or on the entities left out for them.
void Schraffurhinweis(const DxfSchraffurwahl &schraffuren, QStringList &hinweise)
{
    if (schraffuren.weg == DxfSchraffurwahl::Weg::Schraffuren) {
        hinweise << QStringLiteral("Nicht eingelesen: %1 Schraffurkante(n); die anderen "
                                   "Elemente schließen den Umriss.")
                        .arg(schraffuren.anzahl);
    } else if (schraffuren.weg == DxfSchraffurwahl::Weg::Andere) {
        hinweise << QStringLiteral("Nicht eingelesen: %1 Element(e) ohne geschlossenen "
                                   "Umriss; er kommt aus den Rändern der Schraffuren.")
                        .arg(schraffuren.anzahl);
    }
}

// Moves an outline far from the origin to it (single precision would lose the section's digits,
// and the row editor holds coordinates within 10000).
void Verschieben(std::vector<DxfSchleife> &schleifen, const QString &einheit, DxfUmriss &umriss)
{
    const auto [xmin, ymin, xmax, ymax] = RahmenDer(schleifen);
    const double weite = std::max(xmax - xmin, ymax - ymin);
    const double fern = std::max({std::abs(xmin), std::abs(ymin), std::abs(xmax), std::abs(ymax)});
    if (fern > 10000.0 || fern > 10.0 * weite) {
        umriss.verschiebung = {-xmin, -ymin};
        for (DxfSchleife &s : schleifen) {
            for (DxfPunkt &p : s) {
                p = {p.x - xmin, p.y - ymin};
            }
        }
        umriss.hinweise << QStringLiteral("Die Zeichnung wurde um %1 %2 verschoben, damit ihre "
                                          "linke untere Ecke im Nullpunkt liegt.")
                               .arg(DxfOrt(umriss.verschiebung), einheit);
    }
}

} // namespace

DxfUmriss DxfUmrissBilden(const DxfZeichnung &zeichnung, const DxfOptionen &optionen)
{
    DxfUmriss umriss;
    std::vector<DxfElement> elemente;
    std::vector<DxfElement> fremde;
    if (const QString f = Auswaehlen(zeichnung, optionen.ebene, elemente, fremde); !f.isEmpty()) {
        umriss.fehler = f; // it says what the drawing holds
        return umriss;
    }
    // Every other refusal also says what the drawing holds that was not read.
    auto fehler = [&](const QString &text) {
        umriss.fehler = text;
        if (!zeichnung.uebergangen.isEmpty()) {
            umriss.fehler += QStringLiteral("\nNicht eingelesen: ")
                             + Uebergangen(zeichnung.uebergangen) + QLatin1Char('.');
        }
        return umriss;
    };
    const int insunits = DxfZeichnungseinheit(zeichnung, optionen.annahme);
    const QString zeichnungseinheit = DxfEinheitenname(insunits, optionen.einheit);
    if (const QString f = BreitePolylinien(zeichnung, optionen.ebene, optionen.aussen,
                                           zeichnungseinheit, umriss.hinweise);
        !f.isEmpty()) {
        umriss.strichbreite = true;
        return fehler(f);
    }
    // A drawing in another plane of space goes into that plane's coordinates. Arcs lie in a
    // plane of their own: a coarse step finds where they are.
    const DxfLage lage =
        DxfInEbeneLegen(elemente, fremde, std::max(optionen.gamma, 15.0), zeichnungseinheit);
    if (!lage.fehler.isEmpty()) {
        return fehler(lage.fehler);
    }
    double toleranz = lage.toleranz;
    if (DxfPunktschaetzung(elemente, optionen.gamma) > HoechstSchaetzung) {
        return fehler(QStringLiteral("Der Umriss hätte mehr als %1 Punkte; höchstens %2 sind "
                                     "möglich.")
                          .arg(HoechstSchaetzung, 0, 'f', 0)
                          .arg(DxfHoechstPunkte)
                      + Schrittvorschlag(elemente, optionen.gamma, toleranz));
    }
    // Hatch boundaries count only where the other entities close no loop.
    const DxfSchraffurwahl schraffuren = DxfSchraffurenWaehlen(elemente, optionen.gamma, toleranz);
    const double faktor = DxfUmrechnungsfaktor(insunits, optionen.einheit);
    if (const QString f = GroessePruefen(elemente, faktor, optionen.einheit); !f.isEmpty()) {
        return fehler(f);
    }
    DxfKettenErgebnis ketten = Verketten(elemente, optionen.gamma, toleranz);
    if (const QString f = KettenPruefen(ketten, zeichnungseinheit); !f.isEmpty()) {
        return fehler(f);
    }
    if (!lage.hinweis.isEmpty()) {
        umriss.hinweise << lage.hinweis;
    }
    Nichteingelesenes(zeichnung, ketten, zeichnungseinheit, umriss.hinweise);
    Schraffurhinweis(schraffuren, umriss.hinweise);
    if (const QString hinweis = DxfFremdHinweis(fremde); !hinweis.isEmpty()) {
        umriss.hinweise << hinweis;
    }
    if (const QString f =
            StrichPruefen(ketten.schleifen, optionen, zeichnungseinheit, umriss.hinweise);
        !f.isEmpty()) {
        umriss.strichbreite = true;
        umriss.zweiUmrisse = true;
        return fehler(f);
    }
    const int punktzahl = Punktzahl(ketten);
    if (punktzahl > DxfHoechstPunkte) {
        return fehler(QStringLiteral("Der Umriss hätte %1 Punkte; höchstens %2 sind möglich.")
                          .arg(punktzahl)
                          .arg(DxfHoechstPunkte)
                      + Schrittvorschlag(elemente, optionen.gamma, toleranz));
    }
    std::vector<DxfSchleife> schleifen = ketten.schleifen;
    if (const QString f = Ueberschneidungen(schleifen); !f.isEmpty()) {
        return fehler(f);
    }
    if (const QString f = DxfFremdPruefen(fremde, schleifen, Flaechentoleranz(schleifen));
        !f.isEmpty()) {
        return fehler(f);
    }
    DxfEinheitshinweis(zeichnung, insunits, optionen.annahmeGewaehlt, optionen.einheit,
                       umriss.hinweise);
    for (DxfSchleife &s : schleifen) {
        for (DxfPunkt &p : s) {
            p = {p.x * faktor, p.y * faktor};
        }
    }
    Verschieben(schleifen, optionen.einheit, umriss);
    umriss.punkte = SchlitzeZiehen(schleifen);
    umriss.schleifen = std::move(schleifen);
    umriss.ok = true;
    return umriss;
}

std::vector<DxfEbene> DxfEbenenMitUmriss(const DxfZeichnung &zeichnung, const DxfOptionen &optionen)
{
    std::vector<DxfEbene> ebenen;
    for (const QString &ebene : zeichnung.ebenen) {
        DxfOptionen eine = optionen;
        eine.ebene = ebene;
        DxfUmriss umriss = DxfUmrissBilden(zeichnung, eine);
        if (umriss.ok) {
            ebenen.push_back({ebene, std::move(umriss.schleifen)});
        }
    }
    return ebenen;
}
