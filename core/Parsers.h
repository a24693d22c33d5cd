// Parsers of what a user types, shared by the windows and the command line.
#pragma once

#include <QStringView>

#include <optional>

namespace core {

// A year 0..99999 written in decimal digits, blanks around it ignored.
// Anything else (a sign, letters, more digits, nothing) is refused.
std::optional<int> ParseYearText(QStringView text);

} // namespace core
