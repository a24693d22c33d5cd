#include "ChurchCalendar.h"

#include "CalendarRules.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace engine {

namespace {

constexpr std::int32_t Sunday = 1;

constexpr ChurchDay Easter(std::int32_t offset) { return {true, offset, 0, 0}; }
constexpr ChurchDay Julian(std::int32_t month, std::int32_t day, std::int32_t yearsAfter = 0) {
    return {false, 0, month, day, yearsAfter, false};
}
constexpr ChurchDay SaturdayBefore(std::int32_t month, std::int32_t day) { return {false, 0, month, day, 0, true}; }

// One row of the church calendar: the rule, and the sentence that
// «О сегодняшнем дне» says on each of its days.
struct Entry {
    FeastRule rule;
    std::string_view today;
};

constexpr Entry Day(std::string_view name, FeastRank rank, ChurchDay day, std::string_view today,
                    std::string_view shortName) {
    return {{name, FeastKind::Feast, rank, day, day, shortName}, today};
}
constexpr Entry Period(std::string_view name, FeastKind kind, ChurchDay first, ChurchDay last,
                       std::string_view today, std::string_view shortName) {
    return {{name, kind, FeastRank::Ordinary, first, last, shortName}, today};
}
constexpr Entry Parental(std::string_view name, ChurchDay day, std::string_view today, std::string_view shortName) {
    return {{name, FeastKind::ParentalSaturday, FeastRank::Ordinary, day, day, shortName}, today};
}

constexpr FeastRank Pascha = FeastRank::Pascha;
constexpr FeastRank Twelve = FeastRank::Twelve;
constexpr FeastRank Great = FeastRank::Great;
constexpr FeastRank Ordinary = FeastRank::Ordinary;

// The names as the church calendars of the Moscow Patriarchate print them.
// Великий пост runs from the Monday after Прощёное воскресенье to the
// Saturday before Easter, Страстная седмица being its last six days; Петров
// пост from the Monday after the Sunday of All Saints to the eve of the
// apostles' day. A сплошная седмица is the week from the Monday after its
// Sunday to the next Sunday; the Святки run from Christmas to the day before
// the Крещенский сочельник, and both сочельники are days of strict fast; so
// are the days of the Beheading and of the Cross. The parental Saturdays are the
// Saturday before the Sunday of the Last Judgement, the second, third and
// fourth Saturdays of Lent, the Saturday before Trinity and the Saturday
// before the feast of St Demetrius (26 October); Радоница is the Tuesday of
// the second week after Easter.
const auto kEntries = std::to_array<Entry>({
    Period("Седмица мытаря и фарисея", FeastKind::Week, Easter(-69), Easter(-63),
           "Идёт сплошная седмица мытаря и фарисея.", "Сплошная седмица"),
    Parental("Вселенская родительская (мясопустная) суббота", Easter(-57),
             "Сегодня Вселенская родительская (мясопустная) суббота.", "Родительская суббота"),
    Period("Масленица (сырная седмица)", FeastKind::Week, Easter(-55), Easter(-49), "Идёт Масленица.", "Масленица"),
    Day("Прощёное воскресенье", Ordinary, Easter(-49), "Сегодня Прощёное воскресенье.", "Прощёное воскресенье"),
    Period("Великий пост", FeastKind::Fast, Easter(-48), Easter(-1), "Идёт Великий пост.", "Великий пост"),
    Parental("Родительская суббота 2-й седмицы Великого поста", Easter(-36),
             "Сегодня родительская суббота второй седмицы Великого поста.", "Родительская суббота"),
    Parental("Родительская суббота 3-й седмицы Великого поста", Easter(-29),
             "Сегодня родительская суббота третьей седмицы Великого поста.", "Родительская суббота"),
    Parental("Родительская суббота 4-й седмицы Великого поста", Easter(-22),
             "Сегодня родительская суббота четвёртой седмицы Великого поста.", "Родительская суббота"),
    Day("Лазарева суббота", Ordinary, Easter(-8), "Сегодня Лазарева суббота.", "Лазарева суббота"),
    Day("Вход Господень в Иерусалим (Вербное воскресенье)", Twelve, Easter(-7),
        "Сегодня Вход Господень в Иерусалим — Вербное воскресенье.", "Вербное"),
    Period("Страстная седмица", FeastKind::Fast, Easter(-6), Easter(-1), "Идёт Страстная седмица.", "Страстная седмица"),
    Day("Великий четверг", Ordinary, Easter(-3), "Сегодня Великий четверг.", "Великий четверг"),
    Day("Великая пятница", Ordinary, Easter(-2), "Сегодня Великая пятница.", "Великая пятница"),
    Day("Великая суббота", Ordinary, Easter(-1), "Сегодня Великая суббота.", "Великая суббота"),
    Day("Светлое Христово Воскресение. Пасха", Pascha, Easter(0), "Сегодня Светлое Христово Воскресение — Пасха.", "Пасха"),
    Period("Светлая седмица", FeastKind::Week, Easter(1), Easter(7), "Идёт Светлая седмица.", "Светлая седмица"),
    Parental("Радоница", Easter(9), "Сегодня Радоница — день особого поминовения усопших.", "Радоница"),
    Day("Вознесение Господне", Twelve, Easter(39), "Сегодня Вознесение Господне.", "Вознесение"),
    Parental("Троицкая родительская суббота", Easter(48), "Сегодня Троицкая родительская суббота.", "Родительская суббота"),
    Day("День Святой Троицы. Пятидесятница", Twelve, Easter(49), "Сегодня День Святой Троицы — Пятидесятница.", "Троица"),
    Period("Троицкая седмица", FeastKind::Week, Easter(50), Easter(56), "Идёт сплошная Троицкая седмица.", "Троицкая седмица"),
    Day("День Святого Духа (Духов день)", Ordinary, Easter(50), "Сегодня День Святого Духа.", "Духов день"),
    Day("Неделя Всех святых", Ordinary, Easter(56), "Сегодня Неделя Всех святых.", "Всех святых"),
    Period("Петров пост", FeastKind::Fast, Easter(57), Julian(6, 28), "Идёт Петров пост.", "Петров пост"),
    Day("Обрезание Господне", Great, Julian(1, 1), "Сегодня Обрезание Господне.", "Обрезание"),
    Period("Крещенский сочельник", FeastKind::Fast, Julian(1, 5), Julian(1, 5),
           "Сегодня Крещенский сочельник, строгий пост.", "Сочельник"),
    Day("Святое Богоявление. Крещение Господне", Twelve, Julian(1, 6),
        "Сегодня Святое Богоявление — Крещение Господне.", "Крещение"),
    Day("Сретение Господне", Twelve, Julian(2, 2), "Сегодня Сретение Господне.", "Сретение"),
    Day("Благовещение Пресвятой Богородицы", Twelve, Julian(3, 25), "Сегодня Благовещение Пресвятой Богородицы.", "Благовещение"),
    Day("Рождество Пророка, Предтечи и Крестителя Господня Иоанна", Great, Julian(6, 24),
        "Сегодня Рождество Иоанна Предтечи.", "Рождество Предтечи"),
    Day("Святых первоверховных апостолов Петра и Павла", Great, Julian(6, 29),
        "Сегодня день святых первоверховных апостолов Петра и Павла.", "Петра и Павла"),
    Period("Успенский пост", FeastKind::Fast, Julian(8, 1), Julian(8, 14), "Идёт Успенский пост.", "Успенский пост"),
    Day("Преображение Господне", Twelve, Julian(8, 6), "Сегодня Преображение Господне.", "Преображение"),
    Day("Успение Пресвятой Богородицы", Twelve, Julian(8, 15), "Сегодня Успение Пресвятой Богородицы.", "Успение"),
    Day("Усекновение главы Иоанна Предтечи", Great, Julian(8, 29), "Сегодня Усекновение главы Иоанна Предтечи.", "Усекновение"),
    Period("Пост в день Усекновения главы Иоанна Предтечи", FeastKind::Fast, Julian(8, 29), Julian(8, 29),
           "Это день строгого поста.", "Строгий пост"),
    Day("Рождество Пресвятой Богородицы", Twelve, Julian(9, 8), "Сегодня Рождество Пресвятой Богородицы.", "Рождество Богородицы"),
    Day("Воздвижение Креста Господня", Twelve, Julian(9, 14), "Сегодня Воздвижение Креста Господня.", "Воздвижение"),
    Period("Пост в день Воздвижения Креста Господня", FeastKind::Fast, Julian(9, 14), Julian(9, 14),
           "Это день строгого поста.", "Строгий пост"),
    Day("Покров Пресвятой Богородицы", Great, Julian(10, 1), "Сегодня Покров Пресвятой Богородицы.", "Покров"),
    Parental("Димитриевская родительская суббота", SaturdayBefore(10, 26),
             "Сегодня Димитриевская родительская суббота.", "Родительская суббота"),
    Period("Рождественский пост", FeastKind::Fast, Julian(11, 15), Julian(12, 24), "Идёт Рождественский пост.", "Рождественский пост"),
    Day("Введение во храм Пресвятой Богородицы", Twelve, Julian(11, 21),
        "Сегодня Введение во храм Пресвятой Богородицы.", "Введение"),
    Period("Рождественский сочельник", FeastKind::Fast, Julian(12, 24), Julian(12, 24),
           "Сегодня Рождественский сочельник, строгий пост.", "Сочельник"),
    Day("Рождество Христово", Twelve, Julian(12, 25), "Сегодня Рождество Христово.", "Рождество"),
    Period("Святки", FeastKind::Week, Julian(12, 25), Julian(1, 4, 1), "Идут Святки.", "Святки"),
});

const std::vector<FeastRule> kFeastRuleList = [] {
    std::vector<FeastRule> rules;
    for (const Entry& entry : kEntries) rules.push_back(entry.rule);
    return rules;
}();

std::size_t IndexOf(const FeastRule* rule) { return static_cast<std::size_t>(rule - kFeastRuleList.data()); }

// The Julian years whose rules can reach a civil year: every rule lies in its
// church year but the Святки, which run into the next one.
std::int32_t FirstChurchYearFor(std::int32_t firstDay) {
    return std::max(MinYear, JulianDateOf(firstDay).year - 1);
}

// The first Sunday strictly after a day.
std::int32_t SundayAfter(std::int32_t dayNumber) {
    return dayNumber + 7 - (WeekdayOfNumber(dayNumber) - Sunday); // [+1, +7]
}

} // namespace

