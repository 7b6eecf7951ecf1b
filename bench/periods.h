// A timer's periods, measured one way for the game's timer and for a bare
// QTimer alike: the time of every tick, the first few left out while the
// program settles, and one line on standard output:
//
//   interval=N periods=P mean_ms=M sd_ms=S min_ms=A max_ms=B
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// How long a timer is timed, and how many of its first ticks are left out.
constexpr int kTickWindowMs = 5000;
constexpr std::size_t kWarmUpTicks = 5;

inline void print_periods(int interval, const std::vector<Clock::time_point>& stamps) {
    std::vector<double> periods;
    for (std::size_t i = kWarmUpTicks + 1; i < stamps.size(); ++i)
        periods.push_back(std::chrono::duration<double, std::milli>(stamps[i] - stamps[i - 1]).count());
    double mean = 0, var = 0;
    for (double p : periods) mean += p;
    if (!periods.empty()) mean /= double(periods.size());
    for (double p : periods) var += (p - mean) * (p - mean);
    if (periods.size() > 1) var /= double(periods.size() - 1);
    double lo = periods.empty() ? 0 : periods.front(), hi = lo;
    for (double p : periods) lo = std::min(lo, p), hi = std::max(hi, p);
    std::printf("interval=%d periods=%zu mean_ms=%.4f sd_ms=%.4f min_ms=%.3f max_ms=%.3f\n", interval, periods.size(),
                mean, std::sqrt(var), lo, hi);
    std::fflush(stdout);
}

}  // namespace bench
