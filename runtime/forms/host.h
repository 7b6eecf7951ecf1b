// What the runtime needs from the world around it. Two hosts implement it:
// the Qt host for the real program and the test host with simulated time,
// scripted message boxes and an injectable clock and generator.
#pragma once

#include <memory>
#include <string_view>

#include "runtime/forms/form.h"
#include "runtime/forms/image.h"
#include "runtime/forms/timer.h"
#include "runtime/services/random.h"

namespace rf {

class Host {
public:
    virtual ~Host() = default;
    // An engine whose ticks call timer.tick().
    virtual std::unique_ptr<TimerEngine> make_timer(Timer& timer) = 0;
    // The toolkit side of a freshly built window (null on a headless host).
    virtual std::unique_ptr<FormView> make_view(Form& form) = 0;
    // Modal; returns when the player dismissed it.
    virtual void message_box(std::string_view title, std::string_view text) = 0;
    // An embedded picture by its file name, with its 2x version if it has
    // one: loaded once and shared while anything holds it, its pixels
    // decoded when it is first drawn.
    virtual PictureRef load_picture(std::string_view name) = 0;
    // Tells assistive technology one short sentence.
    virtual void announce(std::string_view text) = 0;
    virtual Random& random() = 0;
    // Ends the program: the event loop stops, no handler runs afterwards.
    virtual void end() = 0;
};

}  // namespace rf
