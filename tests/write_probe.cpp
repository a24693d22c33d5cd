// Each of the program's writers called in process, for the table of hostile
// targets (write_check.py), which runs it as root and as an ordinary user:
//     write_probe file|pdf|ics NAME
// file: the safe writer itself, with a line of text; pdf: the year's page of
// 2027; ics: the calendar of 2026, written by the module's own writer. The
// name is taken as bytes, the way the command line takes it. Exit status 0
// written, 1 not written (the message on stderr), 2 a name that is not UTF-8.
#include "core/IcsWriter.h"
#include "core/YearPage.h"
#include "platform/SafeFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

int Refused(const QString& message) {
    std::fprintf(stderr, "write_probe: %s\n", message.toUtf8().constData());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_probe file|pdf|ics NAME\n");
        return 2;
    }
    const QByteArray writer = argv[1];
    const platform::Result<QString> name = platform::FileNameOfBytes(argv[2]);
    if (!name) {
        std::fprintf(stderr, "write_probe: %s\n", name.error().toUtf8().constData());
        return 2;
    }
    std::unique_ptr<QCoreApplication> application;
    if (writer == "pdf") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    if (writer == "file") {
        const platform::Status written = platform::WriteFileSafely(*name, [](QIODevice& device) {
            device.write("written by the safe writer\n");
            return platform::Status();
        });
        return written ? 0 : Refused(written.error());
    }
    if (writer == "pdf") {
        const platform::Status written = core::WriteYearPdf(*name, 2027);
        return written ? 0 : Refused(written.error());
    }
    if (writer == "ics") {
        const platform::Result<int> written = WriteIcsCalendar(*name, 2026, 2026, QDateTime::currentDateTimeUtc());
        return written ? 0 : Refused(written.error());
    }
    std::fprintf(stderr, "write_probe: no writer «%s»\n", argv[1]);
    return 2;
}
