// The sun and the moon, built as a module of their own: ERFA is loaded with it
// the first time a day's sky is shown, not at every start of the program.
#include "sky/SkyModule.h"

// The module's one object, which the program reaches through its interface.
class SkyModule : public QObject, public SkyModuleInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARVEL_SKY_MODULE_IID)
    Q_INTERFACES(SkyModuleInterface)

public:
    platform::Result<sky::SkyDay> Day(const sky::City& city, std::int32_t dayNumber) override {
        return sky::SkyOfDay(city, dayNumber);
    }
};

#include "SkyModule.moc"
