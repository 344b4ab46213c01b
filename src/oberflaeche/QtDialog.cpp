// The dialog service of the windows: Qt's modal message box, prompt, file and printer dialogs.
#include "QtDialog.h"

#include "Ordnergedaechtnis.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

const QString Titel = QStringLiteral("Querschnittswerte");

// A file pattern that matches regardless of case: every letter as a class of both cases.
QString BeideSchreibweisen(const QString &muster)
{
    if (muster == u"*.*") {
        return QStringLiteral("*");
    }
    QString weit;
    for (const QChar zeichen : muster) {
        if (zeichen.isLetter() && zeichen.toLower() != zeichen.toUpper()) {
            weit += u'[' + QString(zeichen.toUpper()) + zeichen.toLower() + u']';
        } else {
            weit += zeichen;
        }
    }
    return weit;
}

// Qt proposes "print.pdf" in the home or working folder; the project's own name in its folder
// (or, without a file, in the last PDF folder) is what the user wants. A name the printer already
// has stays.
void PdfVorschlagen(QPrintDialog &auswahl, const QPrinter &drucker, const QString &vorschlag)
{
    if (vorschlag.isEmpty() || !drucker.outputFileName().isEmpty()) {
        return;
    }
    QString pfad = vorschlag;
    if (QFileInfo(vorschlag).isRelative()) {
        pfad =
            QDir(Ordnergedaechtnis::Ordner(Ordnerart::Pdf, QDir::homePath())).filePath(vorschlag);
    }
    // The print dialog's own field for the file name.
    if (auto *name = auswahl.findChild<QLineEdit *>(QStringLiteral("filename"))) {
        name->setText(QDir::toNativeSeparators(pfad));
    }
}

} // namespace

QStringList Namensfilter(const DateiAuswahl &wahl)
{
    // Qt reads the patterns from the last parenthesis and, with the details hidden, shows only
    // what stands before it: the description as written, even when it names its own pattern.
    QStringList filter;
    for (const auto &[beschreibung, muster] : wahl.filter) {
        QStringList weit;
        for (const QString &einzeln : muster.split(u';', Qt::SkipEmptyParts)) {
            weit << BeideSchreibweisen(einzeln.trimmed());
        }
        filter << beschreibung + QStringLiteral(" (") + weit.join(u' ') + u')';
    }
    return filter;
}

QtDialog::QtDialog(QWidget *eltern) : eltern_(eltern) {}

void QtDialog::Meldung(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, Titel, text, QMessageBox::Ok, eltern_);
    box.exec();
}

std::optional<QString> QtDialog::Eingabe(const QString &frage, const QString &vorgabe)
{
    QInputDialog eingabe(eltern_);
    eingabe.setWindowTitle(Titel);
    eingabe.setInputMode(QInputDialog::TextInput);
    eingabe.setLabelText(frage);
    eingabe.setTextValue(vorgabe);
    if (eingabe.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return eingabe.textValue();
}

bool QtDialog::Frage(const QString &text)
{
    QMessageBox box(QMessageBox::Question, Titel, text, QMessageBox::Yes | QMessageBox::No,
                    eltern_);
    box.setDefaultButton(QMessageBox::No);
    // Our own words, so the buttons are German also where Qt's translations are not installed.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    return box.exec() == QMessageBox::Yes;
}

Speicherwahl QtDialog::Speicherfrage(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, Titel, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, eltern_);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.button(QMessageBox::Save)->setText(QStringLiteral("&Speichern"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("&Verwerfen"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Abbrechen"));
    box.exec();
    const QAbstractButton *geklickt = box.clickedButton();
    if (geklickt == box.button(QMessageBox::Save)) {
        return Speicherwahl::Speichern;
    }
    if (geklickt == box.button(QMessageBox::Discard)) {
        return Speicherwahl::Verwerfen;
    }
    return Speicherwahl::Abbrechen;
}

QString QtDialog::DateiOeffnen(const DateiAuswahl &wahl)
{
    return datei(wahl, false);
}

QString QtDialog::DateiSpeichern(const DateiAuswahl &wahl)
{
    return datei(wahl, true);
}

QString QtDialog::datei(const DateiAuswahl &wahl, bool speichern)
{
    QFileDialog dateiwahl(eltern_);
    if (!wahl.titel.isEmpty()) {
        dateiwahl.setWindowTitle(wahl.titel);
    }
    // Options first: the filters are read with them.
    dateiwahl.setOption(QFileDialog::DontUseNativeDialog);
    dateiwahl.setOption(QFileDialog::HideNameFilterDetails);
    dateiwahl.setOption(QFileDialog::DontConfirmOverwrite, !wahl.ueberschreibenFragen);
    dateiwahl.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dateiwahl.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A dialog without a folder of its own (saving) starts where an open would.
    const QString start = Ordnergedaechtnis::Ordner(
        wahl.art, wahl.startverzeichnis.isEmpty() ? Ordnergedaechtnis::Dokumentenordner()
                                                  : wahl.startverzeichnis);
    if (!start.isEmpty()) {
        dateiwahl.setDirectory(start);
    }
    const QStringList filter = Namensfilter(wahl);
    if (!filter.isEmpty()) {
        dateiwahl.setNameFilters(filter);
        if (wahl.vorgewaehlt >= 0 && wahl.vorgewaehlt < filter.size()) {
            dateiwahl.selectNameFilter(filter.at(wahl.vorgewaehlt));
        }
    }
    if (dateiwahl.exec() != QDialog::Accepted) {
        return {};
    }
    QString gewaehlt = dateiwahl.selectedFiles().value(0);
    Ordnergedaechtnis::Merken(wahl.art, gewaehlt);
    return gewaehlt;
}

bool QtDialog::Druckerauswahl(Druckauftrag &auftrag)
{
    if (auftrag.drucker == nullptr) {
        return false;
    }
    QPrinter &drucker = *auftrag.drucker;
    drucker.setCopyCount(auftrag.kopien);
    QPrintDialog auswahl(&drucker, eltern_);
    auswahl.setWindowTitle(auftrag.titel);
    auswahl.setOption(QAbstractPrintDialog::PrintToFile);
    auswahl.setOption(QAbstractPrintDialog::PrintPageRange);
    auswahl.setMinMax(auftrag.minSeite, auftrag.maxSeite);
    auswahl.setFromTo(auftrag.vonSeite, auftrag.bisSeite);
    auswahl.setPrintRange(auftrag.seitenbereich ? QAbstractPrintDialog::PageRange
                                                : QAbstractPrintDialog::AllPages);
    PdfVorschlagen(auswahl, drucker, auftrag.pdfVorschlag);
    const bool gewaehlt = auswahl.exec() == QDialog::Accepted;
    if (gewaehlt && drucker.outputFormat() == QPrinter::PdfFormat) {
        Ordnergedaechtnis::Merken(Ordnerart::Pdf, drucker.outputFileName());
    }
    if (gewaehlt) {
        auftrag.seitenbereich = auswahl.printRange() == QAbstractPrintDialog::PageRange;
        if (auftrag.seitenbereich) {
            auftrag.vonSeite = auswahl.fromPage();
            auftrag.bisSeite = auswahl.toPage();
        }
        auftrag.kopien = drucker.copyCount();
    }
    // The program numbers and selects its pages itself; a range left on the printer would make
    // the print system drop pages of documents that are each one page long.
    drucker.setPrintRange(QPrinter::AllPages);
    drucker.setFromTo(0, 0);
    return gewaehlt;
}
