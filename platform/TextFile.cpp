#include "TextFile.h"

#include "ErrorHandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Bytes 0x80..0xBF of Windows-1251; 0xC0..0xFF are А..я in order.
constexpr std::array<char16_t, 64> kHighHalf{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98: 0x98 is undefined
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

QChar DecodeByte(unsigned char byte) {
    if (byte < 0x80) return QChar(byte);
    if (byte >= 0xC0) return QChar(static_cast<char16_t>(0x0410 + (byte - 0xC0)));
    return QChar(kHighHalf[byte - 0x80]);
}

template <typename Char>
bool IsLineEnd(Char c) {
    return c == Char('\r') || c == Char('\n');
}

// Where the line starting at `start` ends, and where the next one starts.
template <typename Char>
std::pair<qsizetype, qsizetype> LineFrom(const Char* data, qsizetype start, qsizetype end) {
    qsizetype i = start;
    while (i < end && !IsLineEnd(data[i])) ++i;
    if (i == end) return {end, end};
    const qsizetype next = data[i] == Char('\r') && i + 1 < end && data[i + 1] == Char('\n') ? i + 2 : i + 1;
    return {i, next};
}

// Calls onLine(start, length) for each line of data[0, end): CR, LF and CR LF
// each end a line, a line end at the very end adds no empty line.
template <typename Char, typename Emit>
void ForEachLine(const Char* data, qsizetype end, Emit onLine) {
    for (qsizetype start = 0; start < end;) {
        const auto [lineEnd, next] = LineFrom(data, start, end);
        onLine(start, lineEnd - start);
        start = next;
    }
}

AppError CannotOpen(const QString& path) { return AppError(QStringLiteral("Не удаётся открыть файл %1").arg(path)); }

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// The file's bytes up to its first NUL, read in pieces.
QByteArray ReadText(const QString& path) {
    // One open, checked on what it opened: the name cannot be swapped for a
    // pipe between a look and the open, and a pipe opened without waiting
    // cannot hold start-up.
    const Descriptor file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) throw CannotOpen(path);
    const auto tooLarge = [&] {
        return AppError(QStringLiteral("Файл %1 больше %2 МБ: это не список реплик, он не прочитан")
                            .arg(path)
                            .arg(MaxLineFileBytes / (1024 * 1024)));
    };
    constexpr qsizetype kPiece = 1024 * 1024;
    QByteArray text;
    // Room for the whole file and one more piece at once, so the text is
    // never copied to grow; pages past the first NUL are never touched.
    text.reserve(qsizetype(std::min<qint64>(info.st_size, MaxLineFileBytes)) + kPiece);
    for (;;) {
        const qsizetype have = text.size();
        text.resize(have + kPiece);
        const ssize_t got = ::read(file.fd, text.data() + have, size_t(kPiece));
        if (got < 0 && errno == EINTR) {
            text.resize(have);
            continue;
        }
        if (got < 0) throw AppError(QStringLiteral("Не удаётся прочитать файл %1").arg(path));
        text.resize(have + got);
        if (const void* nul = std::memchr(text.constData() + have, 0, size_t(got))) {
            text.truncate(static_cast<const char*>(nul) - text.constData());
            break;
        }
        if (text.size() > MaxLineFileBytes) throw tooLarge();
        if (got == 0) break;
    }
    if (text.size() > MaxLineFileBytes) throw tooLarge();
    text.squeeze();
    return text;
}

} // namespace

QString DecodeWindows1251(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) *out++ = DecodeByte(static_cast<unsigned char>(c));
    return text;
}

QStringList DataFilePlaces(const QString& name) {
    const QString inFolder = QStringLiteral("/" TARVEL_DATA_FOLDER "/") + name;
    QStringList places{name};
    const auto add = [&](const QString& base) {
        if (!QDir::isAbsolutePath(base)) return;
        const QString place = QDir::cleanPath(base + inFolder);
        if (!places.contains(place)) places << place;
    };
    const QString home = qEnvironmentVariable("XDG_DATA_HOME");
    add(QDir::isAbsolutePath(home) ? home : QDir::homePath() + QStringLiteral("/.local/share"));
    QString system = qEnvironmentVariable("XDG_DATA_DIRS");
    if (system.isEmpty()) system = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& base : system.split(QLatin1Char(':'), Qt::SkipEmptyParts)) add(base);
    // The prefix's data folder, found from the program's own (bin/../share),
    // wherever the prefix is.
    if (QCoreApplication::instance())
        add(QCoreApplication::applicationDirPath() + QStringLiteral("/" TARVEL_DATA_FROM_BIN));
    return places;
}

QString FindDataFile(const QString& name) {
    const QStringList places = DataFilePlaces(name);
    const auto found = std::find_if(places.begin(), places.end(), [](const QString& place) {
        // A dangling link counts as absent, a folder or a pipe as present.
        return QFileInfo::exists(place);
    });
    return found == places.end() ? name : *found;
}

LineFile LineFile::Read(const QString& path) { return FromText(ReadText(path)); }

LineFile LineFile::FromText(QByteArray text) {
    LineFile file;
    file.text_ = std::move(text);
    ForEachLine(file.text_.constData(), file.text_.size(), [&](qsizetype start, qsizetype) {
        if (file.count_ % kLinesPerMark == 0) file.marks_.append(start);
        ++file.count_;
    });
    file.marks_.squeeze();
    return file;
}

QString LineFile::line(qsizetype i, qsizetype maxLength) const {
    const char* data = text_.constData();
    const qsizetype end = text_.size();
    qsizetype start = marks_.at(i / kLinesPerMark);
    for (qsizetype skip = i % kLinesPerMark; skip > 0; --skip) start = LineFrom(data, start, end).second;
    qsizetype length = LineFrom(data, start, end).first - start;
    if (maxLength >= 0) length = std::min(length, maxLength);
    return DecodeWindows1251(QByteArrayView(data + start, length));
}

} // namespace platform
