// The entry point of the iCalendar module (tarvel-ics), which the program
// loads at the first export. The module defines it; IcsExport.cpp looks it up
// by this name and calls it through this signature.
#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// Told the years done out of the total; false cancels the export.
using TarvelIcsProgress = bool (*)(int done, int total, void* context);

// WriteIcs, across the module's edge: `stamp` is the program's clock at the
// export; `progress` may be null.
extern "C" Q_DECL_EXPORT bool TarvelWriteIcs(const QString& path, int fromYear, int toYear, const QDateTime& stamp,
                                             QString* error, TarvelIcsProgress progress, void* context);

inline constexpr char IcsModuleName[] = "tarvel-ics";
inline constexpr char IcsEntryName[] = "TarvelWriteIcs";
