// The greeting shown at start-up on a holiday: the program's own table of
// days, then the church calendar's feasts, put into the one box's words.
#pragma once

#include <QString>

#include <optional>

// How the box looks: a holiday greets, Friday the 13th warns.
enum class GreetingTone { Festive, Ominous };

struct Greeting {
    QString text;
    QString caption;
    GreetingTone tone;
};

// The table's greeting for the day, if any; the first row that holds wins.
std::optional<Greeting> FindGreeting(int month, int day, int weekday);

// The greeting of the day: the table's, then in the same box the church
// calendar's (Easter; Christmas after 2100, when 7 January no longer greets).
std::optional<Greeting> FindDayGreeting(int year, int month, int day, int weekday);
