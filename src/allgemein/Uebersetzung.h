// Qt's own texts in German: the program speaks German whatever the system's language.
#pragma once

class QCoreApplication;

// Installs Qt's German translations (qtbase_de.qm) for the buttons and messages of Qt's own
// dialogs and of the command-line parser. false when they are not installed; Qt then speaks
// English, everything of our own stays German.
bool DeutscheUebersetzungLaden(QCoreApplication &anwendung);
