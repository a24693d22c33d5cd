#include "Resources.h"

#include <QtGlobal>

void RegisterProgramResources() { Q_INIT_RESOURCE(pictures); }
