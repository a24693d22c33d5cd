#include "CommandLine.h"

#include "CommandRequest.h"
#include "DaySheet.h"
#include "IcsExport.h"
#include "MonthPages.h"
#include "YearPage.h"
#include "TarvelIdentity.h"
#include "core/Text.h"
#include "almanac/Almanac.h"

#include "almanac/Almanac.h"
#include "engine/DayNumber.h"
#include "platform/Clock.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <unistd.h>
#include <variant>

platform::Result<int> PdfYear(const core::PdfRequest& request) {
    if (request.year) return *request.year;
    const platform::Result<platform::Today> today = platform::ReadToday();
    if (!today) return platform::Fail(today.error());
    return today->year;
}

namespace {

const QString Program = Q(identity::BinaryName);

// Whether the whole text reached the stream; errno says why not.
bool Print(std::FILE* stream, const QString& text) {
    errno = 0;
    if (std::fputs(text.toLocal8Bit().constData(), stream) < 0) return false;
    // Into a file the text waits in the buffer: only the flush meets a full disk.
    return std::fflush(stream) == 0 && !std::ferror(stream);
}

QString HelpText() {
    return QStringLiteral(
        "Использование: tarvel-calendar [ПАРАМЕТР]...\n"
        "Календарь на русском языке: дни недели, счёт дней, календарик на месяц,\n"
        "именины, праздники и посты. Без параметров открывает главное окно.\n"
        "\n"
        "  --ics ФАЙЛ --from ГОД --to ГОД\n"
        "                    записать праздники и посты гражданских годов\n"
        "                    от ГОД до ГОД в ФАЙЛ iCalendar (.ics) для календарей\n"
        "                    рабочего стола; годы от 1 до 9999, не больше 1000 лет\n"
        "  --pdf ФАЙЛ [--year ГОД] [--months]\n"
        "                    записать страницу года (по умолчанию текущего) в ФАЙЛ PDF;\n"
        "                    с --months — двенадцать страниц, месяц на странице, с именинами\n"
        "  --day [ДАТА] [--city ГОРОД] [--json]\n"
        "                    показать листок календаря на ДАТУ (по умолчанию сегодня):\n"
        "                    восход и заход солнца и луны в ГОРОДЕ, седмицу и глас,\n"
        "                    праздники, пост, именины; ДАТА как ДД.ММ.ГГГГ или ГГГГ-ММ-ДД\n"
        "                    в стиле своего времени; без --city — выбранный в окне город\n"
        "                    или город часового пояса; --json — одним объектом JSON\n"
        "\n%1\n"
        "  -h, --help        показать эту справку и выйти\n"
        "  -v, --version     показать версию и выйти\n"
        "\n"
        "Файл записывается целиком или не записывается вовсе. Окно не открывается,\n"
        "дисплей не нужен.\n"
        "\n"
        "Стандартные параметры Qt (-session, -platform, -display, -style, -stylesheet,\n"
        "-reverse, -qwindowgeometry и другие) открывают окна, как в любой программе Qt;\n"
        "вместе с --ics или --pdf их не задают.\n"
        "\n"
        "Код выхода: 0 — готово, 1 — файл не удалось записать или ответ не выведен,\n"
        "2 — ошибка в параметрах.\n").arg(core::QuestionsHelpText());
}

QString VersionText() {
    return QStringLiteral("%1 («%2») %3\n").arg(Program, Q(identity::Title), Q(identity::Version));
}

// One line on stderr, the program's name first, as GNU tools write them.
int UsageError(const QString& what) {
    Print(stderr, QStringLiteral("%1: %2. Справка: %1 --help\n").arg(Program, what));
    return 2;
}

int Failure(const QString& what) {
    Print(stderr, QStringLiteral("%1: %2\n").arg(Program, what));
    return 1;
}

// A text answer that did not reach its reader (a full disk, a closed
// standard output) is a failure: a script that saves --help or --version
// must not take an empty or cut file for the answer.
int Answer(const QString& text, const QString& what) {
    if (Print(stdout, text)) return 0;
    const int code = errno;
    const QString reason = code == EBADF   ? QStringLiteral("стандартный вывод закрыт")
                           : code == EPIPE ? QStringLiteral("читающая сторона канала закрыта")
                                           : platform::WriteErrorText(code);
    return Failure(QStringLiteral("%1 не выведена: %2.").arg(what, reason));
}

// What Qt itself says while a command runs: a successful run prints
// nothing on stderr (a script or cron takes any line there for trouble),
// and Qt's warnings, such as a session without XDG_RUNTIME_DIR, are kept to
// follow the program's own line only when the run fails.
class QtMessagesKept {
public:
    QtMessagesKept() { previous_ = qInstallMessageHandler(&Keep); }
    ~QtMessagesKept() { qInstallMessageHandler(previous_); }
    QtMessagesKept(const QtMessagesKept&) = delete;
    QtMessagesKept& operator=(const QtMessagesKept&) = delete;

