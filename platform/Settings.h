// The program's one setting: the city the day sheet gives the sun and moon
// for, remembered between runs in the desktop's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config: tarvel-calendar/tarvel-calendar.conf,
// key `city`). Qt Core alone, so that the command line reads it too.
#pragma once

#include "Result.h"

#include <QString>

namespace platform {

// The city's name as it was last stored; empty when none was, or the file
// cannot be read (the caller then takes its default).
QString RememberedCity();

// Stores the name for the next run. A failure says why, naming the file.
Status RememberCity(const QString& name);

// The file the setting lives in, for the messages and the tests.
QString SettingsPath();

} // namespace platform
