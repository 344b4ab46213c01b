// A window, grid or panel that the main window's one "Kopieren" action can copy from.
#pragma once

#include <QString>

// The main window's "Kopieren" looks for the first widget, from the one with the keyboard focus
// up through its parents, that is a Kopierquelle, and puts its text on the clipboard. An entry
// field with the focus copies its own selected text instead.
class Kopierquelle {
  public:
    Kopierquelle() = default;
    Kopierquelle(const Kopierquelle &) = delete;
    Kopierquelle &operator=(const Kopierquelle &) = delete;
    virtual ~Kopierquelle() = default;

    // Tab-separated lines, ready for a spreadsheet; empty when there is nothing to copy.
    virtual QString kopierText() const = 0;
};
