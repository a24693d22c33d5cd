// The date entry: the texts of the day and year fields and the chosen month
// through ParseFieldInteger and ValidateEntry. Once as the dialog holds them
// (at most 2 and 5 characters), once as they came, however long.
#include "FuzzCheck.h"

#include "core/Parsers.h"
#include "engine/CalendarRules.h"

#include <QRegularExpression>
#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

namespace {

constexpr qsizetype kDayFieldLength = 2;
constexpr qsizetype kYearFieldLength = 5;

// The accepted forms, written as one pattern: blanks, then a signed decimal
// number or a hexadecimal one after its mark.
const QRegularExpression& FieldPattern() {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral(" *(?:(?<sign>[-+]?)(?<dec>[0-9]+)|(?:\\$|x|X|0x|0X)(?<hex>[0-9A-Fa-f]+))")));
    return pattern;
}

// The value the text must convert to, by Qt's own number conversion: the
// magnitude stops at INT32_MAX, the sign is applied after.
bool ExpectedValue(const QString& text, std::int32_t& value) {
    const QRegularExpressionMatch match = FieldPattern().match(text);
    if (!match.hasMatch()) return false;
    const bool hex = match.capturedLength(u"hex") > 0;
    const QString digits = hex ? match.captured(u"hex") : match.captured(u"dec");
    bool ok = false;
    const qulonglong magnitude = digits.toULongLong(&ok, hex ? 16 : 10);
    const std::int32_t limited = !ok || magnitude > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(magnitude);
    value = match.captured(u"sign") == QLatin1String("-") ? -limited : limited;
    return true;
}

ParsedInteger CheckedParse(const QString& text) {
    const ParsedInteger parsed = ParseFieldInteger(text);
    const qsizetype length = text.size();
    FUZZ_CHECK(parsed.errorPosition == 0 || (parsed.errorPosition >= 1 && parsed.errorPosition <= length + 1));
    std::int32_t expected = 0;
    const bool valid = ExpectedValue(text, expected);
    FUZZ_CHECK(valid == (parsed.errorPosition == 0));
    if (valid) FUZZ_CHECK(parsed.value == expected);
    return parsed;
}

// position: the month list's current index, -1 when nothing is chosen.
void CheckEntry(const QString& dayText, const QString& yearText, int position, bool asInTheDialog) {
    const ParsedInteger day = CheckedParse(dayText);
    const ParsedInteger year = CheckedParse(yearText);
    const std::int32_t month = position + 1;
    const std::int32_t status = ValidateEntry(year, month, day);

    FUZZ_CHECK(status == EntryAccepted || status == EntryInvalid || status == EntryInSwitchGap);

    const bool converted = day.errorPosition == 0 && year.errorPosition == 0;
    const bool monthChosen = month >= 1 && month <= 12;
    if (status == EntryAccepted) {
        FUZZ_CHECK(converted && monthChosen);
        FUZZ_CHECK(year.value >= engine::MinYear);
        FUZZ_CHECK(day.value >= 1 && day.value <= engine::MonthLength(year.value, month));
        FUZZ_CHECK(!engine::IsInSwitchGap(year.value, month, day.value));
        if (asInTheDialog) FUZZ_CHECK(engine::IsValidDate(year.value, month, day.value));
    }
    if (status == EntryInSwitchGap) {
        FUZZ_CHECK(year.value == engine::SwitchYear && month == engine::SwitchMonth &&
                   day.value < engine::FirstGregorianDay);
    }
    // A real date is never turned away.
    if (converted && monthChosen && engine::IsValidDate(year.value, month, day.value))
        FUZZ_CHECK(status == EntryAccepted);
}

QString Decode(const std::string& bytes, bool utf8) {
    return utf8 ? QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()))
                : QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int position = input.ConsumeIntegralInRange<int>(-1, 11);
    const bool utf8 = input.ConsumeBool();
    const std::string dayBytes = input.ConsumeRandomLengthString(256);
    const std::string yearBytes = input.ConsumeRandomLengthString(256);
    const QString dayText = Decode(dayBytes, utf8);
    const QString yearText = Decode(yearBytes, utf8);

    CheckEntry(dayText.left(kDayFieldLength), yearText.left(kYearFieldLength), position, true);
    CheckEntry(dayText, yearText, position, false);
    return 0;
}
