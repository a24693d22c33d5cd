#include "Parsers.h"

#include "engine/CalendarRules.h"

namespace core {

std::optional<int> ParseYearText(QStringView text) {
    const QStringView digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 5) return std::nullopt;
    int year = 0;
    for (const QChar c : digits) {
        // Only the ASCII digits: QChar::isDigit would take other scripts' digits too.
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        year = year * 10 + (c.unicode() - '0');
    }
    if (year < engine::MinYear || year > engine::MaxYear) return std::nullopt;
    return year;
}

} // namespace core
