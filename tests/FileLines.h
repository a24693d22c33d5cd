// Every line of a file, as the program's own reader finds them.
#pragma once

#include "platform/TextFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

QStringList LinesOf(const platform::LineFile& file);
QStringList FileLines(const QString& path);

// For its lifetime the data folders the program searches are the test's own:
// HOME, XDG_DATA_HOME and XDG_DATA_DIRS (two folders) point into a fresh
// folder, so that no Repl.dat of the machine's or the user's is found.
class OwnDataFolders {
public:
    OwnDataFolders();
    ~OwnDataFolders();
    OwnDataFolders(const OwnDataFolders&) = delete;
    OwnDataFolders& operator=(const OwnDataFolders&) = delete;
    QString home() const { return root_.filePath(QStringLiteral("home")); }
    QString user() const { return root_.filePath(QStringLiteral("user")); }
    QString system(int i) const { return root_.filePath(QStringLiteral("system%1").arg(i)); }
    // Writes `bytes` as the program's Repl.dat under the data folder `base`.
    static bool Put(const QString& base, const QByteArray& bytes);

private:
    QTemporaryDir root_;
    struct Saved {
        const char* name;
        std::optional<QByteArray> value;
    };
    QList<Saved> saved_;
};
