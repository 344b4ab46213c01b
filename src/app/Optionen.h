// How every sub-command reads its command line: one QCommandLineParser per sub-command, Qt's own
// messages in German, our own usage text.
#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The application object a sub-command needs for the program folder, the locale and Qt's
// messages: a new QCoreApplication with Qt's German translations installed when none runs yet,
// else nullptr.
std::unique_ptr<QCoreApplication> Anwendung();

// Reads the arguments that follow the sub-command's name with the parser, to which the caller
// has added the sub-command's options; -h and --help are added here. Options may stand before or
// after the file names; "--" ends them. Needs a running application (Anwendung).
// Returns nullopt when the sub-command goes on; else its exit status: 0 when the usage was asked
// for and the command's part of it has been shown, 2 after wrong usage (one line on standard
// error, FalscherAufruf).
std::optional<int> OptionenLesen(QCommandLineParser &parser, const QString &befehl,
                                 const QStringList &argumente);

// Wrong usage: the line "vilo BEFEHL: FEHLER" and the line naming the help on standard error; 2.
int FalscherAufruf(const QString &befehl, const QString &fehler);

// An option's value as a real: a point or a comma as decimal separator, nothing else around it.
// nullopt for anything that is not a finite number.
std::optional<float> Optionszahl(const QString &wert);

// The same for a value that needs double precision (a yield strength such as 0.275 kN/mm²).
std::optional<double> OptionszahlGenau(const QString &wert);

// --plastisch, --fy FY and --stahl NAME: the yield strength of the plastic resistance, shared by
// vilo berechnen, vilo drucken and vilo interaktion.
struct PlastischeOptionen {
    bool plastisch = false;   // the plastic values are asked for (--plastisch, or always)
    std::optional<double> fy; // --fy, greater than 0 and finite
    QString stahl;            // --stahl, a known grade, converted into each project's units
    QString fehler;           // wrong usage (exit status 2), German
    QString meldung;          // a bad fy or an unknown grade (exit status 1), German
};

// Adds --fy and --stahl, and --plastisch when schalter, to the parser.
void PlastischeOptionenHinzufuegen(QCommandLineParser &parser, bool schalter);

// Reads the options after the parser has read the arguments. immer: the command always needs fy
// (vilo interaktion) and has no --plastisch. Exactly one of --fy and --stahl is needed when the
// plastic values are asked for, and neither stands without --plastisch.
PlastischeOptionen PlastischeOptionenLesen(const QCommandLineParser &parser, bool immer);

struct Festigkeit;
// The yield strength in a project's units: --fy as given, or the grade of --stahl converted
// (refused with a German message for units it cannot be converted into).
Festigkeit FestigkeitDerOptionen(const PlastischeOptionen &o, const QString &einheitLaenge,
                                 const QString &einheitKraft);
