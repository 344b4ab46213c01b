// The checks around dxflib: binary sentinel, size cap, group structure, EOF marker, numbers, the
// counts dxflib would allocate from, and the copy without over-long lines.
#include "DxfPruefen.h"

#include "DxfText.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

QByteArrayView Getrimmt(QByteArrayView text)
{
    return text.trimmed();
}

// A whole number as dxflib expects it for the group code: an optional sign and digits.
std::optional<long> Ganzzahl(QByteArrayView text)
{
    text = Getrimmt(text);
    if (text.isEmpty() || text.size() > 18) {
        return std::nullopt;
    }
    qsizetype i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.size()) {
        return std::nullopt;
    }
    long wert = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        wert = wert * 10 + (text[i] - '0');
    }
    return text[0] == '-' ? -wert : wert;
}

// A real in the DXF form: sign, digits with an optional point (or a comma, which dxflib reads as
// a point), an optional exponent. Neither "nan" nor "inf", which dxflib would leave unread.
bool IstReal(QByteArrayView text)
{
    text = Getrimmt(text);
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    int ziffern = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        ++i;
        ++ziffern;
    }
    if (i < n && (text[i] == '.' || text[i] == ',')) {
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            ++i;
            ++ziffern;
        }
    }
    if (ziffern == 0) {
        return false;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '-' || text[i] == '+')) {
            ++i;
        }
        const qsizetype anfang = i;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            ++i;
        }
        if (i == anfang || i - anfang > 3) {
            return false;
        }
    }
    return i == n;
}

bool RealCode(long code)
{
    return (code >= 10 && code <= 59) || (code >= 110 && code <= 149)
           || (code >= 210 && code <= 239) || (code >= 1010 && code <= 1059);
}

bool GanzCode(long code)
{
    return (code >= 60 && code <= 99) || (code >= 170 && code <= 179)
           || (code >= 270 && code <= 289) || (code >= 370 && code <= 389)
           || (code >= 400 && code <= 409) || (code >= 1060 && code <= 1071);
}

// The group codes whose value dxflib (or its reader of the entity) takes as the size of an array.
bool AnzahlCode(const QByteArray &entitaet, long code)
{
    if (entitaet == "LWPOLYLINE") {
        return code == 90;
    }
    if (entitaet == "SPLINE") {
        return code == 72 || code == 73 || code == 74;
    }
    if (entitaet == "LEADER") {
        return code == 76;
    }
    if (entitaet == "HATCH") {
        return code == 91 || code == 93;
    }
    return false;
}

bool Umrisselement(const QByteArray &entitaet)
{
    return entitaet == "LINE" || entitaet == "ARC" || entitaet == "CIRCLE"
           || entitaet == "LWPOLYLINE" || entitaet == "POLYLINE" || entitaet == "VERTEX"
           || entitaet == "SEQEND" || entitaet == "ELLIPSE" || entitaet == "SPLINE"
           || entitaet == "HATCH" || entitaet == "INSERT" || entitaet == "3DFACE"
           || entitaet == "SOLID" || entitaet == "TRACE";
}

// Entities that belong to the one before them and are not counted on their own.
bool Anhang(const QByteArray &entitaet)
{
    return entitaet == "VERTEX" || entitaet == "SEQEND" || entitaet == "ATTRIB"
           || entitaet == "ENDSEC";
}

// Entities of texts and annotations: their layer does not matter to any outline.
bool Beschriftung(const QByteArray &entitaet)
{
    return entitaet == "TEXT" || entitaet == "MTEXT" || entitaet == "ATTRIB" || entitaet == "ATTDEF"
           || entitaet == "DIMENSION" || entitaet == "LEADER" || entitaet == "MULTILEADER"
           || entitaet == "MLEADER" || entitaet == "TOLERANCE";
}

// Splits the bytes into lines (LF or CR LF); a final line break ends the last line.
std::vector<QByteArrayView> Zeilen(QByteArrayView daten)
{
    std::vector<QByteArrayView> zeilen;
    qsizetype anfang = 0;
    while (anfang < daten.size()) {
        const qsizetype ende = daten.indexOf('\n', anfang);
        const qsizetype bis = ende < 0 ? daten.size() : ende;
        zeilen.push_back(daten.sliced(anfang, bis - anfang));
        anfang = bis + 1;
    }
    return zeilen;
}

// The copy of the bytes with some lines replaced or left out, made only once a line changes.
class Abschrift {
  public:
    explicit Abschrift(QByteArrayView daten) : daten_(daten) {}

