// A seeded, reproducible random walk of player input and time through the
// real handlers, checking after every event what the rules guarantee. On a
// failure it prints the seed and the shortest event list it can shrink to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/forms/button.h"
#include "runtime/services/convert.h"
#include "tests/support/startup.h"
#include "tests/support/test_host.h"
#include "windows/game.h"

namespace {

using rockfling::Game;
using rockfling::MainWindow;

enum class Op {
    Advance,       // simulated time, 0 to 2000 ms
    ClickAt,       // a click anywhere on the client area
    ClickVehicle,  // a click at a vehicle's centre (where the player aims)
    Start,
    Stop,
    Step,       // scroll-bar arrow or trough, -1 or +1
    Drag,       // thumb dragged to a value 1 to 6
    Resize,     // outer size, from tiny and zero-height to huge
    Developer,  // one of the hidden developer buttons
    Exit,       // ends the program: only as the last event of a run
};

struct Event {
    Op op;
    double a = 0, b = 0;
};

std::string describe(const Event& e) {
    static const char* names[] = {"advance", "click-at", "click-vehicle", "start",     "stop",
                                  "step",    "drag",     "resize",        "developer", "exit"};
    std::ostringstream s;
    s << names[static_cast<int>(e.op)] << '(' << e.a << ", " << e.b << ')';
    return s.str();
}

// Draws the events of one run from a seed.
std::vector<Event> make_events(std::uint64_t seed, int count) {
    std::mt19937_64 rng(seed);
    auto uni = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); };
    std::vector<Event> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int r = pick(100);
        Event e{Op::Advance};
        // Mostly short waits, so vehicles stay in play long enough to be hit
        // often and levels get completed; now and then a long one.
        if (r < 22)
            e = {Op::Advance, pick(5) ? std::floor(uni(0, 200)) : std::floor(uni(0, 2000))};
        else if (r < 55)
            e = {Op::ClickVehicle, double(pick(2))};
        else if (r < 62)
            e = {Op::ClickAt, uni(-200, 9500), uni(-200, 7500)};
        else if (r < 72)
            e = {Op::Start};
        else if (r < 74)
            e = {Op::Stop};
        else if (r < 82)
            e = {Op::Step, pick(2) ? 1.0 : -1.0};
        else if (r < 86)
            e = {Op::Drag, double(1 + pick(6))};
        else if (r < 92) {
            const double sizes[][2] = {{0, 0}, {120, 390}, {9300, 7200}, {3000, 2000}, {30000, 20000}, {9300, 1000}};
            const int s = pick(7);
            if (s < 6)
                e = {Op::Resize, sizes[s][0], sizes[s][1]};
            else
                e = {Op::Resize, std::floor(uni(0, 20000)), std::floor(uni(0, 15000))};
        } else {
            e = {Op::Developer, double(pick(12))};
        }
        out.push_back(e);
    }
    return out;
}

// One run of the game on the test host. Message boxes are answered after a
// random stretch of simulated time, with the timers ticking meanwhile.
class GameRun {
public:
    explicit GameRun(std::uint64_t seed) : box_rng_(seed ^ 0xb0c5ULL), runtime_(host_), game_(runtime_) {
        host_.on_box = [this](const rf::TestHost::Box&) {
            host_.advance(static_cast<std::int64_t>(box_rng_() % 1500));
        };
        game_.start();
        host_.advance(rockfling::testing::splash_ms());
    }

    void apply(const Event& e) {
        MainWindow& w = game_.main();
        switch (e.op) {
            case Op::Advance: host_.advance(static_cast<std::int64_t>(e.a)); break;
            case Op::ClickAt: click_at(static_cast<float>(e.a), static_cast<float>(e.b)); break;
            case Op::ClickVehicle: {
                rf::PictureBox& v = e.a == 0 ? w.imgCitadis : w.imgSiemens;
                click_at(v.left() + v.width() / 2, v.top() + v.height() / 2);
                break;
            }
            case Op::Start: w.cmdGo.click(); break;
            case Op::Stop: w.cmdStop.click(); break;
            case Op::Step: w.hsbSpeed.step(static_cast<int>(e.a)); break;
            case Op::Drag: w.hsbSpeed.set_value(static_cast<int>(e.a)); break;
            case Op::Resize: w.form.resize(static_cast<float>(e.a), static_cast<float>(e.b)); break;
            case Op::Developer: developer(static_cast<int>(e.a)); break;
            case Op::Exit: w.cmdExit.click(); break;
        }
    }

    // What the rules guarantee between events; empty when all hold.
    std::optional<std::string> broken() {
        MainWindow& w = game_.main();
        auto& v = game_.modVariablesPelkor;
        if (host_.ended()) return std::nullopt;
        for (auto* arrows : {&w.imgGoCitadis, &w.imgGoSiemens}) {
            int lit = 0;
            for (auto* a : *arrows) lit += a->visible();
            if (lit > 1) return "two arrows of one vehicle lit";
        }
        if (v.intHitsCitadis < 0 || v.intHitsSiemens < 0) return "negative hit counter";
        if (w.lblHitsCitadis.caption() != rf::str(v.intHitsCitadis))
            return "vehicle 1 hit label differs from its counter";
        if (w.lblHitsSiemens.caption() != rf::str(v.intHitsSiemens))
            return "vehicle 2 hit label differs from its counter";
        if (w.imgCitadis.visible() && !w.tmrCitadis.enabled()) return "vehicle 1 visible but stopped";
        if (w.imgSiemens.visible() && !w.tmrSiemens.enabled()) return "vehicle 2 visible but stopped";
        if (v.intStep != 50 && v.intStep != 500) return "step is " + std::to_string(v.intStep);
        if (w.cmdGo.enabled() == w.lblCoverup1.visible() || w.lblCoverup1.visible() != w.lblCoverup2.visible())
            return "Start enabled while the covers show, or disabled without them";
        if (host_.open_boxes() == 0) {
            const int level = w.hsbSpeed.value();
            if (level < 1 || level > std::max<int>(1, v.intLevelsOpen)) return "scroll bar rests on a closed level";
            if (w.lblSpeed.caption() != rf::str(level)) return "level read-out differs from the scroll bar";
        }
        if (game_.frmTransport_Vehicles.loaded() && game_.frmTransport_Vehicles->visible() && !library_shown_)
            return "the picture library appeared in play";
        for (const auto& c : w.form.controls())
            if (!std::isfinite(c->left()) || !std::isfinite(c->top()) || !std::isfinite(c->width()) ||
                !std::isfinite(c->height()))
                return "control " + c->name() + " has a position that is not finite";
        return std::nullopt;
    }

