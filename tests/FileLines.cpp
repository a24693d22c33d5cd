#include "FileLines.h"

#include <QDir>
#include <QFile>

QStringList LinesOf(const platform::LineFile& file) {
    QStringList lines;
    for (qsizetype i = 0; i < file.count(); ++i) lines.append(file.line(i));
    return lines;
}

QStringList FileLines(const QString& path) { return LinesOf(platform::LineFile::Read(path)); }

OwnDataFolders::OwnDataFolders() {
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
        saved_.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    for (const QString& folder : {home(), user(), system(1), system(2)}) QDir().mkpath(folder);
    qputenv("HOME", QFile::encodeName(home()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(user()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(system(1) + QLatin1Char(':') + system(2)));
}

OwnDataFolders::~OwnDataFolders() {
    for (const Saved& saved : saved_) {
        if (saved.value) qputenv(saved.name, *saved.value);
        else qunsetenv(saved.name);
    }
}

bool OwnDataFolders::Put(const QString& base, const QByteArray& bytes) {
    const QString folder = base + QStringLiteral("/tarvel-calendar");
    QFile file(folder + QStringLiteral("/Repl.dat"));
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
