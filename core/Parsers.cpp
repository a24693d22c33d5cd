#include "Parsers.h"

std::optional<int> ParseYearText(QStringView text) {
    const QStringView digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 5) return std::nullopt;
    int value = 0;
    for (const QChar c : digits) {
        // Only ASCII digits: QChar::isDigit would take other scripts' digits too.
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}
