// The lines of the day as they are read: Windows-1251 bytes decoded and split
// into lines, checked against iconv's code page and a plain split of the
// bytes. Some inputs also go through a real file and LineFile::Read.
#include "FuzzCheck.h"

#include "platform/ErrorHandler.h"
#include "platform/TextFile.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <iconv.h>

#include <array>
#include <cstdlib>
#include <cstdint>

using platform::DecodeWindows1251;
using platform::LineFile;

namespace {

// Each byte of the code page as iconv reads it; the byte it leaves undefined
// is expected as U+FFFD.
std::array<char16_t, 256> gCodePage{};

void LoadCodePage() {
    const iconv_t cd = iconv_open("UTF-16LE", "CP1251");
    FUZZ_CHECK(cd != reinterpret_cast<iconv_t>(-1));
    for (int byte = 0; byte < 256; ++byte) {
        char in = static_cast<char>(byte);
        unsigned char out[4] = {};
        char* inPtr = &in;
        char* outPtr = reinterpret_cast<char*>(out);
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        gCodePage[byte] = done == static_cast<std::size_t>(-1) || outLeft != 2
                              ? u'\xFFFD'
                              : static_cast<char16_t>(out[0] | (out[1] << 8));
    }
    iconv_close(cd);
}

QTemporaryFile* gFile = nullptr;

// The text before the first NUL, split the plain way: CR LF and then a lone
// CR become LF, the text is cut at every LF, and an empty piece after the last
// LF (or of an empty text) is no line.
QList<QByteArray> PlainSplit(QByteArray text) {
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    QList<QByteArray> pieces = text.split('\n');
    if (pieces.last().isEmpty()) pieces.removeLast();
    return pieces;
}

// Line ends counted one byte at a time: CR, LF, or CR LF as one.
qsizetype CountLineEnds(const QByteArray& text) {
    qsizetype ends = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && i > 0 && text[i - 1] == '\r') continue;
        if (text[i] == '\n' || text[i] == '\r') ++ends;
    }
    return ends;
}

QStringList LinesOf(const LineFile& file) {
    QStringList lines;
    for (qsizetype i = 0; i < file.count(); ++i) lines.append(file.line(i));
    return lines;
}

void CheckLines(const QStringList& lines, const QByteArray& text) {
    const qsizetype ends = CountLineEnds(text);
    const bool openLast = !text.isEmpty() && !text.endsWith('\n') && !text.endsWith('\r');
    FUZZ_CHECK(lines.size() == ends + (openLast ? 1 : 0));

    qsizetype characters = 0;
    for (const QString& line : lines) {
        FUZZ_CHECK(!line.contains(QLatin1Char('\r')));
        FUZZ_CHECK(!line.contains(QLatin1Char('\n')));
        FUZZ_CHECK(!line.contains(QChar(0)));
        characters += line.size();
    }
    FUZZ_CHECK(characters == text.size() - text.count('\r') - text.count('\n'));

    const QList<QByteArray> plain = PlainSplit(text);
    FUZZ_CHECK(plain.size() == lines.size());
    for (qsizetype i = 0; i < plain.size(); ++i) FUZZ_CHECK(lines[i] == DecodeWindows1251(plain[i]));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    LoadCodePage();
    gFile = new QTemporaryFile(QDir::tempPath() + QStringLiteral("/fuzz_repl.XXXXXX"));
    FUZZ_CHECK(gFile->open());
    std::atexit([] { delete gFile; });

    // A folder or a missing file is an error the user sees, never a crash.
    bool refused = false;
    try {
        LineFile::Read(QDir::tempPath());
    } catch (const platform::AppError&) {
        refused = true;
    }
    FUZZ_CHECK(refused);
    refused = false;
    try {
        LineFile::Read(gFile->fileName() + QStringLiteral(".missing"));
    } catch (const platform::AppError&) {
        refused = true;
    }
    FUZZ_CHECK(refused);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArray text = nul < 0 ? bytes : bytes.left(nul);

    // One character per byte, each as the code page says, NULs included.
    const QString decoded = DecodeWindows1251(bytes);
    FUZZ_CHECK(decoded.size() == bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        FUZZ_CHECK(decoded.at(i).unicode() == gCodePage[static_cast<unsigned char>(bytes[i])]);
    FUZZ_CHECK(DecodeWindows1251(text).size() == text.size());

    // The text as the reader keeps it: the bytes before the first NUL.
    const QStringList lines = LinesOf(LineFile::FromText(text));
    CheckLines(lines, text);

    // A file costs far more than the rest, so one input in 64 goes through
    // one, NULs and all: the reader itself stops at the first; the first input of a run always does, so a saved input replayed
    // alone takes this path too.
    static std::uint64_t calls = 0;
    if (calls++ % 64 == 0) {
        FUZZ_CHECK(gFile->resize(0) && gFile->seek(0));
        FUZZ_CHECK(gFile->write(bytes) == bytes.size() && gFile->flush());
        FUZZ_CHECK(LinesOf(LineFile::Read(gFile->fileName())) == lines);
    }
    return 0;
}
