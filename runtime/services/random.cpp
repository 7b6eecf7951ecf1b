#include "runtime/services/random.h"

namespace rf {

std::uint64_t mix64(std::uint64_t x) {
    // splitmix64 finaliser: every input bit reaches every output bit.
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

void ClockRandom::randomize() {
    ++reseeds_;
    state_ = mix64(clock_.now_ns() ^ mix64(reseeds_));
}

double ClockRandom::next() {
    state_ += 0x9e3779b97f4a7c15ULL;
    const std::uint64_t bits = mix64(state_);
    return static_cast<double>(bits >> 11) * 0x1.0p-53;  // 53 random bits in [0, 1)
}

}  // namespace rf
