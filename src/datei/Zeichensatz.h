// Windows-1252, the character set of project files on every platform.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// One byte per character. The five bytes that Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) are read as the control characters of the same number, so that every file reads
// and writes back byte for byte.
QString AusWindows1252(QByteArrayView bytes);

// nullopt when the text holds a character that Windows-1252 cannot hold.
std::optional<QByteArray> NachWindows1252(const QString &text);

// The first character of the text that Windows-1252 cannot hold (a whole surrogate pair where it
// stands for one character); empty when the text can be written.
QString NichtDarstellbar(const QString &text);
