// The forms runtime that the game's handlers run in: event delivery, the
// message box, the random generator and ending the program.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/forms/host.h"

namespace rf {

class Runtime {
public:
    // `title`: the program's name, over its message boxes.
    explicit Runtime(Host& host, std::string title = {}) : host_(host), title_(std::move(title)) {}
    ~Runtime();

    Host& host() const { return host_; }

    // Every event handler runs through here. Once the program has ended no
    // handler runs; windows unloaded during an event are destroyed after the
    // outermost event has returned, so a handler may unload its own window.
    void dispatch(const std::function<void()>& handler);
    void retire(std::unique_ptr<Form> form);

    // Modal message box with one OK button under the program's title.
    // While it is open no input from the windows beneath reaches a handler
    // (timers run on).
    void message_box(std::string_view text);
    bool box_open() const { return boxes_open_ > 0; }
    // One short sentence for assistive technology (a screen reader speaks
    // it); the windows show nothing of it.
    void announce(std::string_view text);
    void randomize() { host_.random().randomize(); }
    double rnd() { return host_.random().next(); }

    void end();
    bool ended() const { return ended_; }
    // How many handlers are running, one inside another; 0 outside any.
    int handler_depth() const { return handler_depth_; }

    // Views catch up with their controls when a handler returns and before
    // a message box opens, once per control however often it changed.
    void defer_view(Control& control) { stale_views_.push_back(&control); }
    void flush_views();
    void forget_views(const Form& form);

private:
    void collect();

    Host& host_;
    std::string title_;
    bool ended_ = false;
    int handler_depth_ = 0;
    int boxes_open_ = 0;
    // Before retired_, so it outlives it: a retired window, destroyed, takes
    // its controls out of stale_views_.
    std::vector<Control*> stale_views_;
    std::vector<std::unique_ptr<Form>> retired_;
};

}  // namespace rf
