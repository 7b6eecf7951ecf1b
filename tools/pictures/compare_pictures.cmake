# Runs the picture generator into a fresh folder and compares every file with
# the committed ones, in both directions.
#   cmake -DGENERATOR=... -DOUTPUT_DIR=... -DREFERENCE_DIR=... -P compare_pictures.cmake

foreach(var GENERATOR OUTPUT_DIR REFERENCE_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "compare_pictures: ${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE "${OUTPUT_DIR}")
file(MAKE_DIRECTORY "${OUTPUT_DIR}")
execute_process(
    COMMAND "${GENERATOR}" "${OUTPUT_DIR}"
    RESULT_VARIABLE result
    ERROR_VARIABLE errors
)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "rockfling-pictures failed (${result}): ${errors}")
endif()

file(GLOB_RECURSE generated RELATIVE "${OUTPUT_DIR}" "${OUTPUT_DIR}/*")
file(GLOB_RECURSE committed RELATIVE "${REFERENCE_DIR}" "${REFERENCE_DIR}/*")
list(SORT generated)
list(SORT committed)
if(NOT generated)
    message(FATAL_ERROR "rockfling-pictures wrote nothing into ${OUTPUT_DIR}")
endif()

foreach(name IN LISTS generated)
    if(NOT EXISTS "${REFERENCE_DIR}/${name}")
        message(FATAL_ERROR "missing from assets: ${name}")
    endif()
    file(SHA256 "${OUTPUT_DIR}/${name}" fresh)
    file(SHA256 "${REFERENCE_DIR}/${name}" kept)
    if(NOT fresh STREQUAL kept)
        message(FATAL_ERROR "differs from assets: ${name}")
    endif()
endforeach()
foreach(name IN LISTS committed)
    if(NOT EXISTS "${OUTPUT_DIR}/${name}")
        message(FATAL_ERROR "no longer drawn by rockfling-pictures: ${name}")
    endif()
endforeach()
list(LENGTH generated count)
message(STATUS "${count} pictures match assets/")
