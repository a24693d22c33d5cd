#include "CommandRequest.h"

#include "DaySheet.h"
#include "IcsEvents.h"
#include "Parsers.h"

#include <QCommandLineParser>

#include <array>

namespace core {

namespace {

using platform::Fail;
using platform::Result;

// The options the application object reads from argv by itself, and whether
// each takes a value (given after it, or after "=").
struct QtOptionName {
    QLatin1StringView name;
    bool value;
};
constexpr std::array QtOptionNames{
    QtOptionName{QLatin1StringView("session"), true},         // what the session manager restarts us with
    QtOptionName{QLatin1StringView("platform"), true},
    QtOptionName{QLatin1StringView("platformpluginpath"), true},
    QtOptionName{QLatin1StringView("platformtheme"), true},
    QtOptionName{QLatin1StringView("plugin"), true},
    QtOptionName{QLatin1StringView("display"), true},
    QtOptionName{QLatin1StringView("style"), true},
    QtOptionName{QLatin1StringView("stylesheet"), true},
    QtOptionName{QLatin1StringView("reverse"), false},
    QtOptionName{QLatin1StringView("widgetcount"), false},
    QtOptionName{QLatin1StringView("qwindowgeometry"), true},
    QtOptionName{QLatin1StringView("qwindowicon"), true},
    QtOptionName{QLatin1StringView("qwindowtitle"), true},
    QtOptionName{QLatin1StringView("geometry"), true},
    QtOptionName{QLatin1StringView("name"), true},
    QtOptionName{QLatin1StringView("title"), true},
    QtOptionName{QLatin1StringView("nograb"), false},
    QtOptionName{QLatin1StringView("dograb"), false},
};

// Our options, one row each: a later command adds its options here and its
// request in ParseOurOptions. The table is read before Qt's, so an option of
// ours wins over one of Qt's of the same name.
struct OurOption {
    QLatin1StringView name;
    QLatin1StringView shortName; // empty: none
    bool value;
};
constexpr std::array OurOptions{
    OurOption{QLatin1StringView("help"), QLatin1StringView("h"), false},
    OurOption{QLatin1StringView("version"), QLatin1StringView("v"), false},
    OurOption{QLatin1StringView("ics"), {}, true},
    OurOption{QLatin1StringView("from"), {}, true},
    OurOption{QLatin1StringView("to"), {}, true},
    OurOption{QLatin1StringView("pdf"), {}, true},
    OurOption{QLatin1StringView("year"), {}, true},
    OurOption{QLatin1StringView("months"), {}, false},
    // The questions (core/Answers): their operands follow them as arguments.
    OurOption{QLatin1StringView("weekday"), {}, false},
    OurOption{QLatin1StringView("days"), {}, false},
    OurOption{QLatin1StringView("between"), {}, false},
    OurOption{QLatin1StringView("add"), {}, false},
    OurOption{QLatin1StringView("month"), {}, false},
    OurOption{QLatin1StringView("calendar"), {}, false},
    OurOption{QLatin1StringView("easter"), {}, false},
    OurOption{QLatin1StringView("church-year"), {}, false},
    OurOption{QLatin1StringView("names"), {}, false},
    OurOption{QLatin1StringView("name"), {}, false},
    OurOption{QLatin1StringView("json"), {}, false},
    OurOption{QLatin1StringView("color"), {}, true},
    OurOption{QLatin1StringView("inclusive"), {}, false},
    OurOption{QLatin1StringView("old-style"), {}, false},
    OurOption{QLatin1StringView("new-style"), {}, false},
    OurOption{QLatin1StringView("day"), {}, false}, // its date, if any, is the one argument after it
    OurOption{QLatin1StringView("city"), {}, true},
};

// The option of ours an argument names in its long form ("--ics",
// "--ics=a.ics"), or null.
const OurOption* OurLongOption(const QString& argument) {
    if (!argument.startsWith(QLatin1String("--"))) return nullptr;
    const QStringView name = QStringView(argument).sliced(2).split(QLatin1Char('=')).constFirst();
    for (const OurOption& option : OurOptions)
        if (name == option.name) return &option;
    return nullptr;
}

// Whether the argument is one of our options with its value still to come.
// QCommandLineParser takes the argument after "--ics" as the file name
// whatever it looks like ("--ics -reverse" names a file), so such a value is
// never taken for one of Qt's options.
bool TakesOurValue(const QString& argument) {
    const OurOption* option = OurLongOption(argument);
    return option && option->value && !argument.contains(QLatin1Char('='));
}

// QCommandLineParser tells only in English which option lacks its value: find it.
std::optional<QString> MissingValueOption(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) break;
        if (TakesOurValue(argument) && i + 1 == arguments.size()) return argument;
    }
    return std::nullopt;
}

