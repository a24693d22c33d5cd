#include "IcsExport.h"

#include "IcsModule.h"

#include "platform/Clock.h"
#include "platform/Module.h"

platform::Result<int> WriteIcs(const QString& path, int fromYear, int toYear,
                               const std::function<bool(int done, int total)>& progress) {
    const platform::Result<IcsModuleInterface*> module = platform::LoadModule<IcsModuleInterface>(IcsModuleName);
    if (!module)
        return platform::Fail(QStringLiteral("Не удалось загрузить модуль экспорта в iCalendar: %1. Файл не записан.")
                                  .arg(module.error()));
    return module.value()->Write({path, fromYear, toYear, platform::ReadClockUtc(), progress});
}
