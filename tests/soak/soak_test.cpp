// One hour of play on simulated time at the fastest level, both vehicles
// moving, hits landing and the mix phase repeating every 20 s: the heap must
// not grow once the game has warmed up.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QApplication>
#include <algorithm>
#include <vector>

#include "tests/support/startup.h"
#include "tests/support/test_host.h"
#include "windows/game.h"

namespace {

std::size_t heap_in_use() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Plays one simulated hour and returns the heap in use after each minute.
std::vector<std::size_t> play_an_hour(bool widgets) {
    rf::TestHost host(widgets);
    rf::Runtime runtime(host);
    rockfling::Game game(runtime);
    host.on_box = [&host](const rf::TestHost::Box&) { host.advance(300); };
    game.start();
    host.advance(rockfling::testing::settle_ms());
    rockfling::MainWindow& w = game.main();
    w.cmdAllLevels.on_click();
    w.hsbSpeed.set_value(6);
    w.lblTotalHitsCitadis.set_caption("30000");  // keep both in play all hour
    w.lblTotalHitsSiemens.set_caption("30000");

    std::vector<std::size_t> heap;
    int hits = 0;
    for (int minute = 0; minute < 60; ++minute) {
        for (int second = 0; second < 60; ++second) {
            if (second % 20 == 0) {
                w.cmdStop.click();
                host.advance(1000);  // the mix phase runs and ends
                w.cmdGo.click();
            }
            host.advance(1000);
            if (w.imgCitadis.visible()) w.imgCitadis.click(), ++hits;
            if (w.imgSiemens.visible()) w.imgSiemens.click(), ++hits;
            if (widgets) QApplication::processEvents();  // let the widgets repaint
            // The host's record of what assistive technology was told is
            // the test's, not the game's heap: emptied as it fills.
            host.announcements.clear();
        }
        heap.push_back(heap_in_use());
    }
    EXPECT_EQ(w.hsbSpeed.value(), 6);
    EXPECT_GT(hits, 60 * 60);
    return heap;
}

// Minutes, after the first, in which the heap rose above every earlier
// reading, and by how much it rose in all.
struct Rises {
    int minutes = 0;
    std::size_t bytes = 0;
};
Rises rises_after_first_minute(const std::vector<std::size_t>& heap) {
    Rises r;
    std::size_t high = heap.front();
    for (std::size_t m = 1; m < heap.size(); ++m) {
        if (heap[m] <= high) continue;
        ++r.minutes;
        r.bytes += heap[m] - high;
        high = heap[m];
    }
    return r;
}

// The lowest reading in minutes [from, to): the heap with least in flight.
std::size_t floor_of(const std::vector<std::size_t>& heap, std::size_t from, std::size_t to) {
    return *std::min_element(heap.begin() + static_cast<std::ptrdiff_t>(from),
                             heap.begin() + static_cast<std::ptrdiff_t>(to));
}

// The game's own state does not grow after the first minute. A leak on a
// tick, a hit, a Stop or a Go raises the heap in nearly every minute, and by
// kilobytes over the hour (100 ticks a second, 7,000 hits, 180 Stops and
// Gos): more than four rising minutes, or more than 1 KiB of rises in all,
// is such a leak. A few small rises are an allocator's bookkeeping, not the
// game's: Debian 12's shows up to two, Debian 13's three (608 B in all).
TEST(Soak, AnHourAtLevelSixKeepsTheGamesHeapFlat) {
    const auto heap = play_an_hour(/*widgets=*/false);
    if (heap.front() == 0) GTEST_SKIP() << "this allocator does not report through mallinfo2 (sanitizer build)";
    std::cout << "[ soak ] headless: heap after 1 min " << heap.front() << " B, after 60 min " << heap.back() << " B\n";
    const Rises r = rises_after_first_minute(heap);
    EXPECT_LE(r.minutes, 4) << "the heap rose in " << r.minutes << " of 59 minutes, by " << r.bytes << " B";
    EXPECT_LE(r.bytes, 1024u);
}

// With real widgets Qt's paint and text caches fill during the first
// minutes (a few tens of kilobytes, bounded); after that nothing may grow
// without bound. Single readings swing by tens of kilobytes with what is in
// flight (dirty regions, posted events, cached glyphs), so each half hour is
// judged by its lowest reading.
TEST(Soak, AnHourAtLevelSixWithWidgetsLevelsOff) {
    const auto heap = play_an_hour(/*widgets=*/true);
    if (heap.front() == 0) GTEST_SKIP() << "this allocator does not report through mallinfo2 (sanitizer build)";
    const std::size_t first = floor_of(heap, 0, 30), second = floor_of(heap, 30, 60);
    std::cout << "[ soak ] widgets: heap after 1 min " << heap.front() << " B; lowest in the first half hour " << first
              << " B, in the second " << second << " B\n";
    // Rejects caches that never stop filling: 128 KiB over the first
    // minute's reading is more than Qt's paint and glyph caches hold.
    EXPECT_LE(second, heap.front() + 128 * 1024) << "caches grew beyond their bound";
    // Rejects a leak in the widget side: one small object per tick adds
    // megabytes over the second half hour, a kilobyte per Stop and Go
    // 90 KiB; Qt's caches settling move the floor by less than 48 KiB. The
    // game's own small leaks are the test above's to find.
    EXPECT_LE(second, first + 48 * 1024);
}

}  // namespace
