#include "IcsExport.h"

#include "IcsModule.h"

#include "platform/Clock.h"
#include "platform/Module.h"

namespace {

bool ProgressThrough(int done, int total, void* context) {
    return (*static_cast<const std::function<bool(int, int)>*>(context))(done, total);
}

} // namespace

bool WriteIcs(const QString& path, int fromYear, int toYear, QString* error,
              const std::function<bool(int done, int total)>& progress) {
    // Loaded once; a module that failed to load is not tried again, and each
    // export says so.
    static QString loadError;
    static const auto write = reinterpret_cast<decltype(&TarvelWriteIcs)>(
        platform::ModuleEntry(IcsModuleName, IcsEntryName, &loadError));
    if (!write) {
        if (error)
            *error = QStringLiteral("Не удалось загрузить модуль экспорта в iCalendar: %1. Файл не записан.")
                         .arg(loadError);
        return false;
    }
    auto function = progress;
    return write(path, fromYear, toYear, platform::ReadClockUtc(), error, progress ? &ProgressThrough : nullptr,
                 &function);
}
