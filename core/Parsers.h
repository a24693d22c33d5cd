// The texts typed into the program's fields, made into numbers. No window
// here: the windows, and a command line, use the same rules.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// What the date dialog makes of its entry.
enum EntryOutcome : std::int32_t {
    EntryAccepted = 0,
    EntryInvalid = 1,
    EntryInSwitchGap = 2,
    EntryCancelled = 3,
};

// The result of converting a field's text: the value and the 1-based position
// at which conversion failed (0 on success).
struct ParsedInteger {
    std::int32_t value;
    int errorPosition;
    friend bool operator==(const ParsedInteger&, const ParsedInteger&) = default;
};

// The date dialog's conversion of a field's text: optional leading blanks,
// then a decimal number with an optional "-" or "+", or a hexadecimal one
// after "$", "x", "X" or "0x"/"0X". Anything else, a trailing blank included,
// fails there.
ParsedInteger ParseFieldInteger(const QString& text);

// The outcome for the converted entry (month 0 when none is chosen).
std::int32_t ValidateEntry(const ParsedInteger& year, std::int32_t month, const ParsedInteger& day);

// A year of the program's own fields and of the command line: a decimal
// number 0..99999, blanks around it ignored. A sign, letters, a hexadecimal
// form, more digits or nothing at all are refused.
std::optional<int> ParseYearText(QStringView text);
