#include "Random.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace platform {

namespace {

QRandomGenerator& Generator() {
    static QRandomGenerator generator;
    return generator;
}

std::optional<std::uint32_t>& FixedSeed() {
    static std::optional<std::uint32_t> seed;
    return seed;
}

} // namespace

void SetRandomSeedForTesting(std::optional<std::uint32_t> seed) { FixedSeed() = seed; }

void SeedRandomFromClock() {
    const auto clock = static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
    Generator().seed(FixedSeed().value_or(clock));
}

int RandomBelow(int bound) {
    if (bound <= 0) return 0;
    return static_cast<int>(Generator().bounded(static_cast<quint32>(bound)));
}

} // namespace platform
