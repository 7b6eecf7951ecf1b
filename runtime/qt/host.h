// The host of the real program: Qt's event loop, widgets and message boxes.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "runtime/forms/host.h"
#include "runtime/qt/image.h"
#include "runtime/services/random.h"

namespace rf {

class Runtime;

class SystemClock final : public Clock {
public:
    std::uint64_t now_ns() override;  // nanoseconds since the epoch
};

class QtHost final : public Host {
public:
    QtHost();
    ~QtHost() override;

    std::unique_ptr<TimerEngine> make_timer(Timer& timer) override;
    std::unique_ptr<FormView> make_view(Form& form) override;
    void message_box(std::string_view title, std::string_view text) override;
    PictureRef load_picture(std::string_view name) override { return load_embedded_picture(name); }
    void announce(std::string_view text) override;
    Random& random() override { return random_; }
    void end() override;

private:
    SystemClock clock_;
    ClockRandom random_{clock_};
};

// Creates the Qt application (which takes Qt's own options out of argc and
// argv and leaves the rest alone), lets `start` build the program (what it
// returns is kept alive until the event loop has ended, and destroyed before
// the application) and runs the event loop until the program ends. Returns
// the process's exit status. Where Qt's platform cannot start (no display),
// the program ends with one line and status 1 (start_watch.h).
int run_qt_program(int argc, char** argv, const std::function<std::shared_ptr<void>(Runtime&)>& start);

// The same for a program that takes no arguments of its own: --help and
// --version are answered before Qt starts (they need no display), and
// whatever Qt leaves of the command line is refused with one line on
// standard error and status 2, before any window opens, with a display or
// without one.
int run_program(int argc, char** argv, std::string_view version,
                const std::function<std::shared_ptr<void>(Runtime&)>& start);

}  // namespace rf
