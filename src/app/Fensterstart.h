// Starting the windows: display check, application, German dialogs, the main window.
#pragma once

#include <QString>

// Runs the program's windows until they end; with a file name, that project is opened first.
// Without a usable display a German line on standard error and exit status 1.
int FensterStarten(int &argc, char **argv, const QString &datei);