std::int32_t EasterDayNumber(std::int32_t year) {
    // The paschal full moon of the 19-year cycle: 19 April less the epact
    // shifted to that day, never earlier than 21 March (Julian).
    const std::int32_t shiftedEpact = (14 + 11 * (year % 19)) % 30; // [0, 29]
    return SundayAfter(JulianDayNumber(year, 4, 19) - shiftedEpact);
}

bool IsEaster(std::int32_t dayNumber) { return dayNumber == EasterDayNumber(JulianDateOf(dayNumber).year); }

const std::vector<FeastRule>& FeastRules() { return kFeastRuleList; }

bool IsOneDay(const FeastRule& rule) {
    const ChurchDay& a = rule.first;
    const ChurchDay& b = rule.last;
    return a.fromEaster == b.fromEaster && a.offset == b.offset && a.month == b.month && a.day == b.day &&
           a.yearsAfter == b.yearsAfter && a.saturdayBefore == b.saturdayBefore;
}

std::int32_t ChurchDayNumber(const ChurchDay& day, std::int32_t churchYear) {
    if (day.fromEaster) return EasterDayNumber(churchYear) + day.offset;
    const std::int32_t date = JulianDayNumber(churchYear + day.yearsAfter, day.month, day.day);
    if (!day.saturdayBefore) return date;
    // Weekday 7 is Saturday: a Saturday date goes back a whole week.
    const std::int32_t back = (WeekdayOfNumber(date) % 7);
    return date - (back == 0 ? 7 : back);
}

