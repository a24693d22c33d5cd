// Where the program's windows open in the desktop's stack of windows.
#pragma once

class QMainWindow;
class QSize;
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

// From now on every window of the program, each time it is shown, is kept
// whole inside the available area of its screen (the desktop's panels left
// out): moved in, and a window that can be resized made smaller to fit.
// Once the window manager has put its frame round it, it is fitted again
// with the real frame. Call once, after the application object exists.
void KeepWindowsOnScreen();

// The largest client area a window can have on its screen with its frame
// (known, or estimated before the first showing) inside the available area.
QSize RoomForClient(const QWidget* window);

// The window whole inside its screen's available area, frame included: a
// window that can be resized is made no larger than the area (never below
// its minimum), and every window is moved only as far as it must.
void FitOnScreen(QWidget* window);

// A window of its own, brought back and to the front: shown, restored if the
// user had minimised it, raised and made active.
void Present(QWidget* window);

// The window in the middle of its screen's available area, its frame
// included, and whole inside it.
void CentreOnScreen(QWidget* window);

// The same, and at its first showing placed beside the main window where the
// screen has room for the whole of it (right, left, below), else below the
// main window's menu bar where it fits whole, made smaller to fit if it can
// be resized; after that it stays where the user put it, kept on the screen.
void PresentBeside(QWidget* window, const QMainWindow* main);

} // namespace platform
