// Reading a text file into lines, as the line of the day needs it.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace platform {

// Windows-1251 to Unicode; the one byte the code page leaves undefined (0x98)
// becomes U+FFFD.
QString DecodeWindows1251(QByteArrayView bytes);

// Splits text into lines: CR, LF and CR LF each end a line (LF CR is two
// ends); a line end at the very end adds no empty line; a last line without
// one still counts; a NUL ends the text.
QStringList SplitLines(const QString& text);

// Reads the whole file once, read-only, as Windows-1251 text and splits it.
// Throws AppError naming the file when it cannot be opened or read.
QStringList ReadTextFileLines(const QString& path);

} // namespace platform
