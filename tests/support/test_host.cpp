#include "tests/support/test_host.h"

#include <algorithm>

#include "runtime/qt/accessible.h"
#include "runtime/qt/convert.h"
#include "runtime/qt/form_view.h"
#include "runtime/qt/image.h"

namespace rf {

void ScriptedRandom::randomize() {
    ++reseeds_;
    fallback_.randomize();
}

double ScriptedRandom::next() {
    ++draws_;
    if (script_.empty()) return fallback_.next();
    const double u = script_.front();
    script_.pop_front();
    return u;
}

class SimTimerEngine final : public TimerEngine {
public:
    SimTimerEngine(TestHost& host, Timer& t) : host_(host) {
        entry_.timer = &t;
        host_.entries_.push_back(&entry_);
    }
    ~SimTimerEngine() override { std::erase(host_.entries_, &entry_); }
    void start(int period_ms) override {
        entry_.running = true;
        entry_.period = period_ms;
        entry_.due = host_.now_ms_ + period_ms;
        entry_.order = ++host_.order_;
    }
    void stop() override { entry_.running = false; }

private:
    TestHost& host_;
    TestHost::Entry entry_;
};

TestHost::TestHost(bool widgets) : widgets_(widgets), random_(std::make_unique<ScriptedRandom>(clock)) {}
TestHost::~TestHost() = default;

std::unique_ptr<TimerEngine> TestHost::make_timer(Timer& timer) {
    return std::make_unique<SimTimerEngine>(*this, timer);
}

std::unique_ptr<FormView> TestHost::make_view(Form& form) {
    if (!widgets_) return nullptr;
    return std::make_unique<QtFormView>(form);
}

void TestHost::message_box(std::string_view title, std::string_view text) {
    boxes.push_back({std::string(title), std::string(text)});
    ++open_boxes_;
    if (on_box) on_box(boxes.back());
    --open_boxes_;
}

PictureRef TestHost::load_picture(std::string_view name) { return load_embedded_picture(name); }

void TestHost::announce(std::string_view text) {
    announcements.emplace_back(text);
    if (widgets_) announce_to_assistive_technology(to_qstring(text));
}

void TestHost::advance(std::int64_t ms) {
    const std::int64_t target = now_ms_ + std::max<std::int64_t>(0, ms);
    while (!ended_) {
        Entry* next = nullptr;
        for (Entry* e : entries_)
            if (e->running && e->due <= target &&
                (!next || e->due < next->due || (e->due == next->due && e->order < next->order)))
                next = e;
        if (!next) break;
        now_ms_ = next->due;
        clock.offset_ns = static_cast<std::uint64_t>(now_ms_) * 1'000'000ULL;
        next->due += next->period;
        next->order = ++order_;
        next->timer->tick();  // may destroy `next`
    }
    if (!ended_) {
        now_ms_ = target;
        clock.offset_ns = static_cast<std::uint64_t>(now_ms_) * 1'000'000ULL;
    }
}

int TestHost::running_timers() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry* e) { return e->running; }));
}

}  // namespace rf
