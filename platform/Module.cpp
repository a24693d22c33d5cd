#include "Module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace platform {

QString ModulePath(const char* name) {
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                               .absoluteFilePath(QStringLiteral(TARVEL_MODULE_FROM_BIN "/") + QLatin1String(name) +
                                                 QStringLiteral(TARVEL_MODULE_SUFFIX)));
}

QFunctionPointer ModuleEntry(const char* name, const char* entry, QString* error) {
    // A loaded library stays loaded when its QLibrary goes: Qt counts the
    // loads and unloads only on unload().
    const QString path = ModulePath(name);
    if (!QFileInfo(path).isFile()) {
        // The common case (a program copied away from its folder) in the
        // user's words; the loader's own are English and name every file
        // name it tried.
        if (error) *error = QStringLiteral("файла «%1» нет").arg(path);
        return nullptr;
    }
    QLibrary module(path);
    const QFunctionPointer function = module.resolve(entry);
    if (!function && error) *error = module.errorString();
    return function;
}

} // namespace platform
