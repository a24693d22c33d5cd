#include "FileLines.h"

QStringList LinesOf(const platform::LineFile& file) {
    QStringList lines;
    for (qsizetype i = 0; i < file.count(); ++i) lines.append(file.line(i));
    return lines;
}

QStringList FileLines(const QString& path) { return LinesOf(platform::LineFile::Read(path)); }
