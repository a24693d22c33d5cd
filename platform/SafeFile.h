// The one way the program writes a file the user named: the PDF of a year,
// the iCalendar export and every writer to come go through WriteFileSafely.
//
// What the name may be:
// - a regular file or a name not yet taken; a folder, a pipe, a socket or a
//   device (also at the end of a chain of links) is refused before anything
//   is written, and is left as it was;
// - a symbolic link is followed only where the kernel would follow it with
//   fs.protected_symlinks set, whatever the machine's setting: outside a
//   sticky folder that everybody may write to, or when the link belongs to
//   the writer or to the folder's owner. Another user's link planted in /tmp
//   does not make the program write where that user wants;
// - a name that is not UTF-8 text is refused: the program names files in
//   UTF-8 and would otherwise write another file than the one asked for.
//
// How it is written: into a new file beside the target (created exclusively,
// never through a link), synced to the disk, given the old file's mode (and
// its owner and group, where root replaces another user's file), then put in
// the target's place by one rename. On any failure the old file is as it was
// and no temporary file is left.
#pragma once

#include "platform/Result.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <functional>

namespace platform {

// Writes the file at `path` with what `write` puts on the device it is given.
// A failure of `write` (its own message) or of the system (a Russian message
// naming the file and the reason) leaves no file behind and the old one whole.
Status WriteFileSafely(const QString& path, const std::function<Status(QIODevice&)>& write);

// Whether the bytes are UTF-8 text: a file name given to the program as bytes
// (on its command line) is taken only then, since a QString made of other
// bytes names another file.
bool IsUtf8Text(QByteArrayView bytes);

// The file name that `bytes` spell, or a Russian message when they are not UTF-8.
Result<QString> FileNameOfBytes(QByteArrayView bytes);

// The Russian words for what the system's error `code` (an errno value) means
// to a writer: "на диске нет места", "имя файла слишком длинное", ... Never
// the system's own (English) text.
QString WriteErrorText(int code);

} // namespace platform