    // After the program's own line of a failure.
    void PrintAfterFailure() const {
        const std::lock_guard lock(Mutex());
        for (const QString& line : Lines()) Print(stderr, line + QLatin1Char('\n'));
    }

private:
    static QStringList& Lines() {
        static QStringList lines;
        return lines;
    }
    // A module's worker thread may warn too.
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static void Keep(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        // A fatal message ends the program: it is said as it dies.
        if (type == QtFatalMsg) {
            if (previous_) return previous_(type, context, message);
            Print(stderr, message + QLatin1Char('\n'));
            return;
        }
        if (type == QtDebugMsg || type == QtInfoMsg) return;
        const std::lock_guard lock(Mutex());
        Lines() << message;
    }
    static inline QtMessageHandler previous_ = nullptr;
};

// Runs a request; empty for the windows. Only the writers make an
// application object: the text answers need none, and so no display and no
// platform plugin either.
class Runner {
public:
    // The application objects keep argc by reference: it is RunCommandLine's own.
    Runner(int& argc, char** argv) : argc_(argc), argv_(argv) {}

    std::optional<int> operator()(const core::WindowsRequest&) const { return std::nullopt; }

    // The windows start, and their application object takes Qt's options from argv.
    std::optional<int> operator()(const core::QtOptionsRequest&) const { return std::nullopt; }

    std::optional<int> operator()(const core::HelpRequest&) const {
        return Answer(HelpText(), QStringLiteral("Справка"));
    }

    std::optional<int> operator()(const core::QuestionRequest& request) const {
        const platform::Result<QString> answer = core::AnswerQuestion(request, ::isatty(STDOUT_FILENO) == 1);
        if (!answer) return Failure(answer.error());
        Print(stdout, *answer);
        return 0;
    }

    std::optional<int> operator()(const core::VersionRequest&) const {
        return Answer(VersionText(), QStringLiteral("Версия"));
    }

    std::optional<int> operator()(const core::IcsRequest& request) const {
        // The export's module is found beside the program, which needs the application's path.
        const QCoreApplication application(argc_, argv_);
        if (const platform::Result<int> written = WriteIcs(request.path, request.fromYear, request.toYear); !written)
            return Failure(written.error());
        return 0;
    }

    std::optional<int> operator()(const core::PdfRequest& request) const {
        const platform::Result<int> year = PdfYear(request);
        if (!year) return Failure(year.error());
        // The page is drawn with the desktop's faces but needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication application(argc_, argv_);
        if (request.months) {
            // The name days' table, which the main window fills at its start.
            almanac::FillAlmanac();
            if (const platform::Status written = core::WriteMonthPagesPdf(request.path, *year); !written)
                return Failure(written.error());
            return 0;
        }
        if (const platform::Status written = core::WriteYearPdf(request.path, *year); !written)
            return Failure(written.error());
        return 0;
    }

    std::optional<int> operator()(const core::DayRequest& request) const {
        // The sky's module is found beside the program, which needs the application's path.
        const QCoreApplication application(argc_, argv_);
        std::int32_t dayNumber = 0;
        if (request.dayNumber) {
            dayNumber = *request.dayNumber;
        } else {
            const platform::Result<platform::Today> today = platform::ReadToday();
            if (!today) return Failure(today.error());
            dayNumber = engine::DayNumber(today->year, today->month, today->day);
        }
        const sky::City* named = request.city.isEmpty() ? nullptr : sky::CityNamed(request.city);
        almanac::FillAlmanac();
        const core::DaySheet sheet = core::MakeDaySheet(dayNumber, named ? *named : core::SheetCity());
        if (request.json) {
            std::fwrite(core::DaySheetJson(sheet).constData(), 1, static_cast<std::size_t>(core::DaySheetJson(sheet).size()), stdout);
            std::fflush(stdout);
        } else {
            Print(stdout, core::DaySheetLines(sheet).join(u'\n') + u'\n');
        }
        return 0;
    }

private:
    int& argc_;
    char** argv_;
};

} // namespace

std::optional<int> RunCommandLine(int argc, char** argv) {
    // Bytes that are not UTF-8 would become another text, and a file name
    // another file: such an argument is refused before it is converted.
    for (int i = 1; i < argc; ++i)
        if (!platform::IsUtf8Text(argv[i]))
            return UsageError(QStringLiteral("аргумент «%1» не в кодировке UTF-8: имя файла в нём было бы прочитано как другое")
                                  .arg(QString::fromUtf8(argv[i])));
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    const platform::Result<core::CommandRequest> request = core::ParseCommandLine(arguments);
    if (!request) return UsageError(request.error());
    const QtMessagesKept messages;
    const std::optional<int> status = std::visit(Runner(argc, argv), *request);
    if (status && *status != 0) messages.PrintAfterFailure();
    return status;
}