std::vector<FeastOccurrence> FeastsOfCivilYear(std::int32_t year) {
    const std::int32_t firstDay = DayNumber(year, 1, 1);
    const std::int32_t lastDay = DayNumber(year, 12, 31);
    std::vector<FeastOccurrence> list;
    for (std::int32_t churchYear = FirstChurchYearFor(firstDay); churchYear <= JulianDateOf(lastDay).year; ++churchYear)
        for (const FeastRule& rule : kFeastRuleList) {
            const std::int32_t first = ChurchDayNumber(rule.first, churchYear);
            const std::int32_t last = ChurchDayNumber(rule.last, churchYear);
            if (last >= firstDay && first <= lastDay) list.push_back({&rule, churchYear, first, last});
        }
    std::stable_sort(list.begin(), list.end(),
                     [](const FeastOccurrence& a, const FeastOccurrence& b) { return a.first < b.first; });
    return list;
}

std::vector<int> OccurrenceCounts(const std::vector<FeastOccurrence>& list) {
    std::vector<int> counts(kFeastRuleList.size(), 0);
    for (const FeastOccurrence& o : list) ++counts[IndexOf(o.rule)];
    return counts;
}

DayMarks MarksOfDay(std::int32_t dayNumber) {
    DayMarks marks;
    const std::int32_t lastChurchYear = std::min(MaxYear, JulianDateOf(dayNumber).year);
    for (const FeastRule& rule : kFeastRuleList)
        for (std::int32_t churchYear = FirstChurchYearFor(dayNumber); churchYear <= lastChurchYear; ++churchYear) {
            if (dayNumber < ChurchDayNumber(rule.first, churchYear) || dayNumber > ChurchDayNumber(rule.last, churchYear))
                continue;
            marks.rules.push_back(&rule);
            switch (rule.kind) {
            case FeastKind::Feast:
                marks.pascha = marks.pascha || rule.rank == FeastRank::Pascha;
                marks.twelve = marks.twelve || rule.rank == FeastRank::Twelve;
                marks.great = marks.great || rule.rank == FeastRank::Great;
                break;
            case FeastKind::Fast: marks.fast = true; break;
            case FeastKind::Week: marks.continuousWeek = true; break;
            case FeastKind::ParentalSaturday: marks.parentalSaturday = true; break;
            }
            break;
        }
    return marks;
}

