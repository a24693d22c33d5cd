// The sky module's interface (tarvel-sky), which the program loads the first
// time it shows a day's sun and moon: the module computes them with ERFA, so
// that a start of the program maps neither ERFA nor the module. What crosses
// the edge are the sky's own value types.
#pragma once

#include "platform/Result.h"
#include "sky/Sky.h"

#include <QObject>

#include <cstdint>

class SkyModuleInterface {
public:
    virtual ~SkyModuleInterface() = default;
    // sky::SkyOfDay, across the module's edge.
    virtual platform::Result<sky::SkyDay> Day(const sky::City& city, std::int32_t dayNumber) = 0;
};

inline constexpr char SkyModuleName[] = "tarvel-sky";

// The version after the slash changes with every change to the interface or
// to the types it passes: a module of another version is refused before it
// is mapped.
#define TARVEL_SKY_MODULE_IID "org.example.TarvelCalendar.Sky/1"
Q_DECLARE_INTERFACE(SkyModuleInterface, TARVEL_SKY_MODULE_IID)
