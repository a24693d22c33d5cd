#include "Settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

namespace {

// Organisation and application are both the program's name, so the file is
// tarvel-calendar/tarvel-calendar.conf (QSettings' own place for them)
// whatever the binary was started as.
constexpr char kName[] = "tarvel-calendar";
constexpr char kCityKey[] = "city";
// A name longer than any city's is no choice of ours: a hand-edited or
// damaged file must not feed a megabyte into the lookups.
constexpr qsizetype kLongestName = 200;

// The desktop's configuration folder as it is now: QSettings would keep the
// first one it saw for the whole process.
QString StorePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + QLatin1String(kName) +
           u'/' + QLatin1String(kName) + QStringLiteral(".conf");
}

QSettings Store() { return QSettings(StorePath(), QSettings::IniFormat); }

} // namespace

QString RememberedCity() {
    const QSettings settings = Store();
    if (settings.status() != QSettings::NoError) return {};
    const QVariant value = settings.value(kCityKey);
    if (value.typeId() != QMetaType::QString) return {};
    const QString name = value.toString().trimmed();
    return name.size() <= kLongestName ? name : QString();
}

Status RememberCity(const QString& name) {
    QSettings settings = Store();
    settings.setValue(kCityKey, name);
    settings.sync();
    // QSettings does not always tell a file it could not write (a file where
    // its folder should be is not reported, and its cache still answers):
    // the setting counts as kept once its file is there.
    if (settings.status() != QSettings::NoError || !QFileInfo(settings.fileName()).isFile())
        return Fail(QStringLiteral("Не удалось сохранить выбранный город в файле «%1».").arg(settings.fileName()));
    return {};
}

QString SettingsPath() { return StorePath(); }

} // namespace platform
