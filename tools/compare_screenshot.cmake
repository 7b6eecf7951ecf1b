# Draws the README's screenshot afresh and compares it with the committed one
# byte for byte; regenerate with the update-screenshot target.
#   cmake -DSCREENSHOT=... -DOUTPUT=... -DREFERENCE=... -P compare_screenshot.cmake

foreach(var SCREENSHOT OUTPUT REFERENCE)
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
file(SHA256 "${OUTPUT}" fresh)
file(SHA256 "${REFERENCE}" kept)
if(NOT fresh STREQUAL kept)
    message(FATAL_ERROR "docs/screenshot.png is stale: the window now draws ${OUTPUT}; "
                        "run the update-screenshot target and look at the result")
endif()
message(STATUS "docs/screenshot.png matches what the window draws")
