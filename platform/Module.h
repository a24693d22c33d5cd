// The program's own modules: libraries it loads at their first use instead of
// at start-up, so that starting the calendar loads nothing that only one
// command needs (Qt's printing library and the print service's for printing,
// libical for the iCalendar export). Qt Core alone, so that the window-free
// core can load them too.
#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {

// Where the module `name` ("tarvel-print") is taken from: one folder at a
// fixed place relative to the program, the same in the build tree as when
// installed. A module is looked for there and nowhere else, so that no
// library path of the environment can put another in its place.
QString ModulePath(const char* name);

// The entry point `entry` of the module `name`, loading the module the first
// time. Null when the module is missing, cannot be loaded or lacks the entry;
// `error` then says why: in Russian for a missing file, else in the loader's
// own words.
QFunctionPointer ModuleEntry(const char* name, const char* entry, QString* error = nullptr);

} // namespace platform
