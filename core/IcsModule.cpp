// The iCalendar export, built as a module of its own: libical is loaded with
// it at the first export, not at every start of the program.
#include "IcsModule.h"

#include "IcsWriter.h"

extern "C" bool TarvelWriteIcs(const QString& path, int fromYear, int toYear, const QDateTime& stamp,
                               QString* error, TarvelIcsProgress progress, void* context) {
    if (!progress) return WriteIcsCalendar(path, fromYear, toYear, stamp, error);
    return WriteIcsCalendar(path, fromYear, toYear, stamp, error,
                            [progress, context](int done, int total) { return progress(done, total, context); });
}