    int boxes() const { return static_cast<int>(host_.boxes.size()); }
    int completions() const {
        return static_cast<int>(std::count_if(host_.boxes.begin(), host_.boxes.end(), [](const auto& b) {
            return b.text.rfind("You did it", 0) == 0 || b.text.rfind("You've", 0) == 0;
        }));
    }
    bool ended() const { return host_.ended(); }

private:
    void click_at(float x, float y) {
        rf::Control* c = game_.main().form.control_at(x, y);
        if (!c) return;
        if (auto* p = dynamic_cast<rf::PictureBox*>(c))
            p->click();
        else if (auto* b = dynamic_cast<rf::Button*>(c))
            b->click();
    }

    // The hidden buttons are never visible, so the player cannot reach
    // them; their handlers run directly, as a developer build would.
    void developer(int which) {
        MainWindow& w = game_.main();
        if (which < 8)
            w.cmdDir[static_cast<std::size_t>(which)]->on_click();
        else if (which == 8)
            w.cmdAllLevels.on_click();
        else if (which == 9)
            w.cmdGoCitadis.on_click();
        else if (which == 10)
            w.cmdGoSiemens.on_click();
        else {
            library_shown_ = true;
            w.cmdVehiclesShow.on_click();
        }
    }

    std::mt19937_64 box_rng_;
    rf::TestHost host_;
    rf::Runtime runtime_;
    Game game_;
    bool library_shown_ = false;
};

struct Failure {
    std::size_t at;
    std::string what;
};

std::optional<Failure> replay(std::uint64_t seed, const std::vector<Event>& events) {
    GameRun run(seed);
    if (auto bad = run.broken()) return Failure{0, *bad};
    for (std::size_t i = 0; i < events.size(); ++i) {
        run.apply(events[i]);
        if (auto bad = run.broken()) return Failure{i, *bad};
    }
    return std::nullopt;
}

// Removes chunks of events while the same invariant still breaks.
std::vector<Event> shrink(std::uint64_t seed, std::vector<Event> events, const std::string& what) {
    for (std::size_t chunk = events.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start + chunk <= events.size();) {
            std::vector<Event> shorter(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(start));
            shorter.insert(shorter.end(), events.begin() + static_cast<std::ptrdiff_t>(start + chunk), events.end());
            auto f = replay(seed, shorter);
            if (f && f->what == what) {
                shorter.resize(f->at + 1);
                events = std::move(shorter);
            } else {
                start += chunk;
            }
        }
        if (chunk == 1) break;
    }
    return events;
}

std::uint64_t events_per_seed() {
    if (const char* n = std::getenv("ROCKFLING_MONKEY_EVENTS")) return std::strtoull(n, nullptr, 10);
    return 10'000;
}

TEST(Monkey, RandomPlayKeepsEveryRuleInvariant) {
    const std::uint64_t seeds[] = {1, 2, 3, 5, 8, 13, 21, 34, 55, 89};
    const int count = static_cast<int>(events_per_seed());
    long total_events = 0, total_boxes = 0, total_completions = 0;
    for (std::uint64_t seed : seeds) {
        const auto events = make_events(seed, count);
        GameRun run(seed);
        std::optional<Failure> failure;
        for (std::size_t i = 0; i < events.size() && !failure; ++i) {
            run.apply(events[i]);
            if (auto bad = run.broken()) failure = Failure{i, *bad};
        }
        total_events += count;
        total_boxes += run.boxes();
        total_completions += run.completions();
        if (failure) {
            std::vector<Event> prefix(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(failure->at + 1));
            const auto shortest = shrink(seed, prefix, failure->what);
            std::string list;
            for (const auto& e : shortest) list += "  " + describe(e) + "\n";
            FAIL() << "seed " << seed << ": " << failure->what << " after event " << failure->at << "\nshrunk to "
                   << shortest.size() << " events:\n"
                   << list;
        }
    }
    std::cout << "[ monkey ] " << total_events << " events, " << total_boxes << " message boxes answered, "
              << total_completions << " levels completed\n";
    EXPECT_GT(total_completions, 0) << "the walk never completed a level: it explores too little";
}

// The way out works from any state the walk reaches.
TEST(Monkey, ExitEndsTheProgramFromAnyState) {
    for (std::uint64_t seed : {7ULL, 11ULL, 19ULL}) {
        GameRun run(seed);
        for (const auto& e : make_events(seed, 500)) run.apply(e);
        run.apply({Op::Exit});
        EXPECT_TRUE(run.ended()) << "seed " << seed;
    }
}

}  // namespace
