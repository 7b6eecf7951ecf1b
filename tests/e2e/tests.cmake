# End to end: the real program on a private X server (Xvfb), played through
# xdotool and judged from screenshots. One test per group, so a failure
# names what broke; each starts its own server on a display it picks, and
# they run alone so that the timing they measure is the program's, not a
# busy machine's. Failing runs leave screenshots in <build>/e2e-failures.
find_package(Python3 COMPONENTS Interpreter)
find_program(ROCKFLING_XVFB Xvfb)
find_program(ROCKFLING_XDOTOOL xdotool)

if(NOT Python3_Interpreter_FOUND OR NOT ROCKFLING_XVFB OR NOT ROCKFLING_XDOTOOL)
  message(STATUS "End-to-end tests skipped: they need python3, Xvfb and xdotool")
  return()
endif()

foreach(group StartUp Play LevelBar Keys Scale WaysOut)
  add_test(NAME e2e_${group}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/rockfling_e2e.py
            $<TARGET_FILE:rockfling> --artifacts ${CMAKE_BINARY_DIR}/e2e-failures ${group})
  set_tests_properties(e2e_${group} PROPERTIES
    LABELS e2e
    RUN_SERIAL TRUE
    TIMEOUT 120
    # The program needs the xcb platform whatever the caller had set.
    ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=unset:")
endforeach()

# A seeded monkey of real X input: a minute of clicks, drags, the wheel and
# keys over the main window, message boxes answered at random, the program
# pinged after every input and restarted whenever Exit ends it. It prints its
# seed; ROCKFLING_X_MONKEY_SEED replays one and ROCKFLING_X_MONKEY_SECONDS
# changes the minute (the timeout allows for two).
add_test(NAME e2e_Monkey
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/x_monkey.py
          $<TARGET_FILE:rockfling> --artifacts ${CMAKE_BINARY_DIR}/e2e-failures)
set_tests_properties(e2e_Monkey PROPERTIES
  LABELS e2e
  RUN_SERIAL TRUE
  TIMEOUT 180
  ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=unset:")
