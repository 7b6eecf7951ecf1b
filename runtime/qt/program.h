// The program's start-up and end: the Qt application, the command line,
// the player's language, the event loop.
#pragma once

#include <functional>
#include <memory>

#include "runtime/services/about.h"

namespace rf {

class Runtime;

// What builds the program once the runtime stands; what it returns is kept
// alive until the event loop has ended, and destroyed before the runtime
// and the application.
using ProgramStart = std::function<std::shared_ptr<void>(Runtime&)>;

// Creates the Qt application (which takes Qt's own options out of argc and
// argv and leaves the rest alone), names it after `about`, lets `start`
// build the program and runs the event loop until the program ends.
// Returns the process's exit status. Where Qt's platform cannot start (no
// display), the program ends with one line and status 1 (start_watch.h).
// The command line is not judged: a tool with options of its own reads
// them out of argv first.
int run_qt_program(int argc, char** argv, const AboutProgram& about, const ProgramStart& start);

// The same for a program that takes no arguments of its own: --help and
// --version are answered, and an argument that is none of Qt's options
// refused (one line on standard error, status 2), before Qt starts, so
// with a display or without one; what Qt leaves of the command line is
// refused as well, before any window opens.
int run_program(int argc, char** argv, const AboutProgram& about, const ProgramStart& start);

}  // namespace rf
