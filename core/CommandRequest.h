// What the command line asks for, as one value: the arguments are parsed
// once, before anything runs, and the runner (CommandLine) never looks at
// them again. The parser prints nothing, reads no clock and opens no file,
// so every command line can be checked here without running it.
//
// A new command is a new request type in the variant and its options in the
// parser's table; the runner then gets one more case. Text answers (help,
// version and the answers still to come) need neither a display nor an
// application object: only a request that writes a drawn page makes one.
#pragma once

#include "Answers.h"
#include "platform/Result.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <variant>

namespace core {

// Nothing of ours was given (no arguments at all, or only "--"): the windows start.
struct WindowsRequest {
    friend bool operator==(const WindowsRequest&, const WindowsRequest&) = default;
};

// Only options that Qt itself reads (-session ID, -platform NAME, -reverse,
// ... with their values, in their order): the windows start, and the
// application object takes these from argv as Qt always does.
struct QtOptionsRequest {
    QStringList arguments;
    friend bool operator==(const QtOptionsRequest&, const QtOptionsRequest&) = default;
};

struct HelpRequest {
    friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
};

struct VersionRequest {
    friend bool operator==(const VersionRequest&, const VersionRequest&) = default;
};

// --ics FILE --from YEAR --to YEAR: the years already checked for an export.
struct IcsRequest {
    QString path;
    int fromYear;
    int toYear;
    friend bool operator==(const IcsRequest&, const IcsRequest&) = default;
};

// --pdf FILE [--year YEAR] [--months]: no year means the clock's, read when
// it runs; --months writes a month a page instead of the year's page.
struct PdfRequest {
    QString path;
    std::optional<int> year;
    bool months = false;
    friend bool operator==(const PdfRequest&, const PdfRequest&) = default;
};

// --day [ДАТА] [--city ГОРОД] [--json]: the day already checked; no day means
// today, read when it runs, and no city the one remembered (or the zone's).
struct DayRequest {
    std::optional<std::int32_t> dayNumber;
    QString city; // a name of the list, empty: none given
    bool json = false;
    friend bool operator==(const DayRequest&, const DayRequest&) = default;
};

using CommandRequest =
    std::variant<WindowsRequest, QtOptionsRequest, HelpRequest, VersionRequest, IcsRequest, PdfRequest,
                 QuestionRequest, DayRequest>;

// The request of a command line (`arguments` as argv gives them, the
// program's name first), or why it is none: the Russian words of a usage
// error, without the program's name or the pointer to --help.
platform::Result<CommandRequest> ParseCommandLine(const QStringList& arguments);

// Whether `argument` is one of Qt's own options (-platform, --platform,
// -style=NAME, ...), and whether it takes the next argument as its value.
enum class QtOption { None, Alone, WithValue };
QtOption QtOptionOf(const QString& argument);

} // namespace core
