// The length units of DXF drawings: which unit a drawing's numbers are in, its name in messages,
// the factor to the project's unit and the note that says what was assumed or converted.
#pragma once

#include "DxfZeichnung.h"

#include <QString>
#include <QStringList>
#include <optional>

// The factor from the drawing's $INSUNITS (codes 1 to 24) to mm; nullopt for none or an unknown
// code.
std::optional<double> DxfEinheitInMillimeter(int insunits);

// The $INSUNITS code of mm, cm, m or Zoll (in); 0 for any other text.
int DxfEinheitencode(const QString &einheit);

// Whether the drawing names its unit ($INSUNITS, or $MEASUREMENT where that is 0).
bool DxfNenntEinheit(const DxfZeichnung &zeichnung);

// The unit ($INSUNITS code) the drawing's numbers are in: $INSUNITS, else $MEASUREMENT, else
// annahme.
int DxfZeichnungseinheit(const DxfZeichnung &zeichnung, int annahme);

// The unit of the drawing's numbers in messages: its symbol, or the project's unit projekt.
QString DxfEinheitenname(int insunits, const QString &projekt);

// The factor from the drawing's unit to the project's (mm, cm or m); 1 when it cannot be
// converted.
double DxfUmrechnungsfaktor(int insunits, const QString &einheit);

// The note on the drawing's unit insunits: converted into einheit, assumed (annahmeGewaehlt when
// the user chose it), or not convertible.
void DxfEinheitshinweis(const DxfZeichnung &zeichnung, int insunits, bool annahmeGewaehlt,
                        const QString &einheit, QStringList &hinweise);
