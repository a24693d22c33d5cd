// Handing an address (a web page, a mailto: link) to the user's desktop, which
// starts the browser or the mail program. Never through a shell command line.
// The clipboard, the desktop's too.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// Runs the desktop's opener, xdg-open, with the address as its one argument,
// and returns at once. The opener's exit status is read when it ends: an
// opener that is missing, crashes or ends with a non-zero status (nothing on
// the machine could open the address) is told to the user in an error box
// that shows the address, so that it can be copied and opened by hand.
// While an opener for the address runs, asking again starts no other.
void OpenAddress(const QString& address);

// Puts a text on the desktop's clipboard.
void CopyText(const QString& text);

// Asks where to save a file, in the desktop's own file dialog where it has
// one, with the suggested name, starting in SaveFolder(); a name typed without
// an extension gets defaultSuffix. `filters` are the dialog's lines of file
// kinds, the first one chosen. The folder of the name chosen is remembered as
// the next SaveFolder(). Empty when the user cancels.
QString AskSavePath(QWidget* parent, const QString& caption, const QString& suggestedName,
                    const QStringList& filters, const QString& defaultSuffix,
                    const QString& dialogName = QStringLiteral("SaveDialog"));

// Where a save starts: the folder of the last file saved in this session, or
// else the desktop's documents folder, or the home folder where there is none.
QString SaveFolder();
// An empty path forgets the folder.
void RememberSaveFolder(const QString& savedPath);

// The address of the folder that holds `path`, for the desktop's file manager.
QString FolderAddress(const QString& path);

// How many openers started by OpenAddress are still running (for tests,
// which wait for them to end).
int OpenersRunning();

// The box's text for an address that could not be opened.
QString UnopenedAddressText(const QString& address);

} // namespace platform