YearStyle StyleOfCivilYear(std::int32_t year) {
    if (year < SwitchYear) return YearStyle::Old;
    return year == SwitchYear ? YearStyle::Both : YearStyle::New;
}

bool IsPastRange(std::int32_t dayNumber) { return dayNumber > DayNumber(MaxYear, 12, 31); }

ChurchYearReport ChurchYearReportOf(std::int32_t year) {
    ChurchYearReport report{year, StyleOfCivilYear(year), FeastsOfCivilYear(year), {}};
    const std::vector<int> counts = OccurrenceCounts(report.occurrences);
    for (std::size_t i = 0; i < kFeastRuleList.size(); ++i) {
        const FeastRule& rule = kFeastRuleList[i];
        if (counts[i] == 0) {
            // The lag has carried the year's own occurrence into the next civil year.
            report.notes.push_back({YearNote::What::Missing, &rule,
                                    {{&rule, year, ChurchDayNumber(rule.first, year), ChurchDayNumber(rule.last, year)}}});
        } else if (counts[i] > 1) {
            YearNote note{YearNote::What::Twice, &rule, {}};
            for (const FeastOccurrence& o : report.occurrences)
                if (o.rule == &rule) note.occurrences.push_back(o);
            report.notes.push_back(std::move(note));
        }
    }
    return report;
}

std::string ChurchDayLine(std::int32_t dayNumber) {
    // The day's own names first, then the fast or the week it lies in.
    const DayMarks marks = MarksOfDay(dayNumber);
    std::string line;
    for (const bool periods : {false, true})
        for (const FeastRule* rule : marks.rules) {
            const bool isPeriod = (rule->kind == FeastKind::Fast || rule->kind == FeastKind::Week) && !IsOneDay(*rule);
            if (isPeriod != periods) continue;
            if (!line.empty()) line += ' ';
            line += kEntries[IndexOf(rule)].today;
        }
    return line;
}

bool ChristmasGreetedOnJanuarySeventh(std::int32_t year) { return year <= LastYearOfJanuarySeventhChristmas; }

std::string_view ChurchGreeting(std::int32_t dayNumber) {
    if (IsEaster(dayNumber)) return "Христос воскресе!";
    const CivilDate julian = JulianDateOf(dayNumber);
    if (!ChristmasGreetedOnJanuarySeventh(DateFromDayNumber(dayNumber).year) && julian.month == 12 && julian.day == 25)
        return "Счастливого Рождества!";
    return {};
}

std::int32_t StyleLag(std::int32_t dayNumber) {
    // The day's old-style date read in the new style: how far back that is.
    // An old-style 29 February that the new style lacks has no such reading:
    // the new-style count takes it for 1 March, which in 300 is that very day,
    // and would call the styles equal. It is counted the other way, from the
    // new-style date read in the old style: 29 February 1900 (old) is
    // 13 March 1900 (new), 13 days, as the published tables give it.
    const CivilDate j = JulianDateOf(dayNumber);
    const std::int32_t asNewStyle = GregorianDayNumber(j.year, j.month, j.day);
    if (GregorianDateOf(asNewStyle) == j) return dayNumber - asNewStyle;
    const CivilDate g = GregorianDateOf(dayNumber);
    return JulianDayNumber(g.year, g.month, g.day) - dayNumber;
}

