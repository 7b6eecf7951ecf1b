// The random generator: reseeded from the time of day, values uniform in [0, 1).
#pragma once

#include <cstdint>

namespace rf {

// The time of day, as fine as the host can read it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint64_t now_ns() = 0;
};

class Random {
public:
    virtual ~Random() = default;
    virtual void randomize() = 0;  // reseed from the clock
    virtual double next() = 0;     // uniform in [0, 1)
};

// The game's generator: a reseed mixes the clock reading with a count of
// reseeds, so two reseeds within one clock reading still draw independently.
class ClockRandom final : public Random {
public:
    explicit ClockRandom(Clock& clock) : clock_(clock) {}
    void randomize() override;
    double next() override;
    void seed(std::uint64_t s) { state_ = s; }

private:
    Clock& clock_;
    std::uint64_t state_ = 0x853c49e6748fea9bULL;
    std::uint64_t reseeds_ = 0;
};

std::uint64_t mix64(std::uint64_t x);

}  // namespace rf
