#include "TextFile.h"

#include "ErrorHandler.h"

#include <QFile>
#include <QFileInfo>

#include <array>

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

// Calls onLine(start, length) for each line of data[0, end): CR, LF and CR LF
// each end a line, a line end at the very end adds no empty line.
template <typename Char, typename Emit>
void ForEachLine(const Char* data, qsizetype end, Emit onLine) {
    qsizetype start = 0;
    for (qsizetype i = 0; i < end; ++i) {
        if (data[i] != Char('\r') && data[i] != Char('\n')) continue;
        onLine(start, i - start);
        if (data[i] == Char('\r') && i + 1 < end && data[i + 1] == Char('\n')) ++i;
        start = i + 1;
    }
    if (start < end) onLine(start, end - start);
}

} // namespace

QString DecodeWindows1251(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) *out++ = DecodeByte(static_cast<unsigned char>(c));
    return text;
}

QStringList SplitLines(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(0));
    QStringList lines;
    ForEachLine(text.constData(), nul < 0 ? text.size() : nul,
                [&](qsizetype start, qsizetype length) { lines.append(text.mid(start, length)); });
    return lines;
}

QStringList ReadTextFileLines(const QString& path) {
    // Only a regular file is read: a folder, a pipe or a device of that name
    // would fail, hang or never end.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Не удаётся открыть файл %1").arg(path));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw AppError(QStringLiteral("Не удаётся прочитать файл %1").arg(path));
    // Split the bytes and decode line by line: the text is never held twice.
    const qsizetype nul = bytes.indexOf('\0');
    QStringList lines;
    ForEachLine(bytes.constData(), nul < 0 ? bytes.size() : nul, [&](qsizetype start, qsizetype length) {
        lines.append(DecodeWindows1251(QByteArrayView(bytes).sliced(start, length)));
    });
    return lines;
}

} // namespace platform
