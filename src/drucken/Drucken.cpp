// The print command: first page, appendix label, printer choice, and the numbered pages.
#include "Drucken.h"

#include "Aufzeichnung.h"
#include "Bericht.h"
#include "Dateiart.h"
#include "ErweiterteSeite.h"
#include "MalerFlaeche.h"
#include "PdfVorschlag.h"
#include "Runden.h"
#include "Seitenkopf.h"
#include "SichereAusgabe.h"
#include "TragfaehigkeitSeite.h"
#include "ZahlLesen.h"
#include "Zeichnen.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <exception>
#include <limits>
#include <memory>

namespace {

const QString Fehlertext = QStringLiteral("Die Ausgabe konnte nicht gedruckt werden. ");

bool Passt16(int wert)
{
    return wert >= std::numeric_limits<qint16>::min() && wert <= std::numeric_limits<qint16>::max();
}

// The first page as the user typed it: the number at the start of the reply, rounded half to
// even. nullopt when it does not fit a page number.
std::optional<qint16> Seitennummer(const QString &antwort)
{
    const double wert = RundenGerade(ZahlLesen(antwort));
    if (!(wert >= std::numeric_limits<qint16>::min()
          && wert <= std::numeric_limits<qint16>::max())) {
        return std::nullopt;
    }
    return static_cast<qint16>(wert);
}

// Counts Seite on to the next page.
void NaechsteSeite(Projektzustand &p)
{
    if (!Passt16(p.Seite + 1)) {
        throw Grafikfehler("Überlauf: die Seitenzahl liegt außerhalb von -32768 bis 32767.");
    }
    p.Seite = static_cast<qint16>(p.Seite + 1);
}

// One page: the header, then the body, finished as a document of its own. A body too long for
// one sheet runs on to further sheets, each with the header and the next number.
template <typename Inhalt> void Seite(Projektzustand &p, Zeichenflaeche &flaeche, Inhalt inhalt)
{
    Seitenkopf(p, flaeche);
    flaeche.Fortsetzung([&p, &flaeche] {
        NaechsteSeite(p);
        flaeche.DrawStyle(0); // the header's rule is solid whatever the body was drawing
        Seitenkopf(p, flaeche);
    });
    try {
        inhalt();
    } catch (...) {
        flaeche.Fortsetzung({});
        throw;
    }
    flaeche.Fortsetzung({});
    flaeche.EndDoc();
}

// The PDF output that the printer dialog chose, written through a file that checks every write:
// the printer's own PDF output ignores a full disk and writes straight over the earlier file.
std::unique_ptr<QPdfWriter> PdfSchreiber(const QPrinter &drucker, SichereAusgabe &datei)
{
    const QString fehler = datei.Beginnen();
    if (!fehler.isEmpty()) {
        throw Grafikfehler((fehler + QLatin1Char('.')).toStdString());
    }
    auto pdf = std::make_unique<QPdfWriter>(&datei);
    pdf->setResolution(drucker.resolution());
    QPageLayout seite = drucker.pageLayout();
    seite.setMinimumMargins(QMarginsF());
    seite.setMargins(QMarginsF()); // the whole sheet, as setFullPage gives the printer
    pdf->setPageLayout(seite);
    pdf->setPdfVersion(drucker.pdfVersion());
    pdf->setTitle(drucker.docName());
    pdf->setCreator(drucker.creator());
    return pdf;
}

// The sheets that the report runs on to beyond its first, counted on a whole A4 sheet as the PDF
// prints it (on paper with margins it may be one more): for the printer dialog's page range.
int Fortsetzungsblaetter(const Projektzustand &p, int Variante)
{
    if (Variante != 1 && Variante != 2) {
        return 0;
    }
    Projektzustand probe = p; // the print's own state stays untouched
    probe.Seite = probe.Anfangsseite;
    Aufzeichnung papier(Aufzeichnung::A4BreiteTwips, Aufzeichnung::A4HoeheTwips,
                        Aufzeichnung::Art::Papier);
    papier.ScaleMode(Zeichenflaeche::Einheit::Millimeter);
    papier.FontName(QStringLiteral("arial"));
    papier.Fortsetzung([&probe, &papier] { Seitenkopf(probe, papier); });
    Seitenkopf(probe, papier);
    Bericht(probe, papier);
    return papier.seite() - 1;
}

// The variant's pages, then the added ones, each numbered on from Anfangsseite.
void SeitenDrucken(Projektzustand &p, int Variante, Zeichenflaeche &flaeche, Dialog &dialog,
                   const ErweiterteWerte *erweitert, const Schnittgroessen *lasten,
                   const Tragfaehigkeitsbericht *tragfaehigkeit)
{
    const auto zeichnung = [&] { Zeichnen(p, flaeche, dialog); };
    if (Variante == 1 || Variante == 2) {
        p.Seite = p.Anfangsseite;
        Seite(p, flaeche, [&] { Bericht(p, flaeche); });
    }
    if (Variante == 2) {
        NaechsteSeite(p);
        Seite(p, flaeche, zeichnung);
    }
    if (Variante == 3) {
        p.Seite = p.Anfangsseite;
        Seite(p, flaeche, zeichnung);
    }
    // The added pages: the first of variant 4 is the first page, each other numbered on.
    bool amAnfang = Variante == 4;
    const auto anhaengen = [&](auto inhalt) {
        if (amAnfang) {
            p.Seite = p.Anfangsseite;
            amAnfang = false;
        } else {
            NaechsteSeite(p);
        }
        Seite(p, flaeche, inhalt);
    };
    if (erweitert != nullptr) {
        // Without loads of its own the page shows the stresses of the project's N, My and Mz.
        Schnittgroessen projektlasten;
        projektlasten.N = p.N;
        projektlasten.My = p.My;
        projektlasten.Mz = p.Mz;
        anhaengen([&] {
            ErweiterteSeite(p, *erweitert, lasten != nullptr ? *lasten : projektlasten, flaeche);
        });
    }
    if (tragfaehigkeit != nullptr) {
        anhaengen([&] { TragfaehigkeitSeite(*tragfaehigkeit, flaeche); });
    }
}

} // namespace

