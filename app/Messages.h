// The texts of the boxes that refuse a date, shared by every window that takes one.
#pragma once

#include <QString>

inline QString ErrorCaptionText() { return QStringLiteral(" Ошибка"); }
inline QString InvalidDateText() { return QStringLiteral("Вы неправильно ввели дату!"); }
