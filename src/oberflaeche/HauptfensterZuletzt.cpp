// The main window's list of recent projects and the projects dropped on it.
#include "Hauptfenster.h"

#include "Dateiart.h"
#include "Dateibefehle.h"
#include "Dialog.h"
#include "Eingabefenster.h"
#include "Projektzustand.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

// A menu shows a long folder shortened in its middle, so the file's name stays in view.
constexpr qsizetype Hoechstlaenge = 70;

QString Menuetext(int nummer, const ZuletztEintrag &eintrag)
{
    QString name = eintrag.pfad;
    if (name.size() > Hoechstlaenge) {
        name = name.left(20) + QStringLiteral("…") + name.right(Hoechstlaenge - 21);
    }
    name.replace(u'&', QStringLiteral("&&"));
    QString text = u'&' + QString::number(nummer) + u' ' + name;
    if (eintrag.alt) {
        text += QStringLiteral(" (V<5.0)");
    }
    return text;
}

// A project file by its name: the type letter after ".VX", in either case.
bool IstProjektdatei(const QString &pfad)
{
    const QString endung = QFileInfo(pfad).suffix().toUpper();
    return endung == u"VXT" || endung == u"VXP" || endung == u"VXA";
}

bool IstZeichnung(const QString &pfad)
{
    return QFileInfo(pfad).suffix().compare(u"dxf", Qt::CaseInsensitive) == 0;
}

} // namespace

void Hauptfenster::zuletztEintraegeAufbauen(QMenu *datei)
{
    for (int i = 0; i < ZuletztBenutzt::Hoechstzahl; ++i) {
        QAction *aktion = datei->addAction(QString());
        aktion->setObjectName(QStringLiteral("mZuletzt") + QString::number(i + 1));
        connect(aktion, &QAction::triggered, this, [this, i] { zuletztOeffnen(i + 1); });
        zuletztAktionen_.at(static_cast<std::size_t>(i)) = aktion;
    }
    zuletztTrenner_ = datei->addSeparator();
    zuletztTrenner_->setObjectName(QStringLiteral("NOP3"));
    zuletztZeigen();
}

void Hauptfenster::zuletztZeigen()
{
    const QList<ZuletztEintrag> &eintraege = zuletzt_.eintraege();
    for (int i = 0; i < ZuletztBenutzt::Hoechstzahl; ++i) {
        QAction *aktion = zuletztAktionen_.at(static_cast<std::size_t>(i));
        const bool da = i < eintraege.size();
        aktion->setVisible(da);
        aktion->setText(da ? Menuetext(i + 1, eintraege.at(i)) : QString());
        aktion->setToolTip(da ? eintraege.at(i).pfad : QString());
    }
    zuletztTrenner_->setVisible(!eintraege.isEmpty());
}

void Hauptfenster::zuletztOeffnen(int nummer)
{
    vorBefehl();
    if (nummer < 1 || nummer > zuletzt_.eintraege().size()) {
        return;
    }
    const ZuletztEintrag eintrag = zuletzt_.eintraege().at(nummer - 1);
    // A file that is gone is told before the question: there is nothing to open.
    if (ArtDerDatei(QDir::fromNativeSeparators(eintrag.pfad)) == Dateiart::Fehlt) {
        zuletzt_.entfernen(eintrag.pfad);
        zuletztZeigen();
        dialog_.Meldung(QStringLiteral("Die Datei „%1“ gibt es nicht mehr. Sie wurde aus der "
                                       "Liste der zuletzt benutzten Dateien entfernt.")
                            .arg(eintrag.pfad));
        return;
    }
    if (!aenderungenKlaeren()) {
        return;
    }
    if (eintrag.alt) {
        altDateiOeffnen(QDir::fromNativeSeparators(eintrag.pfad));
    } else {
        dateiOeffnen(QDir::fromNativeSeparators(eintrag.pfad));
    }
}

void Hauptfenster::altDateiOeffnen(const QString &pfad)
{
    // As "Öffnen (V<5.0)" with the name chosen: a new project from the file once it was read
    // whole; else the project stays as it was.
    const bool ok = AltDateiOeffnen(p_, pfad, dialog_, *eingabe_);
    nachOeffnen();
    if (ok) {
        gelesen(true);
    }
}

void Hauptfenster::dateienAbgelegt(const QList<QUrl> &urls)
{
    const QString pfad = urls.size() == 1 ? urls.front().toLocalFile() : QString();
    if (urls.size() != 1) {
        dialog_.Meldung(QStringLiteral("Bitte nur eine Projektdatei ablegen; es wurde nichts "
                                       "geöffnet."));
        return;
    }
    const bool zeichnung = IstZeichnung(pfad);
    if (pfad.isEmpty() || !(IstProjektdatei(pfad) || zeichnung)
        || ArtDerDatei(pfad) != Dateiart::Datei) {
        const QString name =
            pfad.isEmpty() ? urls.front().toDisplayString() : QDir::toNativeSeparators(pfad);
        dialog_.Meldung(QStringLiteral("„%1“ ist weder eine Projektdatei (.VXT, .VXP, .VXA) noch "
                                       "eine DXF-Zeichnung (.dxf) und wurde nicht geöffnet.")
                            .arg(name));
        return;
    }
    if (!aenderungenKlaeren()) {
        return;
    }
    // A drawing is read as "DXF einlesen …" reads it, with its layer choice and messages.
    if (zeichnung) {
        dxfEinlesen(pfad);
    } else {
        dateiOeffnen(pfad);
    }
}