bool IsValidJulianDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    if (year < MinYear || year > MaxYear || month < 1 || month > 12 || day < 1 || day > 31) return false;
    return JulianDateOf(JulianDayNumber(year, month, day)) == CivilDate{year, month, day};
}

bool IsValidGregorianDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    if (year < MinYear || year > MaxYear || month < 1 || month > 12 || day < 1 || day > 31) return false;
    return GregorianDateOf(GregorianDayNumber(year, month, day)) == CivilDate{year, month, day};
}

// ---- The church day: its week, its tone, its fast

namespace {

constexpr std::int32_t Wednesday = 4, Friday = 6;

// The days of the church year that its weeks are counted from, in days from Easter.
constexpr std::int32_t PublicanSunday = -70;  // the first Sunday of the Triodion
constexpr std::int32_t PalmSunday = -7;       // Вход Господень в Иерусалим
constexpr std::int32_t ThomasSunday = 7;      // the first Sunday of the tones
constexpr std::int32_t Pentecost = 49;        // День Святой Троицы

// The Julian Paschalion repeats every 532 years, which are 194 313 days: it
// gives the Easter of year −1, whose weeks after Pentecost run into year 0.
constexpr std::int32_t PaschalCycleYears = 532, PaschalCycleDays = 194313;

std::int32_t EasterOfAnyYear(std::int32_t year) {
    if (year < MinYear) return EasterDayNumber(year + PaschalCycleYears) - PaschalCycleDays;
    return EasterDayNumber(year);
}

// The Easter whose cycle the day lies in: its Julian year's own from the
// Sunday of the publican and the Pharisee on, the year before's until then.
std::int32_t GoverningEaster(std::int32_t dayNumber) {
    const std::int32_t year = JulianDateOf(dayNumber).year;
    const std::int32_t easter = EasterOfAnyYear(year);
    return dayNumber < easter + PublicanSunday ? EasterOfAnyYear(year - 1) : easter;
}

std::int32_t LastSundayAtOrBefore(std::int32_t dayNumber) { return dayNumber - (WeekdayOfNumber(dayNumber) - Sunday); }

// The Sundays after Easter and in Lent by their number, as the printed
// calendars add their names; entries 0 and 1 are unused.
constexpr std::array<std::string_view, 8> kPaschalSundays{
    "", "", "апостола Фомы", "святых жен-мироносиц", "о расслабленном", "о самаряныне", "о слепом",
    "святых отцов I Вселенского Собора"};
constexpr std::array<std::string_view, 6> kLentenSundays{
    "", "Торжество Православия", "святителя Григория Паламы", "Крестопоклонная",
    "преподобного Иоанна Лествичника", "преподобной Марии Египетской"};

std::string Named(std::string head, std::string_view name) {
    if (!name.empty()) head += ", " + std::string(name);
    return head;
}

std::string WeekAfterPentecost(std::int32_t sincePentecost, bool sunday) {
    const std::int32_t m = sincePentecost / 7;
    if (!sunday) return "Седмица " + FeminineOrdinal(m + 1) + " по Пятидесятнице";
    std::string_view name;
    if (m == 1) name = "Всех святых";
    if (m == 2) name = "Всех святых, в земле Русской просиявших";
    return Named("Неделя " + FeminineOrdinal(m) + " по Пятидесятнице", name);
}

// The day of the fixed-date cycle that keeps its Wednesday or Friday free.
bool IsFeastWithoutFast(std::int32_t dayNumber) {
    const CivilDate j = JulianDateOf(dayNumber);
    return (j.month == 12 && j.day == 25) || (j.month == 1 && j.day == 6);
}

// The table's fast covering the day with the fewest days, a one-day fast
// first: Страстная седмица within Великий пост, the Рождественский сочельник
// within the Рождественский пост.
const FeastRule* ShortestFastOf(std::int32_t dayNumber) {
    const FeastRule* best = nullptr;
    std::int32_t bestLength = 0;
    const std::int32_t lastChurchYear = std::min(MaxYear, JulianDateOf(dayNumber).year);
    for (const FeastRule& rule : kFeastRuleList) {
        if (rule.kind != FeastKind::Fast) continue;
        for (std::int32_t churchYear = FirstChurchYearFor(dayNumber); churchYear <= lastChurchYear; ++churchYear) {
            const std::int32_t first = ChurchDayNumber(rule.first, churchYear);
            const std::int32_t last = ChurchDayNumber(rule.last, churchYear);
            if (dayNumber < first || dayNumber > last) continue;
            if (best == nullptr || last - first < bestLength) {
                best = &rule;
                bestLength = last - first;
            }
        }
    }
    return best;
}

bool WednesdayFridayFast(std::int32_t dayNumber, const DayMarks& marks) {
    const std::int32_t weekday = WeekdayOfNumber(dayNumber);
    if (weekday != Wednesday && weekday != Friday) return false;
    return !marks.continuousWeek && !IsFeastWithoutFast(dayNumber);
}

} // namespace

