// Watches the Qt application being made. A platform that cannot start (no
// display to connect to) ends the program on the spot: several lines of
// Qt's text and SIGABRT.
//
// While the application is made, Qt's messages are held. If it starts, they
// are passed on as Qt would have shown them. If its platform fails, the
// program ends there with one line that says no display could be opened
// (with what Qt said first) and status 1. The arguments have been judged
// before (read_command_line), so nothing is left to refuse.
#pragma once

#include "runtime/services/about.h"

namespace rf {

class StartWatch {
public:
    // Before the application is made; `about` names the program in the
    // one line.
    explicit StartWatch(const AboutProgram& about);
    ~StartWatch();
    StartWatch(const StartWatch&) = delete;
    StartWatch& operator=(const StartWatch&) = delete;

    // The application has been made: Qt's held messages are passed on.
    void started();

private:
    bool watching_ = false;
};

}  // namespace rf
