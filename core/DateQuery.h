// What the weekday and day-count commands compute once the date dialog has
// given a date, and the words of their answers. The dialog loop and the
// boxes are the main window's; this part needs no window.
#pragma once

#include "engine/DateState.h"
#include "platform/Clock.h"

#include <QString>

#include <cstdint>

// Today's date and weekday into a command's dates.
void PutToday(engine::TDateState& state, const platform::Today& today);

// The entered date as the dialog gave it, before OrderDates may exchange it
// with today.
struct GivenDate {
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
};

// A command's dates from today and the given date, ordered and counted, with
// the given date's weekday found.
engine::TDateState QueryDates(const platform::Today& today, const GivenDate& given);

// The weekday's answer: the date named as the dialog's fields show it (the
// day and year as typed, the month 1..12 from its list), then its weekday.
QString WeekdayAnswerText(const QString& dayField, int month, const QString& yearField, int weekday);

// The day count's answer, worded by whether the entered date is still to come.
QString DaysAnswerText(const engine::TDateState& state);

// «О сегодняшнем дне»: today's name days, its events and its church day.
QString TodayBoxText(const platform::Today& today);

// Why a date from 1 to 13 February 1918 is refused: the box's lines (a
// carriage return between them), and the same words as one line, without the
// box's request for another date, for a message that goes on after them.
QString SwitchGapText();
QString SwitchGapLine();
