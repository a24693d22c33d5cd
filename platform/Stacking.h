// Where the program's windows open in the desktop's stack of windows.
#pragma once

class QMainWindow;
class QWidget;

namespace platform {

// From now on every dialog and message box of the program opens in front of
// the program's window the user meets at the top: the modal window in front,
// else a window that stays on top of the desktop (the help window), else the
// active window. The window manager keeps a window above the one it belongs
// to, in that window's layer, so no dialog opens hidden beneath the help
// window and leaves the program looking frozen. Call once, after the
// application object exists.
void KeepOpeningWindowsInFront();

// A window of its own, brought back and to the front: shown, restored if the
// user had minimised it, raised and made active.
void Present(QWidget* window);

// The window in the middle of its screen's room, its frame included.
void CentreOnScreen(QWidget* window);

// The same, and at its first showing placed beside the main window where the
// screen has room for it (right, left, below), else where it covers the least
// of it, and never over the main window's menu bar; after that it stays
// where the user put it.
void PresentBeside(QWidget* window, const QMainWindow* main);

} // namespace platform
