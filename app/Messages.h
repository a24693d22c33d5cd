// The texts of the boxes that more than one window shows: the refusal of a
// date, and the failure of printing, be it the month sheet or the year.
#pragma once

#include "platform/MessageBox.h"

#include <QString>

inline QString ErrorCaptionText() { return QStringLiteral(" Ошибка"); }
inline QString InvalidDateText() { return QStringLiteral("Вы неправильно ввели дату!"); }

inline QString PrintFailedText() { return QStringLiteral("Ошибка печати!"); }
inline QString PrintFailedCaptionText() { return QStringLiteral(" Календарь"); }
inline void ShowPrintFailed() {
    platform::ShowMessageBox(PrintFailedText(), PrintFailedCaptionText(), platform::BoxIcon::Error);
}
