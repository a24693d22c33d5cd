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
    platform::Status Write(const IcsRequest& request) override {
        QString error;
        if (!WriteIcsCalendar(request.path, request.fromYear, request.toYear, request.stamp, &error,
                              request.progress))
            return platform::Fail(error);
        return {};
    }
};

#include "IcsModule.moc"
