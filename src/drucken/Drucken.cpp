// The print command: first page, appendix label, printer choice, and the numbered pages.
#include "Drucken.h"

#include "Bericht.h"
#include "MalerFlaeche.h"
#include "Runden.h"
#include "Seitenkopf.h"
#include "ZahlLesen.h"
#include "Zeichnen.h"

#include <QPageLayout>
#include <QPageSize>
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

// One page: the header, then the body, finished as a document of its own.
template <typename Inhalt> void Seite(Projektzustand &p, Zeichenflaeche &flaeche, Inhalt inhalt)
{
    Seitenkopf(p, flaeche);
    inhalt();
    flaeche.EndDoc();
}

} // namespace

void Drucken(Projektzustand &p, int Variante, Dialog &dialog, Zeichenflaeche *ziel)
{
    const std::optional<QString> erste =
        dialog.Eingabe(QStringLiteral("Anfangsseite"), QStringLiteral("1"));
    const std::optional<qint16> anfang = Seitennummer(erste.value_or(QString()));
    if (!anfang) {
        dialog.Meldung(Fehlertext
                       + QStringLiteral("Die Anfangsseite muss zwischen -32768 und 32767 liegen."));
        return;
    }
    p.Anfangsseite = *anfang;
    p.Anhangbezeichnung = dialog.Eingabe(QStringLiteral("Anhangbezeichnung"), QStringLiteral("A"))
                              .value_or(QString());

    const int letzte = p.Anfangsseite + p.Seitenzahl - 1;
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
    if (!dialog.Druckerauswahl(auftrag)) {
        return;
    }
    p.Ausgabeziel = 1;
    if (drucker.outputFormat() == QPrinter::PdfFormat) {
        // A file has no edge that cannot be printed: the millimetres count from the sheet's edge,
        // as on paper they count from the printable area.
        drucker.setFullPage(true);
    }

    try {
        std::unique_ptr<MalerFlaeche> papier;
        if (ziel == nullptr) {
            // A PDF file takes all pages in order; a printer gets each page as its own job.
            papier = std::make_unique<MalerFlaeche>(
                drucker, drucker.outputFormat() == QPrinter::PdfFormat
                             ? MalerFlaeche::Seitenfolge::EineDatei
                             : MalerFlaeche::Seitenfolge::JedeSeiteEinDokument);
        }
        Zeichenflaeche *flaeche = ziel != nullptr ? ziel : papier.get();
        p.Ausgabe = flaeche;
        flaeche->ScaleMode(Zeichenflaeche::Einheit::Millimeter);
        flaeche->FontName(QStringLiteral("arial"));
        const auto zeichnung = [&] { Zeichnen(p, *flaeche, dialog); };
        if (Variante < 3) {
            p.Seite = p.Anfangsseite;
            Seite(p, *flaeche, [&] { Bericht(p, *flaeche); });
        }
        if (Variante == 2) {
            if (!Passt16(p.Seite + 1)) {
                throw Grafikfehler(
                    "Überlauf: die Seitenzahl liegt außerhalb von -32768 bis 32767.");
            }
            p.Seite = static_cast<qint16>(p.Seite + 1);
            Seite(p, *flaeche, zeichnung);
        }
        if (Variante == 3) {
            p.Seite = p.Anfangsseite;
            Seite(p, *flaeche, zeichnung);
        }
        if (papier) {
            papier->Abschliessen(); // a file that cannot be finished is a failure too
        }
        p.Ausgabe = nullptr;
    } catch (const std::exception &fehler) {
        p.Ausgabe = nullptr;
        p.Ausgabeziel = 0;
        dialog.Meldung(Fehlertext + QString::fromUtf8(fehler.what()));
    }
}
