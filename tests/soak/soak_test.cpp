// One hour of play on simulated time at the fastest level, both vehicles
// moving, hits landing and the mix phase repeating every 20 s: the heap must
// not grow once the game has warmed up.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QApplication>
#include <vector>

#include "runtime/services/test_host.h"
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
    host.advance(4000);  // past the splash and the start-up mix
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
        }
        heap.push_back(heap_in_use());
    }
    EXPECT_EQ(w.hsbSpeed.value(), 6);
    EXPECT_GT(hits, 60 * 60);
    return heap;
}

// The game's own state: not one byte more after the first minute.
TEST(Soak, AnHourAtLevelSixKeepsTheGamesHeapFlat) {
    const auto heap = play_an_hour(/*widgets=*/false);
    if (heap.front() == 0) GTEST_SKIP() << "this allocator does not report through mallinfo2 (sanitizer build)";
    std::cout << "[ soak ] headless: heap after 1 min " << heap.front() << " B, after 60 min " << heap.back() << " B\n";
    for (std::size_t m = 1; m < heap.size(); ++m) EXPECT_LE(heap[m], heap.front()) << "minute " << m + 1;
}

// With real widgets Qt's paint and text caches fill during the first
// minutes (a few tens of kilobytes, bounded); after that nothing may grow.
TEST(Soak, AnHourAtLevelSixWithWidgetsLevelsOff) {
    const auto heap = play_an_hour(/*widgets=*/true);
    if (heap.front() == 0) GTEST_SKIP() << "this allocator does not report through mallinfo2 (sanitizer build)";
    const std::size_t at1 = heap[0], at30 = heap[29], at60 = heap[59];
    std::cout << "[ soak ] widgets: heap after 1 min " << at1 << " B, 30 min " << at30 << " B, 60 min " << at60
              << " B\n";
    EXPECT_LE(at30, at1 + 128 * 1024) << "caches grew beyond their bound";
    // Readings wander by about 10 KB with what is in flight (dirty regions,
    // posted events); a leak of one small object per tick would add several
    // megabytes over the second half hour, one per Start or Stop tens of KB.
    EXPECT_LE(at60, at30 + 24 * 1024);
}

}  // namespace
