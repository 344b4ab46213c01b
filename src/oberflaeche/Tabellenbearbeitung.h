// Editing the input table as a whole: inserting and deleting rows, pasting and copying blocks.
#pragma once

#include <QString>
#include <vector>

class Dialog;
class QLocale;
struct Projektzustand;

// Each command either changes the project and returns true, or shows its message through the
// dialog and leaves the project exactly as it was. Rows are 1-based; the count is n (types "T"
// and "P") or nE (type "A"), held to the limits the count field holds it to, with its messages.

// An empty row at zeile (1 to count + 1); it and the rows after it move down.
bool ZeileEinfuegen(Projektzustand &p, int zeile, Dialog &dialog);
// Deletes row zeile (1 to count); the rows after it move up.
bool ZeileLoeschen(Projektzustand &p, int zeile, Dialog &dialog);

// Writes a pasted block from row abZeile on. Lines are split into fields by tabs, semicolons or
// runs of blanks; blank lines are skipped. Each field must be one number with a decimal comma or
// point (no thousands separators) within the column's typing limits; the fields of a line fill
// the type's columns from the first. The count grows to the last row written. A block from row 1
// that ends before the table does asks whether the count becomes the block's ("Ja": the rows
// after it are emptied).
bool BlockEinfuegen(Projektzustand &p, const QString &text, int abZeile, Dialog &dialog);

// The given rows (all rows when empty) as tab-separated lines ending in a line feed, one column
// per quantity of the type, with ort's decimal separator and the shortest digits that read back
// as the same single-precision number ("1,9", not "1,89999998").
QString ZeilenText(const Projektzustand &p, const std::vector<int> &zeilen, const QLocale &ort);
