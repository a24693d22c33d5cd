// The texts of the boxes that more than one window shows: the refusal of a
// date, and the failure of printing, be it the month sheet or the year.
#pragma once

#include "platform/MessageBox.h"
#include "platform/Printing.h"

#include <QString>

inline QString ErrorCaptionText() { return QStringLiteral(" Ошибка"); }
inline QString InvalidDateText() { return QStringLiteral("Вы неправильно ввели дату!"); }

inline QString PrintFailedText() { return QStringLiteral("Ошибка печати!"); }
inline QString PrintFailedCaptionText() { return QStringLiteral(" Календарь"); }
// The failure, with the reason on a line under it where there is one.
inline void ShowPrintFailed(const platform::PrintOutcome& outcome) {
    platform::ShowMessageBox(platform::PrintFailureText(PrintFailedText(), outcome), PrintFailedCaptionText(),
                             platform::BoxIcon::Error);
}
