// The pictures are compiled into the windows' library; a static library's
// resources have to be registered before first use.
#pragma once

void RegisterProgramResources();
