#include "Parsers.h"

#include "engine/CalendarRules.h"

#include <algorithm>

namespace {

int HexDigit(QChar c) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F')) return c.unicode() - 'A' + 10;
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f')) return c.unicode() - 'a' + 10;
    return -1;
}

int DecimalDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : -1; }

} // namespace

ParsedInteger ParseFieldInteger(const QString& text) {
    const qsizetype length = text.size();
    qsizetype i = 0;
    while (i < length && text.at(i) == QLatin1Char(' ')) ++i;

    bool negative = false;
    bool hex = false;
    if (i < length) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('-') || c == QLatin1Char('+')) {
            negative = c == QLatin1Char('-');
            ++i;
        } else if (c == QLatin1Char('$') || c == QLatin1Char('x') || c == QLatin1Char('X')) {
            hex = true;
            ++i;
        } else if (c == QLatin1Char('0') && i + 1 < length &&
                   (text.at(i + 1) == QLatin1Char('x') || text.at(i + 1) == QLatin1Char('X'))) {
            hex = true;
            i += 2;
        }
    }

    // At least one digit, then digits to the end. The value grows in 64 bits
    // and saturates, so a long pasted text cannot overflow.
    const int base = hex ? 16 : 10;
    std::int64_t value = 0;
    qsizetype digits = 0;
    for (; i < length; ++i) {
        const int digit = hex ? HexDigit(text.at(i)) : DecimalDigit(text.at(i));
        if (digit < 0) break;
        value = std::min<std::int64_t>(value * base + digit, INT32_MAX);
        ++digits;
    }
    const auto accepted = static_cast<std::int32_t>(value);
    if (digits == 0 || i < length) return {accepted, static_cast<int>(std::min<qsizetype>(i + 1, INT32_MAX))};
    return {negative ? -accepted : accepted, 0};
}

std::int32_t ValidateEntry(const ParsedInteger& year, std::int32_t month, const ParsedInteger& day) {
    std::int32_t status = EntryAccepted;
    const bool converted = year.errorPosition == 0 && day.errorPosition == 0;
    if (!converted || !engine::IsValidDate(year.value, month, day.value)) status = EntryInvalid;
    // The gap test comes last and looks at the stored values, whatever came before.
    if (engine::IsInSwitchGap(year.value, month, day.value)) status = EntryInSwitchGap;
    return status;
}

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
