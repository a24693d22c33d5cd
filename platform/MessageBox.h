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

// Tests put a recorder in place of the real box; an empty function restores it.
using MessageBoxHandler = std::function<void(const QString& text, const QString& caption, BoxIcon icon)>;
void SetMessageBoxHandler(MessageBoxHandler handler);

} // namespace platform
