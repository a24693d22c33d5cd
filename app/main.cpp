// The program's entry: prepares the application, creates the six windows and
// runs the message loop until the main window closes. With --pdf (or --help)
// it writes the year's page and exits, with no window and no display.
#include "MainUnit.h"
#include "Program.h"
#include "core/Parsers.h"
#include "core/YearPage.h"
#include "platform/Clock.h"
#include "platform/ErrorHandler.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>
#include <optional>
#include <string_view>

namespace {

void Complain(const QString& text) { std::fputs(qPrintable(text + QLatin1Char('\n')), stderr); }

bool IsCommandLineWork(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--pdf" || arg.starts_with("--pdf=") || arg == "--year" || arg.starts_with("--year=") ||
            arg == "--help" || arg == "-h")
            return true;
    }
    return false;
}

// tarvel-calendar --pdf FILE [--year YEAR]: the page of the year, this year by
// default. The page is the same wherever it is made, so it is always made on
// the offscreen platform.
int RunCommandLine(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("«Тарвель» календарь"));
    parser.addHelpOption();
    const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("Записать календарь года в файл PDF и выйти."),
                                 QStringLiteral("файл"));
    const QCommandLineOption year(QStringLiteral("year"),
                                  QStringLiteral("Год календаря, от 0 до 99999 (по умолчанию текущий)."),
                                  QStringLiteral("год"));
    parser.addOptions({pdf, year});
    if (!parser.parse(QCoreApplication::arguments())) {
        Complain(QStringLiteral("Неверная командная строка: %1").arg(parser.errorText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
    if (!parser.isSet(pdf) || !parser.positionalArguments().isEmpty()) {
        Complain(QStringLiteral("Неверная командная строка: год задаётся только вместе с --pdf ФАЙЛ."));
        return 2;
    }
    int shownYear = 0;
    if (parser.isSet(year)) {
        const std::optional<int> parsed = ParseYearText(parser.value(year));
        if (!parsed) {
            Complain(QStringLiteral("Неверный год «%1»: нужно число от 0 до 99999.").arg(parser.value(year)));
            return 2;
        }
        shownYear = *parsed;
    } else {
        try {
            shownYear = platform::ReadClock().year;
        } catch (const platform::AppError& error) {
            Complain(QString::fromStdString(error.what()));
            return 1;
        }
    }
    QString error;
    if (!core::WriteYearPdf(parser.value(pdf), shownYear, &error)) {
        Complain(error);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (IsCommandLineWork(argc, argv)) return RunCommandLine(argc, argv);
    platform::TApplication application(argc, argv);
    PrepareApplication();
    const ProgramWindows windows;
    MainForm->show();
    return QApplication::exec();
}
