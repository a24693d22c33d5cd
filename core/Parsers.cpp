#include "Parsers.h"

std::optional<int> ParseYearText(QStringView text) {
    const QStringView digits = text.trimmed();
    // Five digits at most: a longer text is refused, never read in part.
    if (digits.isEmpty() || digits.size() > 5) return std::nullopt;
    int year = 0;
    for (const QChar c : digits) {
        // Only the ASCII digits: QChar::isDigit would take other scripts' too.
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        year = year * 10 + (c.unicode() - '0'); // [0, 99999]
    }
    return year;
}
