// The application's title, shown in the caption of its error boxes.
#pragma once

#include <QString>

namespace platform {

void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

} // namespace platform
