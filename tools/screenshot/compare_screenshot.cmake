# Draws the README's screenshot afresh and compares it with the committed one
# by what a player sees in it (rockfling-picture-diff): another Qt or
# FreeType release may shade anti-aliased edges differently, but a control
# moved, a caption changed or a colour changed fails. Regenerate with the
# update-screenshot target.
#   cmake -DSCREENSHOT=... -DPICTURE_DIFF=... -DOUTPUT=... -DREFERENCE=... -P compare_screenshot.cmake

foreach(var SCREENSHOT PICTURE_DIFF OUTPUT REFERENCE)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "compare_screenshot: ${var} is not set")
    endif()
endforeach()

file(REMOVE "${OUTPUT}")
execute_process(
    COMMAND "${SCREENSHOT}" "${OUTPUT}"
    RESULT_VARIABLE result
    ERROR_VARIABLE errors
)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "rockfling-screenshot failed (${result}): ${errors}")
endif()
string(REGEX REPLACE "\\.png$" "-differences.png" marked "${OUTPUT}")
execute_process(
    COMMAND "${PICTURE_DIFF}" "${REFERENCE}" "${OUTPUT}" --diff "${marked}"
    RESULT_VARIABLE result
    ERROR_VARIABLE differences
)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "docs/screenshot.png is stale: the window now draws ${OUTPUT}, which shows something "
                        "else (the places are marked in ${marked}):\n${differences}"
                        "Run the update-screenshot target and look at the result.")
endif()
file(SHA256 "${OUTPUT}" fresh)
file(SHA256 "${REFERENCE}" kept)
if(fresh STREQUAL kept)
    message(STATUS "docs/screenshot.png is what the window draws, byte for byte")
else()
    message(STATUS "docs/screenshot.png shows what the window draws; the bytes differ "
                   "(anti-aliased edges shaded by another Qt or FreeType release)")
endif()