// Nor which one was given a value it does not take ("--help=yes").
std::optional<QString> UnexpectedValueOption(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) break;
        const OurOption* option = OurLongOption(argument);
        if (option && !option->value && argument.contains(QLatin1Char('=')))
            return argument.section(QLatin1Char('='), 0, 0);
    }
    return std::nullopt;
}

// --day [ДАТА] [--city ГОРОД] [--json], alone: its one argument is the date.
Result<CommandRequest> DayRequestOf(const QCommandLineParser& parser) {
    for (const QLatin1StringView other : {QLatin1StringView("ics"), QLatin1StringView("pdf"), QLatin1StringView("from"),
                                          QLatin1StringView("to"), QLatin1StringView("year")})
        if (parser.isSet(other)) return Fail(QStringLiteral("«--day» и «--%1» — за один запуск только одно").arg(other));
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) return Fail(QStringLiteral("лишний аргумент «%1»").arg(positional.at(1)));
    DayRequest request;
    if (!positional.isEmpty()) {
        const Result<std::int32_t> day = ParseSheetDate(positional.constFirst());
        if (!day) return Fail(day.error());
        request.dayNumber = *day;
    }
    if (parser.isSet(QStringLiteral("city"))) {
        const sky::City* city = sky::CityNamed(parser.value(QStringLiteral("city")));
        if (!city) return Fail(UnknownCityText(parser.value(QStringLiteral("city"))));
        request.city = city->name;
    }
    request.json = parser.isSet(QStringLiteral("json"));
    return CommandRequest(request);
}

// Our own options, from the arguments that are not Qt's.
Result<CommandRequest> ParseOurOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    for (const OurOption& option : OurOptions) {
        QStringList names{option.name};
        if (!option.shortName.isEmpty()) names.prepend(option.shortName);
        // Only whether it takes a value matters: the help text is our own.
        parser.addOption(QCommandLineOption(names, QString(), option.value ? QStringLiteral("ЗНАЧЕНИЕ") : QString()));
    }
    const QString help = QStringLiteral("help");
    const QString version = QStringLiteral("version");
    const QString ics = QStringLiteral("ics");
    const QString from = QStringLiteral("from");
    const QString to = QStringLiteral("to");
    const QString pdf = QStringLiteral("pdf");
    const QString year = QStringLiteral("year");
    const QString months = QStringLiteral("months");

    if (!parser.parse(NegativeNumbersAsOperands(arguments, TakesOurValue))) {
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString name = parser.unknownOptionNames().constFirst();
            return Fail(QStringLiteral("неизвестный параметр «%1%2»")
                            .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
        }
        if (const std::optional<QString> option = MissingValueOption(arguments))
            return Fail(QStringLiteral("после «%1» нет значения").arg(*option));
        if (const std::optional<QString> option = UnexpectedValueOption(arguments))
            return Fail(QStringLiteral("у «%1» не бывает значения").arg(*option));
        return Fail(QStringLiteral("параметры не разобраны (%1)").arg(parser.errorText()));
    }
    // --help and --version win over a question, whose operands are then left unread.
    const bool helpOrVersion = parser.isSet(help) || parser.isSet(version);
    if (!helpOrVersion && parser.isSet(QStringLiteral("day"))) {
        if (AsksQuestion(parser))
            return Fail(QStringLiteral("«--day» и другой вопрос — за один запуск только один вопрос"));
        return DayRequestOf(parser);
    }
    if (!helpOrVersion && parser.isSet(QStringLiteral("city")))
        return Fail(QStringLiteral("«--city» относится к «--day»"));
    const std::optional<Result<QuestionRequest>> question = helpOrVersion ? std::nullopt : ParseQuestion(parser);
    if (question) return *question ? Result<CommandRequest>(**question) : Fail(question->error());
    if (!parser.positionalArguments().isEmpty() && !(helpOrVersion && (AsksQuestion(parser) || parser.isSet(QStringLiteral("day")))))
        return Fail(QStringLiteral("лишний аргумент «%1»").arg(parser.positionalArguments().constFirst()));
    for (const OurOption& option : OurOptions)
        if (option.value && parser.values(option.name).size() > 1)
            return Fail(QStringLiteral("«--%1» задан больше одного раза").arg(option.name));

    if (parser.isSet(help)) return CommandRequest(HelpRequest{});
    if (parser.isSet(version)) return CommandRequest(VersionRequest{});

    const auto badYear = [&parser](const QString& option) {
        return Fail(QStringLiteral("неверный год в «--%1»: «%2» (нужно целое число без знака)")
                        .arg(option, parser.value(option)));
    };

    if (parser.isSet(ics) && parser.isSet(pdf)) return Fail(QStringLiteral("«--ics» и «--pdf» — за один запуск только одно"));
    if (parser.isSet(ics)) {
        if (parser.isSet(year)) return Fail(QStringLiteral("«--year» относится к «--pdf», для «--ics» годы задают «--from» и «--to»"));
        if (parser.isSet(months)) return Fail(QStringLiteral("«--months» относится к «--pdf»"));
        if (!parser.isSet(from)) return Fail(QStringLiteral("для «--ics» не задан «--from ГОД»"));
        if (!parser.isSet(to)) return Fail(QStringLiteral("для «--ics» не задан «--to ГОД»"));
        if (parser.value(ics).isEmpty()) return Fail(QStringLiteral("пустое имя файла в «--ics»"));
        const std::optional<int> first = ParseYearText(parser.value(from));
        if (!first) return badYear(from);
        const std::optional<int> last = ParseYearText(parser.value(to));
        if (!last) return badYear(to);
        if (const platform::Status range = CheckIcsRange(*first, *last); !range) {
            // The dialog's sentence, as one line of a usage error.
            QString line = range.error();
            if (line.endsWith(QLatin1Char('.'))) line.chop(1);
            return Fail(line);
        }
        return CommandRequest(IcsRequest{parser.value(ics), *first, *last});
    }
    if (parser.isSet(pdf)) {
        if (parser.isSet(from) || parser.isSet(to))
            return Fail(QStringLiteral("«--from» и «--to» относятся к «--ics», для «--pdf» год задаёт «--year»"));
        if (parser.value(pdf).isEmpty()) return Fail(QStringLiteral("пустое имя файла в «--pdf»"));
        PdfRequest request{parser.value(pdf), std::nullopt, parser.isSet(months)};
        if (parser.isSet(year)) {
            request.year = ParseYearText(parser.value(year));
            if (!request.year) return badYear(year);
        }
        return CommandRequest(request);
    }
    if (parser.isSet(from) || parser.isSet(to) || parser.isSet(year))
        return Fail(QStringLiteral("годы задают вместе с «--ics» или «--pdf»"));
    if (parser.isSet(months)) return Fail(QStringLiteral("«--months» относится к «--pdf»"));
    return CommandRequest(WindowsRequest{});
}

