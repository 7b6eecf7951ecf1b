// The environment a test starts the real program (or another of our
// programs) in, so that what the test sees does not depend on who runs it:
// the caller's desktop language, home folder and session bus are gone.
#pragma once

#include <QProcessEnvironment>

namespace rf::testing {

// The test's own environment (ROCKFLING_TEST_RUN, QT_QPA_PLATFORM and the
// like stay) with
// - LANG=C.UTF-8 and no LANGUAGE and no LC_* variable: a test that wants a
//   language sets LANG or LANGUAGE itself;
// - HOME a temporary folder of this test run (removed when the test binary
//   ends), XDG_RUNTIME_DIR a private folder inside it, and no other XDG_*
//   folder variable, so every such folder follows HOME;
// - no DBUS_SESSION_BUS_ADDRESS: the program finds no session bus.
QProcessEnvironment clean_program_environment();

}  // namespace rf::testing
