#include "runtime/forms/runtime.h"

namespace rf {

// Windows still waiting to be destroyed go now, and any they retire.
Runtime::~Runtime() { collect(); }

void Runtime::dispatch(const std::function<void()>& handler) {
    if (ended_ || !handler) return;
    struct Depth {
        Runtime& rt;
        explicit Depth(Runtime& r) : rt(r) { ++rt.handler_depth_; }
        ~Depth() {
            rt.flush_views();
            if (--rt.handler_depth_ == 0) rt.collect();
        }
    } depth(*this);
    handler();
}

void Runtime::retire(std::unique_ptr<Form> form) {
    retired_.push_back(std::move(form));
    if (handler_depth_ == 0) collect();
}

void Runtime::collect() {
    // Destroying a window may retire others; take them all.
    while (!retired_.empty()) {
        auto done = std::move(retired_);
        retired_.clear();
        done.clear();
    }
}

void Runtime::message_box(std::string_view text) {
    if (ended_) return;
    flush_views();  // the player sees the state the message speaks of
    struct Open {
        int& count;
        explicit Open(int& c) : count(++c) {}
        ~Open() { --count; }
    } open(boxes_open_);
    host_.message_box(title_, text);
}

void Runtime::announce(std::string_view text) {
    if (!ended_) host_.announce(text);
}

void Runtime::flush_views() {
    // Flushing may (through the toolkit) run code that changes more.
    while (!stale_views_.empty()) {
        auto stale = std::move(stale_views_);
        stale_views_.clear();
        for (Control* c : stale) c->flush_view();
    }
}

void Runtime::forget_views(const Form& form) {
    std::erase_if(stale_views_, [&form](Control* c) { return &c->form() == &form; });
}

void Runtime::end() {
    if (ended_) return;
    ended_ = true;
    host_.end();
}

}  // namespace rf
