// Handing an address (a web page, a mailto: link) to the user's desktop, which
// starts the browser or the mail program. Never through a shell command line.
// The clipboard, the desktop's too.
#pragma once

#include <QString>

namespace platform {

// The outcome is not examined: a desktop without a browser or mail program
// simply opens nothing.
void OpenAddress(const QString& address);

// Puts a text on the desktop's clipboard.
void CopyText(const QString& text);

} // namespace platform
