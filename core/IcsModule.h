// The iCalendar module's interface (tarvel-ics), which the program loads at
// the first export: the module implements it, IcsExport.cpp reaches it through
// platform::LoadModule. What crosses the edge are the program's own types.
#pragma once

#include "platform/Result.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

// What an export is asked for.
struct IcsRequest {
    QString path;
    int fromYear = 0;
    int toYear = 0;
    // The program's clock at the export, which stamps every event.
    QDateTime stamp;
    // Told the years done out of the total; false cancels the export. May be empty.
    std::function<bool(int done, int total)> progress;
};

class IcsModuleInterface {
public:
    virtual ~IcsModuleInterface() = default;
    // WriteIcs, across the module's edge: the number of events written.
    virtual platform::Result<int> Write(const IcsRequest& request) = 0;
};

inline constexpr char IcsModuleName[] = "tarvel-ics";

// The version after the slash changes with every change to the interface: a
// module of another version is refused before it is mapped.
#define TARVEL_ICS_MODULE_IID "org.example.TarvelCalendar.IcsExport/2"
Q_DECLARE_INTERFACE(IcsModuleInterface, TARVEL_ICS_MODULE_IID)