std::string ChurchWeekName(std::int32_t dayNumber) {
    const std::int32_t easter = GoverningEaster(dayNumber);
    const std::int32_t d = dayNumber - easter; // PublicanSunday .. about 330
    const bool sunday = WeekdayOfNumber(dayNumber) == Sunday;
    if (d > Pentecost) return WeekAfterPentecost(d - Pentecost, sunday);
    if (d == Pentecost) return "День Святой Троицы";
    if (d >= ThomasSunday) {
        const std::int32_t k = d / 7 + 1;
        if (!sunday) return "Седмица " + FeminineOrdinal(k) + " по Пасхе";
        return Named("Неделя " + FeminineOrdinal(k) + " по Пасхе", kPaschalSundays[static_cast<std::size_t>(k)]);
    }
    if (d > 0) return "Светлая седмица";
    if (d == 0) return "Светлое Христово Воскресение. Пасха";
    if (d > PalmSunday) return "Страстная седмица";
    if (d == PalmSunday) return "Вход Господень в Иерусалим";
    if (d > -49) {
        // Lent's weeks run Monday to Sunday: the Sunday closes the week of its number.
        const std::int32_t n = (d + 49) / 7;
        if (!sunday) return "Седмица " + FeminineOrdinal(n + 1) + " Великого поста";
        return Named("Неделя " + FeminineOrdinal(n) + " Великого поста", kLentenSundays[static_cast<std::size_t>(n)]);
    }
    if (d == -49) return "Неделя сыропустная, воспоминание Адамова изгнания";
    if (d > -56) return "Сырная седмица (масленица)";
    if (d == -56) return "Неделя мясопустная, о Страшном Суде";
    if (d > -63) return "Седмица о блудном сыне";
    if (d == -63) return "Неделя о блудном сыне";
    if (d > PublicanSunday) return "Седмица о мытаре и фарисее";
    return "Неделя о мытаре и фарисее";
}

std::optional<int> ChurchTone(std::int32_t dayNumber) {
    // A weekday sings the tone of the Sunday before it; the tones count the
    // Sundays from that of St Thomas, which Вход Господень and Easter's
    // Sunday interrupt.
    const std::int32_t sunday = LastSundayAtOrBefore(dayNumber);
    const std::int32_t easter = EasterOfAnyYear(JulianDateOf(sunday).year);
    if (sunday == easter + PalmSunday || sunday == easter) return std::nullopt;
    const std::int32_t thomas = (sunday > easter ? easter : EasterOfAnyYear(JulianDateOf(sunday).year - 1)) + ThomasSunday;
    return static_cast<int>((sunday - thomas) / 7 % 8) + 1;
}

bool IsWednesdayFridayFast(std::int32_t dayNumber) { return WednesdayFridayFast(dayNumber, MarksOfDay(dayNumber)); }

bool IsFastDay(std::int32_t dayNumber) {
    const DayMarks marks = MarksOfDay(dayNumber);
    return marks.fast || WednesdayFridayFast(dayNumber, marks);
}

ChurchDayFacts ChurchDayOf(std::int32_t dayNumber) {
    ChurchDayFacts facts;
    facts.week = ChurchWeekName(dayNumber);
    facts.tone = ChurchTone(dayNumber);
    const DayMarks marks = MarksOfDay(dayNumber);
    for (const FeastRule* rule : marks.rules)
        if (rule->kind == FeastKind::Feast || rule->kind == FeastKind::ParentalSaturday) facts.feasts.push_back(rule);
    facts.remembrance = marks.parentalSaturday;
    if (const FeastRule* fast = ShortestFastOf(dayNumber)) facts.fast = fast->name;
    else if (WednesdayFridayFast(dayNumber, marks))
        facts.fast = WeekdayOfNumber(dayNumber) == Wednesday ? WednesdayFastName : FridayFastName;
    return facts;
}

} // namespace engine
