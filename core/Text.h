// The engine and the almanac keep their texts in UTF-8; the windows show QString.
#pragma once

#include <QString>

#include <string_view>

inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The text with its first letter a capital, as a line or a heading begins.
inline QString Capitalised(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}
