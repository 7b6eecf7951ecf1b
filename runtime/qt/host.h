// The host of the real program: Qt's event loop, widgets and message boxes.
#pragma once

#include <memory>
#include <string_view>

#include "runtime/forms/host.h"
#include "runtime/qt/image.h"
#include "runtime/services/random.h"

namespace rf {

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

}  // namespace rf