    // The line (a view into the bytes) becomes neu, its line break kept.
    void Ersetzen(QByteArrayView zeile, QByteArrayView neu)
    {
        Bis(zeile);
        kopie_ += neu;
        if (zeile.endsWith('\r')) {
            kopie_ += '\r';
        }
        if (Hinter(zeile)) {
            kopie_ += '\n';
        }
    }
    void Weglassen(QByteArrayView zeile)
    {
        Bis(zeile);
        Hinter(zeile);
    }
    // Nothing of the bytes from the line on.
    void Abschneiden(QByteArrayView zeile)
    {
        Bis(zeile);
        kopiert_ = daten_.size();
    }
    bool Veraendert() const { return veraendert_; }
    QByteArray Ergebnis()
    {
        kopie_ += daten_.sliced(kopiert_);
        return std::move(kopie_);
    }

  private:
    qsizetype Anfang(QByteArrayView zeile) const { return zeile.data() - daten_.data(); }
    void Bis(QByteArrayView zeile)
    {
        if (!veraendert_) {
            kopie_.reserve(daten_.size());
            veraendert_ = true;
        }
        kopie_ += daten_.sliced(kopiert_, Anfang(zeile) - kopiert_);
    }
    // Goes past the line; true when a line break ended it.
    bool Hinter(QByteArrayView zeile)
    {
        const qsizetype ende = Anfang(zeile) + zeile.size();
        kopiert_ = std::min(daten_.size(), ende + 1);
        return ende < daten_.size();
    }

    QByteArrayView daten_;
    QByteArray kopie_;
    qsizetype kopiert_ = 0;
    bool veraendert_ = false;
};

// The text cut to at most laenge bytes, not inside a UTF-8 character.
QByteArrayView Gekuerzt(QByteArrayView text, qsizetype laenge)
{
    qsizetype n = std::min(laenge, text.size());
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) {
        --n;
    }
    return text.first(n);
}

// Walks the group code and value lines once: checks them, notes what the reading needs to know
// and makes the copy without over-long lines.
class Pruefer {
  public:
    Pruefer(QByteArrayView daten, const QString &name)
        : datei_(QStringLiteral("„") + name + QStringLiteral("“")), abschrift_(daten),
          zeilen_(Zeilen(daten))
    {
    }

    DxfVorpruefung Ergebnis()
    {
        for (std::size_t i = 0; i + 1 < zeilen_.size() && !ende_; i += 2) {
            if (!Gruppe(i)) {
                return std::move(ergebnis_);
            }
        }
        if (ersteGruppe_) {
            return Fehler(Keine());
        }
        if (!ende_) {
            return Fehler(QStringLiteral("Die Zeichnung %1 ist unvollständig: die Endmarke EOF "
                                         "fehlt.")
                              .arg(datei_));
        }
        if (abschrift_.Veraendert()) {
            ergebnis_.bereinigt = abschrift_.Ergebnis();
        }
        return std::move(ergebnis_);
    }

  private:
    QString Keine() const { return datei_ + QStringLiteral(" ist keine DXF-Zeichnung."); }
    DxfVorpruefung Fehler(const QString &text)
    {
        ergebnis_.fehler = text;
        return std::move(ergebnis_);
    }
    bool Beschaedigt(std::size_t zeile, const QString &was)
    {
        ergebnis_.fehler = QStringLiteral("Die Zeichnung %1 ist in Zeile %2 beschädigt: %3.")
                               .arg(datei_)
                               .arg(zeile + 1)
                               .arg(was);
        return false;
    }

    // One group: its code line at i, its value at i + 1. false with the message on a fault.
    bool Gruppe(std::size_t i)
    {
        const std::optional<long> code = Ganzzahl(zeilen_[i]);
        const QByteArrayView wert = Getrimmt(zeilen_[i + 1]);
        if (!code || *code < 0 || *code > 1071) {
            if (ersteGruppe_) {
                ergebnis_.fehler = Keine();
                return false;
            }
            return Beschaedigt(i, QStringLiteral("kein Gruppencode"));
        }
        if (ersteGruppe_ && *code != 999) {
            if (*code != 0 || wert != QByteArrayView("SECTION")) {
                ergebnis_.fehler = Keine();
                return false;
            }
            ersteGruppe_ = false;
        }
        if (!WertPruefen(i, *code, wert) || !LangeZeilen(i, *code, wert)) {
            return false;
        }
        Merken(i, *code, wert);
        return true;
    }

