// The iCalendar export, built as a module of its own: libical is loaded with
// it at the first export, not at every start of the program.
#include "IcsModule.h"

#include "IcsWriter.h"

// The module's one object, which the program reaches through its interface.
class IcsModule : public QObject, public IcsModuleInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARVEL_ICS_MODULE_IID)
    Q_INTERFACES(IcsModuleInterface)

public:
    platform::Result<int> Write(const IcsRequest& request) override {
        return WriteIcsCalendar(request.path, request.fromYear, request.toYear, request.stamp, request.progress);
    }
};

#include "IcsModule.moc"
