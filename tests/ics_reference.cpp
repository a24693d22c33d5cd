// The engine's own list of what an export of the civil years FROM..TO must
// hold, for tests/ics_check.py to hold the file against: one line per
// occurrence with its UID, name, kind, rank and its first and last days as
// Julian dates. The Gregorian dates are left to the checker, which computes
// them itself.
//   ics_reference FROM TO
#include "core/IcsEvents.h"
#include "engine/DayNumber.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

namespace {

const char* KindName(engine::FeastKind kind) {
    switch (kind) {
    case engine::FeastKind::Feast: return "feast";
    case engine::FeastKind::Fast: return "fast";
    case engine::FeastKind::Week: return "week";
    case engine::FeastKind::ParentalSaturday: return "parental";
    }
    return "?";
}

const char* RankName(engine::FeastRank rank) {
    switch (rank) {
    case engine::FeastRank::Pascha: return "pascha";
    case engine::FeastRank::Twelve: return "twelve";
    case engine::FeastRank::Great: return "great";
    case engine::FeastRank::Ordinary: return "ordinary";
    }
    return "?";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const int from = std::atoi(argv[1]);
    const int to = std::atoi(argv[2]);
    // Every occurrence that touches one of the years, once.
    std::set<std::pair<const engine::FeastRule*, std::int32_t>> seen;
    for (int year = from; year <= to; ++year)
        for (const engine::FeastOccurrence& o : engine::FeastsOfCivilYear(year)) {
            if (!seen.insert({o.rule, o.churchYear}).second) continue;
            const engine::CivilDate a = engine::JulianDateOf(o.first);
            const engine::CivilDate b = engine::JulianDateOf(o.last);
            std::printf("%s\t%s\t%s\t%s\t%d-%d-%d\t%d-%d-%d\n", IcsEventUid(*o.rule, o.churchYear).c_str(),
                        std::string(o.rule->name).c_str(), KindName(o.rule->kind), RankName(o.rule->rank),
                        a.year, a.month, a.day, b.year, b.month, b.day);
        }
    return 0;
}
