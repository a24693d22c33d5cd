// Reading a text file into lines, as the line of the day needs it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

// Windows-1251 to Unicode; the one byte the code page leaves undefined (0x98)
// becomes U+FFFD.
QString DecodeWindows1251(QByteArrayView bytes);

// The largest text a line file may hold. A list of sayings is a few hundred
// kilobytes; a file of this size is something else put in its place.
inline constexpr qint64 MaxLineFileBytes = 64 * 1024 * 1024;

// The lines of a Windows-1251 text file: CR, LF and CR LF each end a line
// (LF CR is two ends); a line end at the very end adds no empty line; a last
// line without one still counts; a NUL ends the text. Only the file's bytes are kept, with the start of every few lines: a line is found
// and decoded when it is asked for, so the lines cost about the file's size
// however short they are.
class LineFile {
public:
    LineFile() = default;

    // Opens the file once, without waiting (a pipe or a device put in its
    // place is refused, never waited on), and reads it in pieces up to the
    // first NUL. Throws AppError naming the file when it is not a readable
    // regular file or its text is over MaxLineFileBytes.
    static LineFile Read(const QString& path);
    // The lines of a text already read, which holds no NUL.
    static LineFile FromText(QByteArray text);

    qsizetype count() const { return count_; }
    // Line i (0 <= i < count()), at most maxLength characters of it.
    QString line(qsizetype i, qsizetype maxLength = -1) const;

private:
    static constexpr qsizetype kLinesPerMark = 64;
    QByteArray text_;       // the bytes before the first NUL
    QList<qsizetype> marks_; // where lines 0, 64, 128, ... start
    qsizetype count_ = 0;
};

// The places a data file of the program is looked for, best first: the
// current folder (the name as given), the user's data folder
// ($XDG_DATA_HOME, else ~/.local/share), each of the system's data folders
// ($XDG_DATA_DIRS, else /usr/local/share and /usr/share), each with the
// program's own subfolder, and last that subfolder under the prefix the
// program is installed in, found from the program's own folder. A relative
// path in the variables is ignored, as the XDG base-directory rules ask.
QStringList DataFilePlaces(const QString& name);

// The first of DataFilePlaces(name) that exists, whatever it is (a file that
// is there but cannot be read is reported, not passed over for another);
// when none does, the name as given, so that the error names the file as the
// user knows it.
QString FindDataFile(const QString& name);

} // namespace platform
