// Handing an address (a web page, a mailto: link) to the user's desktop, which
// starts the browser or the mail program. Never through a shell command line.
#pragma once

#include <QString>

namespace platform {

// The outcome is not examined: a desktop without a browser or mail program
// simply opens nothing.
void OpenAddress(const QString& address);

} // namespace platform
