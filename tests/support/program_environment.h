// The environment a test gives a program it starts (the game, a probe):
// the builder's own must not decide what the program says or where it
// looks. English (LANG=C.UTF-8, no LANGUAGE, LC_ALL or LC_MESSAGES), a
// home and runtime folder of the test's own (`home`; every other XDG_*
// variable unset), no session bus, no display and no platform or style
// chosen. A test about a language, a display or a platform sets it on the
// result.
#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace rockfling::testing {

QProcessEnvironment program_environment(const QTemporaryDir& home);

}  // namespace rockfling::testing
