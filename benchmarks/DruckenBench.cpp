// Speed of the print command: variant 2 (report and drawing) of a type "A" project into a PDF.
#include "Anzeige.h"
#include "Berechnen.h"
#include "Dialog.h"
#include "Drucken.h"
#include "Projektzustand.h"
#include "Vorgaben.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Answers the prompts with their defaults and prints into the PDF file.
class PdfDialog final : public Dialog {
  public:
    explicit PdfDialog(QString datei) : datei_(std::move(datei)) {}
    int meldungen = 0;
    void Meldung(const QString & /*text*/) override { ++meldungen; }
    std::optional<QString> Eingabe(const QString & /*frage*/, const QString &vorgabe) override
    {
        return vorgabe;
    }
    bool Frage(const QString & /*text*/) override { return false; }
    Speicherwahl Speicherfrage(const QString & /*text*/) override
    {
        return Speicherwahl::Abbrechen;
    }
    QString DateiOeffnen(const DateiAuswahl & /*wahl*/) override { return {}; }
    QString DateiSpeichern(const DateiAuswahl & /*wahl*/) override { return {}; }
    bool Druckerauswahl(Druckauftrag &auftrag) override
    {
        auftrag.drucker->setOutputFormat(QPrinter::PdfFormat);
        auftrag.drucker->setOutputFileName(datei_);
        return true;
    }

  private:
    QString datei_;
};

// A regular polygon of 199 corners entered as type "A" and calculated: 199 rows in the listing,
// 199 points in the drawing, and a load so that the stresses are printed.
Projektzustand Vieleck199(Dialog &dialog)
{
    Projektzustand p;
    Programmstart(p, QString());
    p.Typ = QStringLiteral("A");
    Vorgaben(p);
    p.nE = 199;
    p.beta[0] = 0;
    for (std::size_t k = 1; k <= 199; ++k) {
        p.r.at(k) = 0;
        p.alfa.at(k) = 360.0F / 199.0F;
        p.l.at(k) = 1.5F;
    }
    p.N = 10;
    p.My = 25;
    p.Mz = -5;
    Anzeige anzeige;
    BerechnenKnopf(p, dialog, anzeige);
    p.MitSpannungen = 1;
    p.Seitenzahl = 2;
    return p;
}

void DruckenVariante2(benchmark::State &state)
{
    QTemporaryDir ordner;
    PdfDialog dialog(ordner.filePath(QStringLiteral("bericht.pdf")));
    Projektzustand p = Vieleck199(dialog);
    state.counters["Punkte"] = p.n;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        Drucken(p, 2, dialog);
    }
    if (dialog.meldungen != 0) {
        state.SkipWithError("Meldung beim Drucken");
    }
}
BENCHMARK(DruckenVariante2)->Unit(benchmark::kMillisecond);

} // namespace
