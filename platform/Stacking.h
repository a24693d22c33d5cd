// Where the program's windows open in the desktop's stack of windows.
#pragma once

namespace platform {

// From now on every dialog and message box of the program opens in front of
// the program's window the user meets at the top: the modal window in front,
// else a window that stays on top of the desktop (the help window), else the
// active window. The window manager keeps a window above the one it belongs
// to, in that window's layer, so no dialog opens hidden beneath the help
// window and leaves the program looking frozen. Call once, after the
// application object exists.
void KeepOpeningWindowsInFront();

} // namespace platform
