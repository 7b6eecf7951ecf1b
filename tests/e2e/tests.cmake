# End to end: the real program on a private X server (Xvfb), played through
# xdotool and judged from screenshots. One test per group, so a failure
# names what broke; each starts its own server on a display it picks, and
# they run alone so that the timing they measure is the program's, not a
# busy machine's. Every wait is for a state or an event, with the harness's
# one generous deadline (ROCKFLING_E2E_SLOWDOWN stretches it). A failure
# prints its report (the program's stderr, screenshots as base64 PNG, the
# accessible tree) into the test's output, which --output-on-failure shows,
# and leaves the screenshots in <build>/e2e-failures as well.
# What the scripts share (the layout, the display launcher, the base test
# class) is the package e2e/harness; tests/README.md tells how to add one.
# No group drops out unseen: under the check preset a missing tool stops
# configuring, and a test that skips exits 77, which CTest counts as skipped.
find_package(Python3 COMPONENTS Interpreter)
# The start-up test holds the splash to a bare Qt window on a private
# session bus (dbus-daemon).
rockfling_find_tools(missing "Xvfb|xvfb" "xdotool|xdotool" "dbus-daemon|dbus-daemon")
if(NOT Python3_Interpreter_FOUND)
  list(APPEND missing python3)
endif()
if(missing)
  rockfling_missing("The end-to-end tests" ${missing})
  return()
endif()

# e2e_<name>: <python> <script> <program> --artifacts <dir> [arguments...]
function(rockfling_e2e_test name timeout python script)
  add_test(NAME e2e_${name}
    COMMAND ${python} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${script}
            $<TARGET_FILE:rockfling> --artifacts ${CMAKE_BINARY_DIR}/e2e-failures ${ARGN})
  set_tests_properties(e2e_${name} PROPERTIES
    LABELS e2e
    RUN_SERIAL TRUE
    TIMEOUT ${timeout}
    SKIP_RETURN_CODE 77
    # The program needs the xcb platform whatever the caller had set; the
    # scripts take the windows' layout from the file the build wrote, and
    # the start-up test compares the game with a bare Qt window.
    ENVIRONMENT_MODIFICATION
      "QT_QPA_PLATFORM=unset:;ROCKFLING_LAYOUT=set:${ROCKFLING_LAYOUT_JSON};ROCKFLING_BARE_QT_WINDOW=set:$<TARGET_FILE:bare_qt_window>")
endfunction()

# SilentBus: the splash on a session bus that never answers, which only Qt
# releases that show a bare window then can be held to (Qt 6.4, not 6.8):
# elsewhere it is skipped, and CTest says so.
foreach(group StartUp SilentBus Play LevelBar Keys Scale WaysOut)
  rockfling_e2e_test(${group} 120 ${Python3_EXECUTABLE} rockfling_e2e.py ${group})
endforeach()

# A seeded monkey of real X input: a minute of clicks, drags, the wheel and
# keys over the main window, message boxes answered at random, the program
# pinged after every input and restarted whenever Exit ends it. The seed is
# fixed, so a red run replays; ROCKFLING_X_MONKEY_SEED overrides it (a number,
# or "random") and ROCKFLING_X_MONKEY_SECONDS changes the minute (the timeout
# allows for two).
rockfling_e2e_test(Monkey 180 ${Python3_EXECUTABLE} x_monkey.py --seed 20261213)

# Through assistive technology: the program on its own D-Bus session with
# the AT-SPI bus, read and played with pyatspi as a screen reader does.
# Debian installs python3-pyatspi for its own python3 only, which need not
# be the first python3 on PATH: use whichever can import it.
set(ROCKFLING_ATSPI_PYTHON "")
foreach(candidate ${Python3_EXECUTABLE} /usr/bin/python3)
  execute_process(COMMAND ${candidate} -c "import pyatspi" RESULT_VARIABLE no_pyatspi OUTPUT_QUIET ERROR_QUIET)
  if(no_pyatspi EQUAL 0)
    set(ROCKFLING_ATSPI_PYTHON ${candidate})
    break()
  endif()
endforeach()

rockfling_find_tools(missing "dbus-daemon|dbus-daemon" "at-spi-bus-launcher|at-spi2-core")
if(NOT ROCKFLING_ATSPI_PYTHON)
  list(APPEND missing python3-pyatspi)
endif()
if(missing)
  rockfling_missing("The accessibility end-to-end tests" ${missing})
  return()
endif()

rockfling_e2e_test(Accessibility 120 ${ROCKFLING_ATSPI_PYTHON} accessibility_e2e.py)
# The real program in French (and Spanish, for Qt's own button), read the
# same way.
rockfling_e2e_test(Language 120 ${ROCKFLING_ATSPI_PYTHON} language_e2e.py)

# On Wayland: the program as a native Wayland client (Qt's wayland plugin)
# of a private weston, each test with its own compositor, buses and game.
# Identity reads the app id from the protocol and WM_CLASS from X; Headless
# plays through AT-SPI on weston's headless backend; Seat and Dense nest
# weston in a private Xvfb, whose pointer and keyboard are a real seat, and
# judge what weston shows, Dense at output scale 2.
# Qt's Wayland platform plugin is found by what Qt itself reports (each
# platform plugin's metadata keys), not by a file name, which differs between
# Qt releases. ROCKFLING_QT_PLUGINS in the environment points the probe at
# another plugin folder instead of Qt's own.
set(probe_args)
if(DEFINED ENV{ROCKFLING_QT_PLUGINS})
  set(probe_args ARGS "$ENV{ROCKFLING_QT_PLUGINS}")
endif()
try_run(probe_ran probe_built ${CMAKE_CURRENT_BINARY_DIR}/qt_platform_probe
  ${CMAKE_CURRENT_SOURCE_DIR}/qt_platform_probe.cpp
  LINK_LIBRARIES Qt6::Core
  CXX_STANDARD 20
  COMPILE_OUTPUT_VARIABLE probe_build_log
  RUN_OUTPUT_VARIABLE qt_platforms
  ${probe_args})
if(NOT probe_built OR NOT probe_ran EQUAL 0)
  message(FATAL_ERROR "The probe of Qt's platform plugins failed:\n${probe_build_log}${qt_platforms}")
endif()
string(REGEX MATCH "(^|\n)wayland [^\n]+" ROCKFLING_QT_WAYLAND "${qt_platforms}")
string(REGEX REPLACE "^\n?wayland " "" ROCKFLING_QT_WAYLAND "${ROCKFLING_QT_WAYLAND}")

rockfling_find_tools(missing "weston|weston" "xprop|x11-utils")
if(NOT ROCKFLING_QT_WAYLAND)
  list(APPEND missing qt6-wayland)
endif()
if(missing)
  rockfling_missing("The Wayland end-to-end tests" ${missing})
  return()
endif()
message(STATUS "Qt's Wayland platform plugin: ${ROCKFLING_QT_WAYLAND}")
foreach(group Identity Headless Seat Dense)
  rockfling_e2e_test(Wayland${group} 120 ${ROCKFLING_ATSPI_PYTHON} wayland_e2e.py ${group})
endforeach()