// What is said of Qt's options given with `command` ("--ics", "--pdf"),
// which opens no window: the first one is named as it was given, without
// its value.
QString QtOptionsRefusal(const QStringList& qtArguments, const QString& command) {
    return QStringLiteral("«%1» — параметр Qt для окон программы, а «%2» окон не открывает")
        .arg(qtArguments.value(0).section(QLatin1Char('='), 0, 0), command);
}

} // namespace

QtOption QtOptionOf(const QString& argument) {
    QStringView body(argument);
    if (body.startsWith(QLatin1String("--"))) body = body.mid(2);
    else if (body.startsWith(QLatin1Char('-'))) body = body.mid(1);
    else return QtOption::None;
    const qsizetype equals = body.indexOf(QLatin1Char('='));
    const QStringView name = equals < 0 ? body : body.first(equals);
    for (const QtOptionName& option : QtOptionNames) {
        if (name != option.name) continue;
        if (!option.value) return equals < 0 ? QtOption::Alone : QtOption::None;
        return equals < 0 ? QtOption::WithValue : QtOption::Alone;
    }
    return QtOption::None;
}

namespace {

// The option that asked for a command of ours that opens no window.
QString CommandOption(const CommandRequest& request) {
    if (std::holds_alternative<IcsRequest>(request)) return QStringLiteral("--ics");
    if (const auto* question = std::get_if<QuestionRequest>(&request))
        return QStringLiteral("--") + QuestionOptionNames.value(static_cast<qsizetype>(question->question));
    return QStringLiteral("--pdf");
}

} // namespace

Result<CommandRequest> ParseCommandLine(const QStringList& arguments) {
    // Qt's options are set aside first, each with its value, so that our
    // parser never reads "-platform" as the short options -p -l -a ...
    QStringList ours{arguments.value(0)};
    QStringList qt;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            ours += arguments.mid(i);
            break;
        }
        const bool ourValue = TakesOurValue(argument);
        const QtOption option = OurLongOption(argument) ? QtOption::None : QtOptionOf(argument);
        QStringList& into = option == QtOption::None ? ours : qt;
        into << argument;
        if ((ourValue || option == QtOption::WithValue) && i + 1 < arguments.size()) into << arguments[++i];
    }

    Result<CommandRequest> request = ParseOurOptions(ours);
    if (!request || qt.isEmpty()) return request;
    if (std::holds_alternative<WindowsRequest>(*request)) return CommandRequest(QtOptionsRequest{qt});
    // The text answers go out whatever else was given, as --help does beside a command.
    if (std::holds_alternative<HelpRequest>(*request) || std::holds_alternative<VersionRequest>(*request))
        return request;
    // Qt's options go with the windows alone, and a command of ours opens none.
    return Fail(QtOptionsRefusal(qt, CommandOption(*request)));
}

} // namespace core