    bool WertPruefen(std::size_t i, long code, QByteArrayView wert)
    {
        if (RealCode(code) && !IstReal(wert)) {
            return Beschaedigt(i + 1, QStringLiteral("keine Zahl"));
        }
        if (GanzCode(code) && !Ganzzahl(wert)) {
            return Beschaedigt(i + 1, QStringLiteral("keine ganze Zahl"));
        }
        if (AnzahlCode(entitaet_, code)) {
            const long anzahl = Ganzzahl(wert).value_or(-1);
            const long moeglich =
                std::min<long>(DxfHoechstAnzahl, static_cast<long>(zeilen_.size()) / 2);
            if (anzahl < 0 || anzahl > moeglich) {
                return Beschaedigt(i + 1, QStringLiteral("die Anzahl %1 ist nicht möglich")
                                              .arg(QString::fromLatin1(wert.toByteArray())));
            }
        }
        return true;
    }

    // Lines dxflib could not read: the code trimmed, a number rewritten, a comment left out, a
    // text cut; false, with the message, for a value the outline depends on.
    bool LangeZeilen(std::size_t i, long code, QByteArrayView wert)
    {
        const QByteArrayView codezeile = zeilen_[i];
        const QByteArrayView wertzeile = zeilen_[i + 1];
        if (codezeile.size() <= DxfHoechstZeile && wertzeile.size() <= DxfHoechstZeile) {
            return true;
        }
        if (code == 999) {
            abschrift_.Weglassen(codezeile);
            abschrift_.Weglassen(wertzeile);
            ++ergebnis_.gekuerzt;
            return true;
        }
        if (codezeile.size() > DxfHoechstZeile) {
            abschrift_.Ersetzen(codezeile, QByteArray::number(static_cast<qlonglong>(code)));
        }
        if (wertzeile.size() <= DxfHoechstZeile) {
            return true;
        }
        if (wert.size() <= DxfHoechstWert) {
            abschrift_.Ersetzen(wertzeile, wert);
        } else if (RealCode(code)) {
            const std::string zahl = wert.toByteArray().replace(',', '.').toStdString();
            abschrift_.Ersetzen(wertzeile,
                                QByteArray::number(std::strtod(zahl.c_str(), nullptr), 'g', 17));
        } else if (const QString was = Unentbehrlich(code); !was.isEmpty()) {
            ergebnis_.fehler = QStringLiteral("Die Zeichnung %1 ist in Zeile %2 nicht lesbar: %3 "
                                              "hat %4 Byte, höchstens %5 sind möglich.")
                                   .arg(datei_)
                                   .arg(i + 2)
                                   .arg(was)
                                   .arg(wert.size())
                                   .arg(DxfHoechstWert);
            return false;
        } else {
            abschrift_.Ersetzen(wertzeile, Gekuerzt(wert, DxfHoechstWert));
            ++ergebnis_.gekuerzt;
        }
        return true;
    }

    // What the value of the code names when an outline depends on it; empty when it can be cut.
    QString Unentbehrlich(long code) const
    {
        const bool zeichnungsteil = abschnitt_ == "ENTITIES" || abschnitt_ == "BLOCKS";
        if (!zeichnungsteil || entitaet_.isEmpty() || Beschriftung(entitaet_)) {
            return {};
        }
        const QString art = QString::fromLatin1(entitaet_.left(40));
        if (code == 8) {
            return QStringLiteral("der Ebenenname einer %1").arg(art);
        }
        if (code == 2 && (entitaet_ == "INSERT" || entitaet_ == "BLOCK")) {
            return QStringLiteral("der Blockname eines %1").arg(art);
        }
        return {};
    }

