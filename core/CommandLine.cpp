#include "CommandLine.h"

#include "IcsExport.h"
#include "Parsers.h"

#include "YearPage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <memory>

namespace {

const QString Program = QStringLiteral("tarvel-calendar");

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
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
        "  --pdf ФАЙЛ [--year ГОД]\n"
        "                    записать страницу года (по умолчанию текущего) в ФАЙЛ PDF\n"
        "  -h, --help        показать эту справку и выйти\n"
        "  -v, --version     показать версию и выйти\n"
        "\n"
        "Файл записывается целиком или не записывается вовсе. Окно не открывается,\n"
        "дисплей не нужен.\n"
        "\n"
        "Код выхода: 0 — готово, 1 — файл не удалось записать, 2 — ошибка в параметрах.\n");
}

QString VersionText() {
    return QStringLiteral("tarvel-calendar («\"Тарвель\" календарь») %1\n").arg(QStringLiteral(TARVEL_VERSION));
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

// QCommandLineParser tells only in English which option lacks its value: find it.
QString MissingValueOption(const QStringList& arguments, const QStringList& valueOptions) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) break;
        for (const QString& name : valueOptions)
            if (argument == QLatin1String("--") + name && i + 1 == arguments.size()) return argument;
    }
    return {};
}

} // namespace

std::optional<int> RunCommandLine(int argc, char** argv) {
    if (argc <= 1) return std::nullopt;

    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption ics(QStringLiteral("ics"), QString(), QStringLiteral("ФАЙЛ"));
    const QCommandLineOption from(QStringLiteral("from"), QString(), QStringLiteral("ГОД"));
    const QCommandLineOption to(QStringLiteral("to"), QString(), QStringLiteral("ГОД"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QString(), QStringLiteral("ФАЙЛ"));
    const QCommandLineOption year(QStringLiteral("year"), QString(), QStringLiteral("ГОД"));
    parser.addOptions({help, version, ics, from, to, pdf, year});

    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString name = parser.unknownOptionNames().constFirst();
            return UsageError(QStringLiteral("неизвестный параметр «%1%2»")
                                  .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
        }
        const QString option = MissingValueOption(
            arguments, {QStringLiteral("ics"), QStringLiteral("from"), QStringLiteral("to"), QStringLiteral("pdf"),
                        QStringLiteral("year")});
        if (!option.isEmpty()) return UsageError(QStringLiteral("после «%1» нет значения").arg(option));
        return UsageError(QStringLiteral("параметры не разобраны (%1)").arg(parser.errorText()));
    }
    if (!parser.positionalArguments().isEmpty())
        return UsageError(QStringLiteral("лишний аргумент «%1»").arg(parser.positionalArguments().constFirst()));
    for (const QCommandLineOption* option : {&ics, &from, &to, &pdf, &year})
        if (parser.values(*option).size() > 1)
            return UsageError(QStringLiteral("«--%1» задан больше одного раза").arg(option->names().constFirst()));

    if (parser.isSet(help)) {
        Print(stdout, HelpText());
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, VersionText());
        return 0;
    }

    const auto parseYear = [&parser](const QCommandLineOption& option) -> std::optional<int> {
        return ParseYearText(parser.value(option));
    };
    const auto badYear = [&parser](const QCommandLineOption& option) {
        return UsageError(QStringLiteral("неверный год в «--%1»: «%2» (нужно целое число без знака)")
                              .arg(option.names().constFirst(), parser.value(option)));
    };

    if (parser.isSet(ics) && parser.isSet(pdf)) return UsageError(QStringLiteral("«--ics» и «--pdf» — за один запуск только одно"));
    if (parser.isSet(ics)) {
        if (parser.isSet(year)) return UsageError(QStringLiteral("«--year» относится к «--pdf», для «--ics» годы задают «--from» и «--to»"));
        if (!parser.isSet(from)) return UsageError(QStringLiteral("для «--ics» не задан «--from ГОД»"));
        if (!parser.isSet(to)) return UsageError(QStringLiteral("для «--ics» не задан «--to ГОД»"));
        if (parser.value(ics).isEmpty()) return UsageError(QStringLiteral("пустое имя файла в «--ics»"));
        const std::optional<int> first = parseYear(from);
        if (!first) return badYear(from);
        const std::optional<int> last = parseYear(to);
        if (!last) return badYear(to);
        if (const QString why = IcsRangeError(*first, *last); !why.isEmpty()) {
            QString line = why;
            if (line.endsWith(QLatin1Char('.'))) line.chop(1);
            return UsageError(line);
        }
        const QCoreApplication application(argc, argv);
        if (const platform::Status written = WriteIcs(parser.value(ics), *first, *last); !written)
            return Failure(written.error());
        return 0;
    }
    if (parser.isSet(pdf)) {
        if (parser.isSet(from) || parser.isSet(to))
            return UsageError(QStringLiteral("«--from» и «--to» относятся к «--ics», для «--pdf» год задаёт «--year»"));
        if (parser.value(pdf).isEmpty()) return UsageError(QStringLiteral("пустое имя файла в «--pdf»"));
        int pageYear = QDate::currentDate().year();
        if (parser.isSet(year)) {
            const std::optional<int> parsed = parseYear(year);
            if (!parsed) return badYear(year);
            pageYear = *parsed;
        }
        // The page is drawn with the desktop's faces but needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication application(argc, argv);
        QString error;
        if (!core::WriteYearPdf(parser.value(pdf), pageYear, &error)) return Failure(error);
        return 0;
    }
    if (parser.isSet(from) || parser.isSet(to) || parser.isSet(year))
        return UsageError(QStringLiteral("годы задают вместе с «--ics» или «--pdf»"));
    return std::nullopt;
}
