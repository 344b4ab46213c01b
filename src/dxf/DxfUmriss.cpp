// From the drawing's entities to one type "P" outline: layer, loops, nesting, units, origin,
// slits, the point limit.
#include "DxfUmriss.h"

#include "DxfFremd.h"
#include "DxfSchraffur.h"
#include "Schlitze.h"
#include "Umrissgeometrie.h"

#include <algorithm>
#include <cmath>

namespace {

QString Einheitenname(int insunits, const QString &projekt)
{
    switch (insunits) {
    case 1:
        return QStringLiteral("Zoll");
    case 2:
        return QStringLiteral("Fuß");
    case 4:
        return QStringLiteral("mm");
    case 5:
        return QStringLiteral("cm");
    case 6:
        return QStringLiteral("m");
    default:
        return projekt;
    }
}

double Millimeter(const QString &einheit)
{
    return einheit == u"mm" ? 1.0 : (einheit == u"m" ? 1000.0 : 10.0);
}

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

// The smallest angle step that fits, or a note that none does.
QString Schrittvorschlag(const std::vector<DxfElement> &elemente, double gamma);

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
std::optional<double> PassenderSchritt(const std::vector<DxfElement> &elemente, double gamma)
{
    auto passt = [&](double g) {
        if (DxfPunktschaetzung(elemente, g) > HoechstSchaetzung) {
            return false;
        }
        const DxfKettenErgebnis k = DxfKetten(elemente, g);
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

QString Schrittvorschlag(const std::vector<DxfElement> &elemente, double gamma)
{
    if (const std::optional<double> schritt = PassenderSchritt(elemente, gamma);
        schritt && *schritt > gamma) {
        return QStringLiteral(" Mit dem Winkelschritt %1° (--gamma) passt er.")
            .arg(DxfZahl(*schritt));
    }
    return QStringLiteral(" Auch ein gröberer Winkelschritt genügt nicht.");
}

QString Offen(const DxfOffeneKette &k, const QString &einheit)
{
    return DxfKettenName(k) + QStringLiteral(" ist bei ") + DxfOrt(k.ende)
           + QStringLiteral(" offen, Lücke ") + DxfZahl(k.luecke) + QLatin1Char(' ') + einheit
           + QLatin1Char('.');
}

} // namespace

std::optional<double> DxfEinheitInMillimeter(int insunits)
{
    switch (insunits) {
    case 1:
        return 25.4;
    case 2:
        return 304.8;
    case 4:
        return 1.0;
    case 5:
        return 10.0;
    case 6:
        return 1000.0;
    default:
        return std::nullopt;
    }
}

DxfUmriss DxfUmrissBilden(const DxfZeichnung &zeichnung, const DxfOptionen &optionen)
{
    DxfUmriss umriss;
    auto fehler = [&](const QString &text) {
        umriss.fehler = text;
        return umriss;
    };
    if (!optionen.ebene.isEmpty()
        && !zeichnung.ebenen.contains(optionen.ebene, Qt::CaseInsensitive)) {
        return fehler(QStringLiteral("Die Zeichnung hat keine Linien, Bögen, Kreise oder "
                                     "Polylinien auf der Ebene „%1“.")
                          .arg(optionen.ebene));
    }
    std::vector<DxfElement> elemente = Auswahl(zeichnung, optionen.ebene);
    const std::vector<DxfElement> fremde = DxfFremdeTrennen(elemente);
    const DxfSchraffurwahl schraffuren = DxfSchraffurenWaehlen(elemente, optionen.gamma);
    if (elemente.empty()) {
        const QString hinweis = DxfFremdHinweis(fremde);
        return fehler(QStringLiteral("Die Zeichnung enthält keine Linien, Bögen, Kreise oder "
                                     "Polylinien im Modellbereich.")
                      + (hinweis.isEmpty() ? QString() : QLatin1Char('\n') + hinweis));
    }
    const QString zeichnungseinheit = Einheitenname(zeichnung.einheit, optionen.einheit);
    if (DxfPunktschaetzung(elemente, optionen.gamma) > HoechstSchaetzung) {
        return fehler(QStringLiteral("Der Umriss hätte mehr als %1 Punkte; höchstens %2 sind "
                                     "möglich.")
                          .arg(HoechstSchaetzung, 0, 'f', 0)
                          .arg(DxfHoechstPunkte)
                      + Schrittvorschlag(elemente, optionen.gamma));
    }
    const DxfKettenErgebnis ketten = DxfKetten(elemente, optionen.gamma);
    if (!ketten.fehler.isEmpty()) {
        return fehler(ketten.fehler);
    }
    if (ketten.schleifen.empty()) {
        QString text = QStringLiteral("Die Zeichnung enthält keinen geschlossenen Umriss.");
        for (const DxfOffeneKette &k : ketten.offen) {
            text += QLatin1Char('\n') + Offen(k, zeichnungseinheit);
        }
        return fehler(text);
    }
    for (const DxfOffeneKette &k : ketten.offen) {
        umriss.hinweise << QStringLiteral("Nicht eingelesen: ") + Offen(k, zeichnungseinheit);
    }
    if (ketten.flachen > 0) {
        umriss.hinweise << QStringLiteral("Nicht eingelesen: %1 geschlossene Kette(n) ohne "
                                          "Fläche.")
                               .arg(ketten.flachen);
    }
    if (schraffuren.weg == DxfSchraffurwahl::Weg::Schraffuren) {
        umriss.hinweise << QStringLiteral("Nicht eingelesen: %1 Schraffurkante(n); die anderen "
                                          "Elemente schließen den Umriss.")
                               .arg(schraffuren.anzahl);
    } else if (schraffuren.weg == DxfSchraffurwahl::Weg::Andere) {
        umriss.hinweise << QStringLiteral("Nicht eingelesen: %1 Element(e) ohne geschlossenen "
                                          "Umriss; er kommt aus den Rändern der Schraffuren.")
                               .arg(schraffuren.anzahl);
    }
    if (const QString hinweis = DxfFremdHinweis(fremde); !hinweis.isEmpty()) {
        umriss.hinweise << hinweis;
    }
    if (zeichnung.ignoriert > 0) {
        umriss.hinweise << QStringLiteral("Nicht eingelesen: %1 Element(e) anderer Art (Texte, "
                                          "Bemaßungen, Schraffuren, Blöcke …).")
                               .arg(zeichnung.ignoriert);
    }

    const int punktzahl = Punktzahl(ketten);
    if (punktzahl > DxfHoechstPunkte) {
        return fehler(QStringLiteral("Der Umriss hätte %1 Punkte; höchstens %2 sind möglich.")
                          .arg(punktzahl)
                          .arg(DxfHoechstPunkte)
                      + Schrittvorschlag(elemente, optionen.gamma));
    }

    // Loops that cross or touch have no region of their own.
    std::vector<DxfSchleife> schleifen = ketten.schleifen;
    double ausdehnung = 0;
    for (const DxfSchleife &s : schleifen) {
        for (const DxfPunkt &p : s) {
            ausdehnung = std::max(
                {ausdehnung, std::abs(p.x - schleifen[0][0].x), std::abs(p.y - schleifen[0][0].y)});
        }
    }
    const double eps = 1e-12 * ausdehnung * ausdehnung;
    for (std::size_t i = 0; i < schleifen.size(); ++i) {
        for (std::size_t j = i; j < schleifen.size(); ++j) {
            if (const auto treffen = SchleifenTreffen(schleifen[i], schleifen[j], i == j, eps)) {
                const QString ort = DxfOrt(treffen->second);
                if (i == j) {
                    return fehler(
                        QStringLiteral("Ein Umriss überschneidet sich selbst bei %1.").arg(ort));
                }
                return fehler(treffen->first == Treffen::Kreuzen
                                  ? QStringLiteral("Zwei Umrisse kreuzen sich bei %1.").arg(ort)
                                  : QStringLiteral("Zwei Umrisse berühren sich bei %1.").arg(ort));
            }
        }
    }

    if (const QString f = DxfFremdPruefen(fremde, schleifen, eps); !f.isEmpty()) {
        return fehler(f);
    }

    // Units and origin.
    double faktor = 1.0;
    if (const std::optional<double> mm = DxfEinheitInMillimeter(zeichnung.einheit)) {
        faktor = *mm / Millimeter(optionen.einheit);
    } else if (zeichnung.einheit == 0) {
        umriss.hinweise << QStringLiteral("Die Zeichnung nennt keine Einheit; ihre Maße gelten "
                                          "als %1.")
                               .arg(optionen.einheit);
    } else {
        umriss.hinweise << QStringLiteral("Die Einheit der Zeichnung ($INSUNITS %1) ist nicht "
                                          "umrechenbar; ihre Maße gelten als %2.")
                               .arg(zeichnung.einheit)
                               .arg(optionen.einheit);
    }
    double xmin = HUGE_VAL;
    double ymin = HUGE_VAL;
    double xmax = -HUGE_VAL;
    double ymax = -HUGE_VAL;
    for (DxfSchleife &s : schleifen) {
        for (DxfPunkt &p : s) {
            p = {p.x * faktor, p.y * faktor};
            xmin = std::min(xmin, p.x);
            ymin = std::min(ymin, p.y);
            xmax = std::max(xmax, p.x);
            ymax = std::max(ymax, p.y);
        }
    }
    // Far from the origin single precision would lose the section's digits, and the row editor
    // holds coordinates within 10000.
    const double weite = std::max(xmax - xmin, ymax - ymin);
    // The project holds single precision and the row editor coordinates within 10000.
    if (!(weite <= 1e6)) {
        return fehler(QStringLiteral("Der Umriss ist mit %1 %2 zu groß für einen Querschnitt.")
                          .arg(DxfZahl(weite), optionen.einheit));
    }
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
                               .arg(DxfOrt(umriss.verschiebung), optionen.einheit);
    }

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
