// The program's own modules: Qt plugins it loads at their first use instead of
// at start-up, so that starting the calendar loads nothing that only one
// command needs (Qt's printing library and the print service's for printing,
// libical for the iCalendar export). Qt Core alone, so that the window-free
// core can load them too.
//
// Each module implements one interface, declared with Q_DECLARE_INTERFACE and
// an id that ends in the interface's version ("org.example.TarvelCalendar.
// IcsExport/1"). The loader reads the id from the file's metadata before the
// file is mapped, so that a file that is not the module asked for (garbage, a
// truncated copy, another program's plugin, a module of another version) is
// never run, only told.
#pragma once

#include "Result.h"

#include <QObject>
#include <QString>

namespace platform {

// Where the module `name` ("tarvel-print") is taken from: one folder at a
// fixed place relative to the program, the same in the build tree as when
// installed. A module is looked for there and nowhere else, so that no
// library path of the environment can put another in its place.
QString ModulePath(const char* name);

namespace detail {
// The root object of the module `name`, once its metadata gives `iid`; else
// why not, in Russian, naming the file.
Result<QObject*> LoadModuleObject(const char* name, const char* iid);
QString ForeignModuleText(const char* name);
} // namespace detail

// The module `name` as its interface, loaded at the first call (the library
// stays loaded, and later calls give the same object). A module that could not
// be loaded is tried again at the next call, so that one put in place while
// the program runs is found. The failure's message completes a sentence:
// «файла «…/tarvel-ics.so» нет», «файл «…» — не модуль этой программы»,
// «файл «…» — модуль другой версии программы», «нет права читать файл «…»».
template <typename Interface>
Result<Interface*> LoadModule(const char* name) {
    const Result<QObject*> root = detail::LoadModuleObject(name, qobject_interface_iid<Interface*>());
    if (!root) return Fail(root.error());
    // A plugin may give the id in its metadata and still not implement it.
    if (Interface* module = qobject_cast<Interface*>(root.value())) return module;
    return Fail(detail::ForeignModuleText(name));
}

} // namespace platform
