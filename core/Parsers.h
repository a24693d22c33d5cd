// Parsers of what the user types, for the windows and the command line alike.
#pragma once

#include <QStringView>

#include <optional>

// A year as typed: decimal digits only, at most five of them (0..99999),
// blanks around them ignored. A sign, a letter, a hexadecimal form, more
// digits or nothing at all is refused.
std::optional<int> ParseYearText(QStringView text);
