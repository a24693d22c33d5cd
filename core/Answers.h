// The calendar's questions asked from a command line: the weekday of a date,
// the days to it, between two dates and after one, a month's or a year's
// sheet, Easter and the church year, the name days of a day and the days of a
// name. Each is answered as Russian text, or as one JSON object for a script,
// with the engine's day numbers, so the 1918 switch and the Julian years are
// right wherever a date falls. No application object and no display: Qt Core
// only, for its strings and its JSON.
#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QCommandLineParser;

namespace core {

enum class Question { Weekday, Days, Between, Add, Month, Calendar, Easter, ChurchYear, Names, Name };

enum class ColorChoice { Auto, Always, Never };

// One question, its operands already read: dates as day numbers of the
// program's calendar, years and a month as numbers.
struct QuestionRequest {
    Question question = Question::Weekday;
    std::vector<std::int32_t> days; // the dates given, in order
    std::optional<int> year;        // empty: today's
    std::optional<int> month;       // with the year, for --month
    std::int64_t count = 0;         // the days of --add
    QString name;                   // --name
    bool json = false;
    bool inclusive = false;
    ColorChoice color = ColorChoice::Auto;
    friend bool operator==(const QuestionRequest&, const QuestionRequest&) = default;
};

// The long names of the questions' options and of the options that go with
// them; none of them takes a value but --color.
extern const QStringList QuestionOptionNames;
extern const QStringList QuestionModifierNames;

// A number of days after --add may be negative ("--add 1.1.2000 -5"): an
// argument of a minus and digits is moved past an end of options, where a
// parser takes it as an operand. `takesValue` tells an option whose value
// comes next, which stays in place whatever it looks like.
QStringList NegativeNumbersAsOperands(const QStringList& arguments,
                                      const std::function<bool(const QString&)>& takesValue);

// Whether a parsed command line names a question's option.
bool AsksQuestion(const QCommandLineParser& parser);

// The question a parsed command line asks, or why it asks none properly;
// nothing when no question's option was given at all. --help and --version
// are the caller's, checked first.
std::optional<platform::Result<QuestionRequest>> ParseQuestion(const QCommandLineParser& parser);

// A date as the command line takes it: ДД.ММ.ГГГГ (or Д.М.ГГГГ) or
// ГГГГ-ММ-ДД, a year of 1 to 5 digits, in the calendar in force on that date
// (Julian before 14 February 1918), or in one style alone (`style`: 'o' the
// old, 'n' the new, 0 none) where the 1918 gap does not apply. The day
// number, or the words of a usage error.
platform::Result<std::int32_t> ParseDateOperand(const QString& text, char style = 0);

// A day number as "YYYY-MM-DD" in the calendar in force: at least four
// digits of year, a minus before a year before 0.
QString IsoDate(std::int32_t dayNumber);

// The answer as it is printed (text lines or one JSON object, each ending in a
// new line), or a failure (the clock outside the calendar's years, a name the
// almanac does not hold). `terminal`: whether standard output is one, for
// --color=auto.
platform::Result<QString> AnswerQuestion(const QuestionRequest& request, bool terminal);

// The lines of a month's sheet, as `cal` prints it but Monday first: the title
// centred, the weekdays' headings, the weeks; each line padded to the sheet's
// width (20) so that sheets can stand side by side. Sundays and the great
// feasts in red with `color`.
QStringList MonthSheetLines(int year, int month, bool withYear, bool color);

// The days of a name in a civil year: the name as the almanac's lists write
// it, all its forms (that one first) and the day numbers; a name found by any
// of its forms, in any case, «е» for «ё». The failure names a name the almanac
// does not hold.
struct NameDayList {
    QString name;
    QStringList forms;
    std::vector<std::int32_t> days;
};
platform::Result<NameDayList> NameDaysOf(const QString& name, int year);

// "25 января 2027 года, понедельник": a day of such a list.
QString NameDayLine(std::int32_t dayNumber);

// Every form of every name the almanac holds, for a completer.
QStringList AllNameFormsList();

// The help's lines for the questions.
QString QuestionsHelpText();

} // namespace core
