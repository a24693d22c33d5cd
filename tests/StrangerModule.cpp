// A Qt plugin that is not a module of the program, for the loader's tests. Its
// id comes from the build: another program's, a module's of another version,
// or a module's own, which it gives without implementing the interface.
#include <QObject>
#include <QtPlugin>

#if defined(TARVEL_STRANGER_CLAIMS_ICS)
#include "core/IcsModule.h"
#define TARVEL_STRANGER_IID TARVEL_ICS_MODULE_IID
#elif defined(TARVEL_STRANGER_CLAIMS_PRINT)
#include "platform/PrintModule.h"
#define TARVEL_STRANGER_IID TARVEL_PRINT_MODULE_IID
#endif

class StrangerModule : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARVEL_STRANGER_IID)
};

#include "StrangerModule.moc"
