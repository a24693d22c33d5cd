#include "Settings.h"

#include <QSettings>

namespace platform {

namespace {

// Organisation and application are both the program's name, so the file is
// tarvel-calendar/tarvel-calendar.conf whatever the binary was started as.
constexpr char kName[] = "tarvel-calendar";
constexpr char kCityKey[] = "city";
// A name longer than any city's is no choice of ours: a hand-edited or
// damaged file must not feed a megabyte into the lookups.
constexpr qsizetype kLongestName = 200;

QSettings Store() { return QSettings(QSettings::IniFormat, QSettings::UserScope, kName, kName); }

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
    if (settings.status() != QSettings::NoError || !settings.isWritable())
        return Fail(QStringLiteral("Не удалось сохранить выбранный город в файле «%1».").arg(settings.fileName()));
    return {};
}

QString SettingsPath() { return Store().fileName(); }

} // namespace platform
