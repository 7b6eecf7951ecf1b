# The catalogues in translations/ agree with the code. lupdate reads the code
# into copies of them (as the update_translations target does into the
# originals), and the test fails when that changes a copy (a text the code
# holds that a catalogue lacks comes out unfinished, a text it no longer holds
# vanished), or when a catalogue holds a message that is unfinished, vanished
# or obsolete.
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
  # Each message left open, named by its source text: in the catalogue as
  # committed, and in its copy as lupdate brought it up to the code (where
  # a text the code holds and the catalogue lacks is unfinished, and one the
  # code no longer holds has vanished). Messages are compared, not bytes:
  # lupdate releases lay the file out a little differently.
  foreach(file ${ts} ${SCRATCH}/${name})
  file(READ ${file} text)
  if(file STREQUAL ts)
    set(where "${name}")
  else()
    set(where "${name}, brought up to the code by lupdate")
  endif()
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
    message("${where}: ${kind} message \"${source}\"")
    math(EXPR at "${at} + 12")
    string(SUBSTRING "${rest}" ${at} -1 rest)
  endwhile()
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "the catalogues in ${TRANSLATIONS} and the code disagree")
endif()
list(LENGTH catalogues count)
message(STATUS "${count} catalogues agree with the code")
