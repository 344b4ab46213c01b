// Texts of a drawing as dxflib hands them over: bytes in UTF-8 (from AutoCAD 2007 on) or in the
// drawing's code page, with \U+XXXX escapes for characters outside it.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>

struct DxfKodierung {
    QByteArray version;  // $ACADVER, e.g. "AC1015"; empty when the drawing names none
    QByteArray codepage; // $DWGCODEPAGE, e.g. "ANSI_1252"; empty means ANSI_1252
};

// The text of the bytes. Files of version AC1021 and later are UTF-8; older ones are read as
// UTF-8 when the bytes are valid UTF-8 (as many programs write them), else in their code page.
// \U+XXXX escapes become their characters in either case.
QString DxfTextLesen(const std::string &bytes, const DxfKodierung &kodierung);
