// Reading numbers that a user typed or pasted into this program's own fields.
#pragma once

#include <QStringView>

#include <optional>

// A year as this program's own windows and its command line take it: decimal
// digits only, 0..99999, with blanks around them ignored (a year copied from a
// web page often carries them). A sign, letters, a hexadecimal form, a sixth
// digit or an empty text gives no year.
std::optional<int> ParseYearText(QStringView text);
