// Every line of a file, as the program's own reader finds them.
#pragma once

#include "platform/TextFile.h"

#include <QString>
#include <QStringList>

QStringList LinesOf(const platform::LineFile& file);
QStringList FileLines(const QString& path);
