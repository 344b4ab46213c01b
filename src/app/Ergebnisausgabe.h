// The results of one project file as the command line prints them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

struct Projektzustand;

// One JSON object on one line (UTF-8, ending in a line feed): datei, Typ, n, nE (type "A"), the
// results that the last calculation computed (Projektzustand::Ergebnisse) with 9 significant
// digits, so that each reads back as the same float, sig, y and z, and meldungen. Results the
// type does not compute or the calculation did not reach are left out. zusatz: further fields
// (name, JSON value) before meldungen.
QByteArray JsonZeile(const Projektzustand &p, const QString &datei, const QStringList &meldungen,
                     const std::vector<std::pair<const char *, QByteArray>> &zusatz = {});

// A text as a JSON string, UTF-8, with quotes, backslashes and control characters escaped.
QByteArray JsonText(const QString &text);

// The object of a file that could not be read: only datei and meldungen.
QByteArray JsonFehlerzeile(const QString &datei, const QStringList &meldungen);

// The file name, the rows of the results grid (symbol, unit, values in the user's locale) and the
// explanation text; zusatz (whole lines) stands between the rows and the explanation.
QString Textausgabe(const Projektzustand &p, const QString &datei, const QString &zusatz = {});
