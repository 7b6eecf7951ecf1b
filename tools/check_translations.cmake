# The catalogues in translations/ agree with the code. lupdate reads the code
# into copies of them (as the update_translations target does into the
# originals), and the test fails when that changes a copy (a text the code
# holds that a catalogue lacks, a changed comment, a missing plural form), or
# when a catalogue holds a message that is unfinished, vanished or obsolete.
#   cmake -DLUPDATE=... -DGENERATE=... -DPROJECT_DIR=... -DTRANSLATIONS=<dir>
#         -DSCRATCH=<dir> "-DOPTIONS=..." -P check_translations.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var LUPDATE GENERATE PROJECT_DIR TRANSLATIONS SCRATCH)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
file(GLOB catalogues ${TRANSLATIONS}/*.ts)
if(NOT catalogues)
  message(FATAL_ERROR "no catalogue in ${TRANSLATIONS}")
endif()
file(COPY ${catalogues} DESTINATION ${SCRATCH})

# The project lupdate reads: the sources and include paths CMake gave the
# update_translations target. Qt names the file after the target in one
# release and after its lupdate target in another: the one project file in
# the folder is it.
file(GLOB projects ${PROJECT_DIR}/*project*.cmake)
list(LENGTH projects count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one lupdate project in ${PROJECT_DIR}, found: ${projects}")
endif()
set(PROJECT ${projects})
execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT} -DOUT_FILE=${SCRATCH}/project.json -P ${GENERATE}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not write the lupdate project from ${PROJECT}")
endif()

set(copies)
foreach(ts ${catalogues})
  get_filename_component(name ${ts} NAME)
  list(APPEND copies ${SCRATCH}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -project ${SCRATCH}/project.json ${OPTIONS} -ts ${copies}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${out}")
endif()

set(failed FALSE)
foreach(ts ${catalogues})
  get_filename_component(name ${ts} NAME)
  execute_process(COMMAND diff -u ${ts} ${SCRATCH}/${name} RESULT_VARIABLE differs OUTPUT_VARIABLE diff)
  if(NOT differs EQUAL 0)
    set(failed TRUE)
    # The changed lines alone, without the diff's file names.
    string(REGEX MATCHALL "\n[-+][^-+\n][^\n]*" changed "${diff}")
    string(REPLACE ";" "" changed "${changed}")
    message("${name} is behind the code; build the update_translations target and translate what it marks unfinished:${changed}")
  endif()
  file(READ ${ts} text)
  # Each message left open, named by its source text.
  set(rest "${text}")
  while(TRUE)
    string(REGEX MATCH "<translation type=\"(unfinished|vanished|obsolete)\"" hit "${rest}")
    if(NOT hit)
      break()
    endif()
    set(kind "${CMAKE_MATCH_1}")
    set(failed TRUE)
    string(FIND "${rest}" "${hit}" at)
    string(SUBSTRING "${rest}" 0 ${at} before)
    string(FIND "${before}" "<source>" source_at REVERSE)
    string(SUBSTRING "${before}" ${source_at} -1 source)
    string(REGEX MATCH "<source>[^<]*" source "${source}")
    string(REPLACE "<source>" "" source "${source}")
    message("${name}: ${kind} message \"${source}\"")
    math(EXPR at "${at} + 12")
    string(SUBSTRING "${rest}" ${at} -1 rest)
  endwhile()
endforeach()
if(failed)
  message(FATAL_ERROR "the catalogues in ${TRANSLATIONS} and the code disagree")
endif()
list(LENGTH catalogues count)
message(STATUS "${count} catalogues agree with the code")
