// The program's own message boxes: a text, a caption and an icon, one OK
// button, no owner window, the text selectable so that it can be copied, and
// wide enough for the whole caption in the window manager's title bar. The
// box is application-modal, so no other command can start while it is open;
// a carriage return in the text breaks the line.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QMessageBox;

namespace platform {

enum class BoxIcon { Error, Warning, Information };

void ShowMessageBox(const QString& text, const QString& caption, BoxIcon icon);

// The box as ShowMessageBox shows it, not yet shown (for pictures of it).
std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, const QString& caption, BoxIcon icon);

// The box that tells where a file went: the text, OK, and «Открыть папку»,
// which hands the folder holding `path` to the desktop's file manager.
void ShowSavedBox(const QString& text, const QString& caption, const QString& path);

// The saved box as ShowSavedBox shows it, not yet shown (for pictures of it
// and for tests); its second button is named "OpenFolderButton".
std::unique_ptr<QMessageBox> MakeSavedBox(const QString& text, const QString& caption);

// Tests put a recorder in place of the real box; an empty function restores it.
using MessageBoxHandler = std::function<void(const QString& text, const QString& caption, BoxIcon icon)>;
void SetMessageBoxHandler(MessageBoxHandler handler);

// The same for the saved box: the recorder answers whether «Открыть папку»
// was chosen. Without one, a message box recorder records the saved box as an
// information box (and the folder is not opened).
using SavedBoxHandler = std::function<bool(const QString& text, const QString& caption, const QString& path)>;
void SetSavedBoxHandler(SavedBoxHandler handler);

} // namespace platform
