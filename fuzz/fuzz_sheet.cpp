// The month sheet's drawing steps for any month, year and first weekday: every
// day of the month drawn once, in its own cell, inside the frame, in black;
// the header in blue with Sunday in red.
#include "FuzzCheck.h"

#include "core/MonthSheet.h"
#include "engine/RussianWords.h"
#include "engine/CalendarRules.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kFrameLeft = 52, kFrameTop = 15, kFrameRight = 291, kFrameBottom = 160;
constexpr int kHeaderY = 18;

// The number a text stands for, or -1 when it is not a plain number.
int NumberOf(const std::string& text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || text[0] == '-') return -1;
    return value;
}

void CheckSheet(std::int32_t month, std::int32_t year, std::int32_t firstWeekday) {
    const SheetSteps steps = MonthSheetSteps(month, year, firstWeekday);

    const int first = engine::FirstShownDay(year, month);
    const int last = engine::MonthLength(year, month);
    // Monday = column 1 .. Sunday = column 7.
    const int firstColumn = (firstWeekday + 5) % 7 + 1;

    std::vector<int> drawn(static_cast<std::size_t>(last + 1), 0);
    const char* const header[] = {"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};
    int headerSeen = 0;
    SheetColor color = SheetColor::Black;
    for (const SheetStep& step : steps) {
        switch (step.kind) {
        case SheetStep::Kind::Rectangle:
            FUZZ_CHECK(step.left >= 0 && step.top >= 0 && step.right <= SheetWidth && step.bottom <= SheetHeight);
            FUZZ_CHECK(step.left < step.right && step.top < step.bottom);
            break;
        case SheetStep::Kind::FontColor:
            color = step.color;
            break;
        case SheetStep::Kind::Text: {
            FUZZ_CHECK(step.x >= kFrameLeft && step.x <= kFrameRight);
            FUZZ_CHECK(step.y >= kFrameTop && step.y <= kFrameBottom);
            if (step.y == kHeaderY) {
                FUZZ_CHECK(headerSeen < 7);
                FUZZ_CHECK(step.text == header[headerSeen]);
                FUZZ_CHECK(step.x == 35 * (headerSeen + 1) + 25);
                FUZZ_CHECK(color == (headerSeen == 6 ? SheetColor::Red : SheetColor::Blue));
                ++headerSeen;
                break;
            }
            const int n = NumberOf(step.text);
            FUZZ_CHECK(n >= first && n <= last);
            FUZZ_CHECK(drawn[static_cast<std::size_t>(n)] == 0);
            drawn[static_cast<std::size_t>(n)] = 1;
            FUZZ_CHECK(color == SheetColor::Black);
            // On the grid, and in the cell that follows from the first day's.
            FUZZ_CHECK((step.x - 28) % 35 == 0 && (step.y - 45) % 19 == 0);
            const int column = (step.x - 28) / 35;
            const int row = (step.y - 45) / 19;
            FUZZ_CHECK(column >= 1 && column <= 7 && row >= 0 && row <= 5);
            const int cell = firstColumn - 1 + (n - first);
            FUZZ_CHECK(column == cell % 7 + 1 && row == cell / 7);
            break;
        }
        }
    }
    FUZZ_CHECK(headerSeen == 7);
    for (int n = first; n <= last; ++n) FUZZ_CHECK(drawn[static_cast<std::size_t>(n)] == 1);

    const std::string title = MonthSheetTitle(month, year);
    const std::string yearText = std::to_string(year);
    FUZZ_CHECK(title.starts_with(engine::MonthNames[static_cast<std::size_t>(month)]));
    FUZZ_CHECK(title.ends_with(" " + yearText));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto month = input.ConsumeIntegralInRange<std::int32_t>(1, 12);
    const auto firstWeekday = input.ConsumeIntegralInRange<std::int32_t>(1, 7);
    std::int32_t year = 0;
    const auto how = input.ConsumeIntegral<std::uint8_t>();
    if (how < 96) {
        const std::int32_t edge = fuzzref::kEdgeYears[how % std::size(fuzzref::kEdgeYears)];
        year = std::clamp(edge + input.ConsumeIntegralInRange<std::int32_t>(-2, 2), engine::MinYear, engine::MaxYear);
    } else {
        year = input.ConsumeIntegralInRange<std::int32_t>(engine::MinYear, engine::MaxYear);
    }
    CheckSheet(month, year, firstWeekday);
    return 0;
}