    // Where the walk is: section, entity, header variable; the entities not used, counted.
    void Merken(std::size_t i, long code, QByteArrayView wert)
    {
        if (code == 67 && abschnitt_ == "ENTITIES") {
            papier_ = Ganzzahl(wert).value_or(0) != 0;
        }
        if (code == 8 && abschnitt_ == "ENTITIES") {
            ebene_ = wert.first(std::min(wert.size(), DxfHoechstWert)).toByteArray();
        }
        const bool breite =
            (code == 43 && entitaet_ == "LWPOLYLINE")
            || ((code == 40 || code == 41) && (entitaet_ == "POLYLINE" || entitaet_ == "VERTEX"));
        if (breite && abschnitt_ == "ENTITIES" && !papier_) {
            const double b = std::abs(wert.toByteArray().replace(',', '.').toDouble());
            const QString ebene =
                DxfTextLesen(ebene_.toStdString(), {ergebnis_.version, ergebnis_.codepage});
            if (b > 0 && b > ergebnis_.strichbreiten.value(ebene)) {
                ergebnis_.strichbreiten[ebene] = b;
            }
        }
        if (code == 9 && abschnitt_ == "HEADER") {
            variable_ = wert.toByteArray();
        } else if (abschnitt_ == "HEADER" && variable_ == "$ACADVER" && code == 1) {
            ergebnis_.version = wert.toByteArray();
        } else if (abschnitt_ == "HEADER" && variable_ == "$DWGCODEPAGE" && code == 3) {
            ergebnis_.codepage = wert.toByteArray();
        }
        if (code == 0) {
            EntitaetZaehlen();
            entitaet_ = wert.first(std::min(wert.size(), DxfHoechstZeile)).toByteArray();
            papier_ = false;
            ebene_ = "0";
            if (wert == QByteArrayView("EOF")) {
                ende_ = true;
                NachDemEnde(i + 2);
            } else if (wert == QByteArrayView("ENDSEC")) {
                abschnitt_.clear();
            }
        }
        if (code == 2 && entitaet_ == "SECTION") {
            abschnitt_ = wert.first(std::min(wert.size(), DxfHoechstZeile)).toByteArray();
            entitaet_.clear();
        }
    }

    void EntitaetZaehlen()
    {
        if (abschnitt_ != "ENTITIES" || entitaet_.isEmpty() || Anhang(entitaet_)) {
            return;
        }
        if (papier_) {
            ++ergebnis_.papierbereich;
        } else if (DxfFremdOhneOrt(entitaet_)) {
            // Geometry the reading cannot place: listed with its layer, named or refused later.
            ergebnis_.fremd.push_back(
                {QString::fromLatin1(entitaet_.left(40)),
                 DxfTextLesen(ebene_.toStdString(), {ergebnis_.version, ergebnis_.codepage})});
        } else if (!Umrisselement(entitaet_)) {
            ++ergebnis_.uebergangen[QString::fromLatin1(entitaet_.left(40))];
        }
    }

    // What follows the EOF marker is not read; it is left out when a line of it is over-long.
    void NachDemEnde(std::size_t zeile)
    {
        const bool lang =
            std::any_of(zeilen_.begin() + static_cast<std::ptrdiff_t>(zeile), zeilen_.end(),
                        [](QByteArrayView z) { return z.size() > DxfHoechstZeile; });
        if (lang) {
            abschrift_.Abschneiden(zeilen_[zeile]);
        }
    }

    QString datei_;
    Abschrift abschrift_;
    std::vector<QByteArrayView> zeilen_;
    DxfVorpruefung ergebnis_;
    bool ersteGruppe_ = true;
    bool ende_ = false;
    bool papier_ = false;
    QByteArray abschnitt_; // name of the current SECTION
    QByteArray entitaet_;  // entity of the current group
    QByteArray variable_;  // header variable of the current group
    QByteArray ebene_;     // layer of the current entity
};

} // namespace

DxfVorpruefung DxfVorpruefen(QByteArrayView daten, const QString &name)
{
    const QString datei = QStringLiteral("„") + name + QStringLiteral("“");
    DxfVorpruefung ergebnis;
    if (daten.startsWith(QByteArrayView("AutoCAD Binary DXF"))) {
        ergebnis.fehler = datei
                          + QStringLiteral(" ist eine binäre DXF-Zeichnung; bitte als DXF im "
                                           "Textformat (ASCII) speichern.");
        return ergebnis;
    }
    if (daten.size() > DxfHoechstGroesse) {
        ergebnis.fehler = QStringLiteral("Die Zeichnung %1 ist größer als %2 MB.")
                              .arg(datei)
                              .arg(DxfHoechstGroesse / (1024 * 1024));
        return ergebnis;
    }
    // A byte-order mark, as some programs write before UTF-8 text, is not part of the drawing.
    const bool bom = daten.startsWith(QByteArrayView("\xEF\xBB\xBF"));
    if (bom) {
        daten = daten.sliced(3);
    }
    ergebnis = Pruefer(daten, name).Ergebnis();
    if (bom && ergebnis.fehler.isEmpty() && ergebnis.bereinigt.isEmpty()) {
        ergebnis.bereinigt = daten.toByteArray();
    }
    return ergebnis;
}
