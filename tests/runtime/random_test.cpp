// The game's generator: values in [0, 1), independent reseeds within one
// clock reading, reproducible from the clock readings, and uniform.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/services/random.h"

namespace {

// Gives the readings it was told, in order, repeating the last one.
class FakeClock final : public rf::Clock {
public:
    explicit FakeClock(std::vector<std::uint64_t> readings) : readings_(std::move(readings)) {}
    std::uint64_t now_ns() override {
        ++reads;
        return readings_[std::min(next_++, readings_.size() - 1)];
    }
    int reads = 0;

private:
    std::vector<std::uint64_t> readings_;
    std::size_t next_ = 0;
};

std::vector<double> draws(rf::Random& r, int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(r.next());
    return out;
}

TEST(ClockRandom, ValuesLieInTheHalfOpenUnitInterval) {
    FakeClock clock({0, 1, ~0ULL});
    rf::ClockRandom r(clock);
    double lo = 1, hi = 0;
    for (int seed = 0; seed < 3; ++seed) {
        r.randomize();
        for (double u : draws(r, 20'000)) {
            ASSERT_GE(u, 0.0);
            ASSERT_LT(u, 1.0);
            lo = std::min(lo, u);
            hi = std::max(hi, u);
        }
    }
    EXPECT_LT(lo, 0.001);
    EXPECT_GT(hi, 0.999);
}

TEST(ClockRandom, TwoReseedsAtOneClockReadingStillDrawDifferently) {
    FakeClock clock({1'700'000'000'123'456'789ULL});
    rf::ClockRandom r(clock);
    r.randomize();
    const auto first = draws(r, 8);
    r.randomize();  // the clock has not moved
    const auto second = draws(r, 8);
    EXPECT_EQ(clock.reads, 2);
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_NE(first[i], second[i]) << i;
}

TEST(ClockRandom, TheSameClockReadingsReproduceTheSameDraws) {
    const std::vector<std::uint64_t> readings = {5'000'000, 5'000'000, 9'000'017, 42};
    FakeClock clock_a(readings), clock_b(readings);
    rf::ClockRandom a(clock_a), b(clock_b);
    for (std::size_t i = 0; i < readings.size(); ++i) {
        a.randomize();
        b.randomize();
        EXPECT_EQ(draws(a, 50), draws(b, 50)) << "after reseed " << i;
    }

    // A different reading gives different draws.
    FakeClock clock_c({5'000'001});
    FakeClock clock_d({5'000'000});
    rf::ClockRandom c(clock_c), d(clock_d);
    c.randomize();
    d.randomize();
    EXPECT_NE(draws(c, 4), draws(d, 4));
}

TEST(ClockRandom, DrawsAreRoughlyUniform) {
    constexpr int kBuckets = 51;  // e.g. an offset chosen among 51 places
    constexpr int kDraws = 100'000;
    FakeClock clock({1'700'000'000'000'000'000ULL, 1'700'000'000'016'000'000ULL});
    rf::ClockRandom r(clock);
    r.randomize();
    std::array<int, kBuckets> counts{};
    for (int i = 0; i < kDraws; ++i) {
        if (i == kDraws / 2) r.randomize();
        ++counts[static_cast<std::size_t>(r.next() * kBuckets)];
    }
    const double expected = double(kDraws) / kBuckets;
    double chi2 = 0;
    for (int n : counts) chi2 += (n - expected) * (n - expected) / expected;
    // 50 degrees of freedom: mean 50, standard deviation 10. A broken
    // generator (a stuck bit, a short cycle) lands in the thousands.
    EXPECT_LT(chi2, 110.0);
    EXPECT_GT(chi2, 15.0);  // too perfect is not random either
}

}  // namespace
