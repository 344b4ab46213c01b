// Writing a file so that a failure never destroys the earlier file of that name.
#pragma once

#include <QByteArray>
#include <QString>

// Writes daten to a temporary file in the target's folder and puts it in the target's place only
// when every byte was written and flushed; on any failure the temporary file is removed and the
// earlier file stays byte for byte. Returns an empty text on success, else a German description
// of the failure for "<description> aufgetreten!".
QString SicherSpeichern(const QString &pfad, const QByteArray &daten);
