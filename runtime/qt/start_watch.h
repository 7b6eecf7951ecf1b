// Watches the Qt application being made. Qt takes its options out of the
// command line only once its platform has started, and a platform that
// cannot start (no display to connect to) ends the program on the spot:
// several lines of Qt's text and SIGABRT, before the game could refuse an
// argument it does not take.
//
// While the application is made, Qt's messages are held. If it starts, they
// are passed on as Qt would have shown them. If its platform fails, the
// program runs itself again on the same command line on Qt's offscreen
// platform, which needs no display, so that Qt still decides which options
// are its own; that run only judges the arguments left: a refused one is
// refused as with a display (status 2), else one line says that no display
// could be opened (status 1).
#pragma once

#include <string>

namespace rf {

class StartWatch {
public:
    // Before the application is made, with main's argc and argv as they
    // came. `judge_arguments`: the program takes no arguments of its own, so
    // a failed start is judged again offscreen; otherwise it ends with the
    // one line at once.
    StartWatch(int argc, char** argv, bool judge_arguments);
    ~StartWatch();
    StartWatch(const StartWatch&) = delete;
    StartWatch& operator=(const StartWatch&) = delete;

    // The application has been made: Qt's held messages are passed on
    // (dropped in the judging run, which shows none of Qt's text).
    void started();

    // This is the judging run: the first found no display. Once the
    // arguments pass, the program ends with no_display(reason()).
    bool judging() const { return judging_; }
    // What Qt said when the first run's platform failed (its first line).
    const std::string& reason() const { return reason_; }

private:
    bool judging_ = false;
    std::string reason_;
    bool watching_ = false;
};

}  // namespace rf
