// The main window's menu "Hilfe": the handbook and the about box.
#include "Hauptfenster.h"

#include "Dialog.h"
#include "HandbuchFenster.h"
#include "Programmordner.h"
#include "Projektzustand.h"
#include "UeberDialog.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

namespace {

// Shows, raises and activates the window, so a hidden one reappears and one covered by other
// windows comes to the front.
void Vorholen(QWidget *fenster)
{
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

} // namespace

HandbuchFenster *Hauptfenster::handbuch()
{
    // Null until the handbook command first creates the window; after that the same window is
    // returned.
    return handbuch_;
}

UeberDialog *Hauptfenster::ueber()
{
    return ueber_;
}

void Hauptfenster::hilfeAufbauen()
{
    QMenu *hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("mHilfe"));
    QAction *handbuch = hilfe->addAction(QStringLiteral("&Handbuch"));
    handbuch->setObjectName(QStringLiteral("mHandbuch"));
    handbuch->setShortcut(QKeySequence(Qt::Key_F1));
    // F1 works in every window of the program, the handbook's own included.
    handbuch->setShortcutContext(Qt::ApplicationShortcut);
    connect(handbuch, &QAction::triggered, this, &Hauptfenster::mHandbuch);
    hilfe->addSeparator();
    QAction *ueber = hilfe->addAction(QStringLiteral("Ü&ber Vilo …"));
    ueber->setObjectName(QStringLiteral("mUeber"));
    // With AboutRole, Qt may move this entry to the application menu on platforms that have one,
    // such as macOS.
    ueber->setMenuRole(QAction::AboutRole);
    connect(ueber, &QAction::triggered, this, &Hauptfenster::mUeber);
}

void Hauptfenster::mHandbuch()
{
    // The handbook window is created once and reused; a later F1 only brings it forward.
    if (handbuch_) {
        Vorholen(handbuch_);
        return;
    }
    const QString pfad = Handbuchpfad(p_.Programmverzeichnis);
    // An empty path means no handbook was found. The message gives the second location, cleaned
    // relative to the program folder: "/opt/vilo/bin" gives "/opt/vilo/share/doc/vilo/handbuch".
    if (pfad.isEmpty()) {
        dialog_.Meldung(
            QStringLiteral("Das Handbuch wurde nicht gefunden: es gehört in den Ordner „handbuch“ "
                           "neben dem Programm oder nach „%1“.")
                .arg(QDir::toNativeSeparators(QDir::cleanPath(
                    p_.Programmverzeichnis + QStringLiteral("/../share/doc/vilo/handbuch")))));
        return;
    }
    handbuch_ = new HandbuchFenster(pfad, this);
    Vorholen(handbuch_);
}

void Hauptfenster::mUeber()
{
    // The about dialog is created on its first request and kept for later ones.
    if (!ueber_) {
        ueber_ = new UeberDialog(this);
    }
    Vorholen(ueber_);
}