qint16 Seitenanzahl(int Variante, bool erweitert, bool tragfaehigkeit)
{
    const int eigene = Variante == 2 ? 2 : (Variante == 4 ? 0 : 1);
    return static_cast<qint16>(eigene + (erweitert ? 1 : 0) + (tragfaehigkeit ? 1 : 0));
}

void AllesDrucken(Projektzustand &p, Dialog &dialog, const ErweiterteWerte &erweitert,
                  const Schnittgroessen &lasten, const Tragfaehigkeitsbericht &tragfaehigkeit,
                  Zeichenflaeche *ziel)
{
    p.Seitenzahl = Seitenanzahl(2, true, true);
    Drucken(p, 2, dialog, ziel, &erweitert, &lasten, &tragfaehigkeit);
}

void Drucken(Projektzustand &p, int Variante, Dialog &dialog, Zeichenflaeche *ziel,
             const ErweiterteWerte *erweitert, const Schnittgroessen *lasten,
             const Tragfaehigkeitsbericht *tragfaehigkeit)
{
    // "Abbrechen" in either prompt cancels the whole command: no printer dialog, no page, and
    // the first page and appendix label stay as they were.
    const std::optional<QString> erste =
        dialog.Eingabe(QStringLiteral("Anfangsseite"), QStringLiteral("1"));
    if (!erste) {
        return;
    }
    const std::optional<qint16> anfang = Seitennummer(*erste);
    if (!anfang) {
        dialog.Meldung(Fehlertext
                       + QStringLiteral("Die Anfangsseite muss zwischen -32768 und 32767 liegen."));
        return;
    }
    const std::optional<QString> anhang =
        dialog.Eingabe(QStringLiteral("Anhangbezeichnung"), QStringLiteral("A"));
    if (!anhang) {
        return;
    }
    p.Anfangsseite = *anfang;
    p.Anhangbezeichnung = *anhang;

    const int letzte = p.Anfangsseite + p.Seitenzahl - 1 + Fortsetzungsblaetter(p, Variante);
    if (!Passt16(letzte)) {
        p.Ausgabeziel = 0;
        dialog.Meldung(Fehlertext + QStringLiteral("Überlauf: die Seitenzahl ")
                       + QString::number(letzte)
                       + QStringLiteral(" liegt außerhalb von -32768 bis 32767."));
        return;
    }

    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Portrait);
    Druckauftrag auftrag;
    auftrag.titel = QStringLiteral("Druckerauswahl");
    auftrag.kopien = 1;
    auftrag.minSeite = p.Anfangsseite;
    auftrag.maxSeite = letzte;
    auftrag.vonSeite = p.Anfangsseite;
    auftrag.bisSeite = letzte;
    auftrag.seitenbereich = true;
    auftrag.drucker = &drucker;
    auftrag.pdfVorschlag = PdfVorschlag(p);
    if (!dialog.Druckerauswahl(auftrag)) {
        return;
    }
    p.Ausgabeziel = 1;
    const bool pdfDatei =
        drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty();
    if (drucker.outputFormat() == QPrinter::PdfFormat) {
        // A file has no edge that cannot be printed: the millimetres count from the sheet's edge,
        // as on paper they count from the printable area.
        drucker.setFullPage(true);
    }
    if (ziel == nullptr && pdfDatei && DieselbeDatei(drucker.outputFileName(), p.Datei)) {
        p.Ausgabeziel = 0;
        dialog.Meldung(Fehlertext
                       + QStringLiteral("Die PDF-Datei darf nicht die Projektdatei sein."));
        return;
    }

    try {
        // Declared in this order so that the surface ends before the writer and the writer
        // before its file.
        std::unique_ptr<SichereAusgabe> datei;
        std::unique_ptr<QPdfWriter> pdf;
        std::unique_ptr<MalerFlaeche> papier;
        if (ziel == nullptr && pdfDatei) {
            datei = std::make_unique<SichereAusgabe>(drucker.outputFileName());
            pdf = PdfSchreiber(drucker, *datei);
            papier = std::make_unique<MalerFlaeche>(*pdf, MalerFlaeche::Seitenfolge::EineDatei);
        } else if (ziel == nullptr) {
            // A PDF without a name takes all pages in order; a printer gets each page as its own
            // job.
            papier = std::make_unique<MalerFlaeche>(
                drucker, drucker.outputFormat() == QPrinter::PdfFormat
                             ? MalerFlaeche::Seitenfolge::EineDatei
                             : MalerFlaeche::Seitenfolge::JedeSeiteEinDokument);
        }
        Zeichenflaeche *flaeche = ziel != nullptr ? ziel : papier.get();
        p.Ausgabe = flaeche;
        flaeche->ScaleMode(Zeichenflaeche::Einheit::Millimeter);
        flaeche->FontName(QStringLiteral("arial"));
        SeitenDrucken(p, Variante, *flaeche, dialog, erweitert, lasten, tragfaehigkeit);
        if (papier) {
            papier->Abschliessen(); // a file that cannot be finished is a failure too
        }
        if (datei) {
            // Only now does the finished file replace an earlier one of its name.
            const QString fehler = datei->Abschliessen();
            if (!fehler.isEmpty()) {
                throw Grafikfehler((fehler + QLatin1Char('.')).toStdString());
            }
        }
        p.Ausgabe = nullptr;
    } catch (const std::exception &fehler) {
        p.Ausgabe = nullptr;
        p.Ausgabeziel = 0;
        dialog.Meldung(Fehlertext + QString::fromUtf8(fehler.what()));
    }
}
