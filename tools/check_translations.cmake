# The catalogues in translations/ agree with the code, and each is sound.
#
# lupdate reads the code into copies of them (as the update_translations
# target does into the originals, the English catalogue with -pluralonly),
# and the test fails when that changes a copy: a text the code holds that a
# catalogue lacks comes out unfinished, a text it no longer holds vanished.
# It fails too when a committed catalogue holds a message that is
# unfinished, vanished or obsolete; a translation that is empty; one whose
# places (%1 to %9, %n) are not the source's, each as many times; or one
# with another number of plural forms than its language has (as lconvert
# gives it for the catalogue's language). Each failure names the file and
# the message.
#   cmake -DLUPDATE=... -DLCONVERT=... -DSOURCE_DIR=... "-DFOLDERS=rules;..."
#         -DTRANSLATIONS=<dir> -DPLURALS_ONLY=<file name> -DSCRATCH=<dir>
#         "-DOPTIONS=..." -P check_translations.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var LUPDATE LCONVERT SOURCE_DIR FOLDERS TRANSLATIONS PLURALS_ONLY SCRATCH)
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

set(copies)
set(plural_copies)
foreach(ts ${catalogues})
  get_filename_component(name ${ts} NAME)
  if(name STREQUAL PLURALS_ONLY)
    list(APPEND plural_copies ${SCRATCH}/${name})
  else()
    list(APPEND copies ${SCRATCH}/${name})
  endif()
endforeach()
foreach(run "copies" "plural_copies")
  if(NOT ${run})
    continue()
  endif()
  set(extra)
  if(run STREQUAL "plural_copies")
    set(extra -pluralonly)
  endif()
  execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${extra} ${FOLDERS} -ts ${${run}}
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${out}")
  endif()
endforeach()

set(failed FALSE)
# Stand-ins for the characters CMake lists treat specially, while a
# catalogue is cut into messages.
string(ASCII 1 semicolon)
string(ASCII 2 open)
string(ASCII 3 close)
# A text as written in the catalogue, its stand-ins and XML entities undone.
function(restored text out)
  foreach(entity "apos|'" "quot|\"" "lt|<" "gt|>" "amp|&")
    string(REGEX MATCH "^([a-z]+)\\|(.)$" _ "${entity}")
    string(REPLACE "&${CMAKE_MATCH_1}${semicolon}" "${CMAKE_MATCH_2}" text "${text}")
  endforeach()
  string(REPLACE "${semicolon}" ";" text "${text}")
  string(REPLACE "${open}" "[" text "${text}")
  string(REPLACE "${close}" "]" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
function(report where what)
  message("${where}: ${what}")
  set(failed TRUE PARENT_SCOPE)
endfunction()

# The places of a text (%1 to %9 and %n), sorted, each as often as it comes.
function(places text out)
  string(REGEX MATCHALL "%[1-9n]" found "${text}")
  list(SORT found)
  string(JOIN " " found ${found})
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# How many plural forms a catalogue's language has: lconvert writes them in
# the gettext header of the catalogue turned into a .po file.
function(plural_forms ts out)
  get_filename_component(name ${ts} NAME_WE)
  execute_process(COMMAND ${LCONVERT} -i ${ts} -of po -o ${SCRATCH}/${name}.po
    RESULT_VARIABLE status OUTPUT_VARIABLE out_text ERROR_VARIABLE out_text)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lconvert failed on ${ts}:\n${out_text}")
  endif()
  file(READ ${SCRATCH}/${name}.po po)
  if(NOT po MATCHES "nplurals=([0-9]+)")
    message(FATAL_ERROR "lconvert gave no plural forms for ${ts}")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

foreach(ts ${catalogues})
  get_filename_component(name ${ts} NAME)
  plural_forms(${ts} forms)
  # Each message left open, named by its source text: in the catalogue as
  # committed, and in its copy as lupdate brought it up to the code. Messages
  # are compared, not bytes: lupdate releases lay the file out a little
  # differently.
  foreach(file ${ts} ${SCRATCH}/${name})
    file(READ ${file} text)
    if(file STREQUAL ts)
      set(where "${name}")
    else()
      set(where "${name}, brought up to the code by lupdate")
    endif()
    # One list item a message: the text's own semicolons are kept aside.
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REPLACE "<message" ";<message" messages "${text}")
    # Square brackets would hold list items together: kept aside as well.
    string(REPLACE "[" "${open}" messages "${messages}")
    string(REPLACE "]" "${close}" messages "${messages}")
    list(POP_FRONT messages)
    foreach(message IN LISTS messages)
      string(REGEX MATCH "<source>([^<]*)</source>" source "${message}")
      restored("${CMAKE_MATCH_1}" source)
      string(REGEX MATCH "<translation[^>]*>" opening "${message}")
      if(opening MATCHES "type=\"(unfinished|vanished|obsolete)\"")
        report("${where}" "${CMAKE_MATCH_1} message \"${source}\"")
        continue()
      endif()
      if(NOT file STREQUAL ts)
        continue()  # the committed catalogue's own faults are named once
      endif()
      places("${source}" wanted)
      if(message MATCHES "numerus=\"yes\"")
        string(REGEX MATCHALL "<numerusform[^>]*>[^<]*</numerusform>|<numerusform */>" texts "${message}")
        list(LENGTH texts count)
        if(NOT count EQUAL forms)
          report("${where}" "${count} plural forms where its language has ${forms}, message \"${source}\"")
        endif()
      else()
        string(REGEX MATCHALL "<translation[^>]*>[^<]*</translation>|<translation */>" texts "${message}")
      endif()
      foreach(one IN LISTS texts)
        string(REGEX REPLACE "^<[^>]*>|</[a-z]*>$" "" one "${one}")
        restored("${one}" one)
        if(one STREQUAL "" OR one MATCHES "^<")
          report("${where}" "empty translation of \"${source}\"")
          continue()
        endif()
        places("${one}" got)
        if(NOT got STREQUAL wanted)
          report("${where}" "places \"${got}\" where the source has \"${wanted}\", in \"${one}\" for \"${source}\"")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "the catalogues in ${TRANSLATIONS} and the code disagree, or a catalogue is unsound")
endif()
list(LENGTH catalogues count)
message(STATUS "${count} catalogues agree with the code")
