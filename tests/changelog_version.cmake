# What CMake reads of debian/changelog's first line: the game's upstream
# version, whatever epoch and Debian revision the package adds, and a clear
# error for a line it cannot read.
#   cmake -DSOURCE_DIR=<source> -P changelog_version.cmake
# Its scratch changelogs go in a folder of its own under TMPDIR (or /tmp),
# so it needs no write access to the build.
# With -DREAD=<changelog> it only prints "version=<v>" for that file, as
# CMakeLists.txt reads it: the test runs itself that way on scratch files.
cmake_policy(VERSION 3.25)
include(${SOURCE_DIR}/cmake/upstream_version.cmake)
if(DEFINED READ)
  rockfling_upstream_version(version "${READ}")
  message("version=${version}")
  return()
endif()
set(tmp "$ENV{TMPDIR}")
if(NOT tmp)
  set(tmp /tmp)
endif()
string(RANDOM LENGTH 10 token)
set(SCRATCH "${tmp}/rockfling-changelog-${token}")

set(failures "")
macro(expect_failure what)
  string(APPEND failures "\n  ${what}")
endmacro()

# Lines that name a version: "<line>|<upstream version>".
set(readable
  "rockfling (1.0.1) unstable\; urgency=medium|1.0.1"
  "rockfling (1.0.1-1) unstable\; urgency=medium|1.0.1"
  "rockfling (1:1.0.1-1) unstable\; urgency=medium|1.0.1"
  "rockfling (1.0.1-1~bpo12+1) bookworm-backports\; urgency=medium|1.0.1"
  "rockfling (1:1.0.1-1~bpo12+1) bookworm-backports\; urgency=medium|1.0.1"
  "rockfling (2.3.4-1+deb12u1) bookworm-security\; urgency=high|2.3.4"
  "rockfling (12.0.10-0.1) unstable experimental\; urgency=low|12.0.10")
foreach(case IN LISTS readable)
  string(REGEX MATCH "^(.*)\\|([^|]*)$" _ "${case}")
  set(line "${CMAKE_MATCH_1}")
  set(expected "${CMAKE_MATCH_2}")
  rockfling_parse_changelog_top("${line}" version error)
  if(NOT version STREQUAL expected OR NOT error STREQUAL "")
    expect_failure("'${line}' gave version '${version}' (error '${error}'), not ${expected}")
  endif()
endforeach()

# Lines refused: "<line>|<what the error says>". The version must be the
# game's three numbers: a repacked upstream (+dfsg), a missing number, an
# empty revision or epoch, a hyphen inside the upstream part are refused, and
# so is a line that is not this package's entry.
set(version_error "is not \\[EPOCH:\\]X\\.Y\\.Z\\[-REVISION\\]")
set(line_error "it is not 'rockfling \\(VERSION\\) DISTRIBUTION")
set(unreadable
  "rockfling (1.0.1+dfsg-2) unstable\; urgency=medium|1\\.0\\.1\\+dfsg-2 ${version_error}"
  "rockfling (1.0) unstable\; urgency=medium|${version_error}"
  "rockfling (1.0.1.2) unstable\; urgency=medium|${version_error}"
  "rockfling (v1.0.1) unstable\; urgency=medium|${version_error}"
  "rockfling (1.0.1-) unstable\; urgency=medium|${version_error}"
  "rockfling (:1.0.1) unstable\; urgency=medium|${version_error}"
  "rockfling (a:1.0.1) unstable\; urgency=medium|${version_error}"
  "rockfling (1.0.1-1-2) unstable\; urgency=medium|${version_error}"
  "rockfling (1.0.1) unstable urgency=medium|${line_error}"
  "rockfling () unstable\; urgency=medium|${line_error}"
  "rockfling 1.0.1 unstable\; urgency=medium|${line_error}"
  "rockfling (1.0.1)\; urgency=medium|${line_error}"
  "othergame (1.0.1) unstable\; urgency=medium|${line_error}"
  " rockfling (1.0.1) unstable\; urgency=medium|${line_error}"
  "|${line_error}")
foreach(case IN LISTS unreadable)
  string(REGEX MATCH "^(.*)\\|([^|]*)$" _ "${case}")
  set(line "${CMAKE_MATCH_1}")
  set(pattern "${CMAKE_MATCH_2}")
  rockfling_parse_changelog_top("${line}" version error)
  if(NOT version STREQUAL "" OR NOT error MATCHES "${pattern}")
    expect_failure("'${line}' gave version '${version}' and error '${error}', not an error matching '${pattern}'")
  endif()
endforeach()

# The file as configuring reads it: the first line only, and an error that
# names the file, the line number and the line.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
set(trailer "\n\n  * An entry.\n\n -- The Rockfling developers <developers@rockfling.example>  Sun, 13 Dec 2026 18:00:00 +0000\n")
function(read_changelog name top)
  set(file "${SCRATCH}/${name}")
  file(WRITE "${file}" "${top}${trailer}\nrockfling (0.9.0) unstable; urgency=medium${trailer}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DREAD=${file} -P ${CMAKE_CURRENT_LIST_FILE}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(status "${status}" PARENT_SCOPE)
  set(said "${out}${err}" PARENT_SCOPE)
  set(file "${file}" PARENT_SCOPE)
endfunction()

read_changelog(backport "rockfling (1:1.0.1-1~bpo12+1) bookworm-backports; urgency=medium")
if(NOT status EQUAL 0 OR NOT said MATCHES "version=1\\.0\\.1\n")
  expect_failure("a backport's changelog (exit ${status}) said: ${said}")
endif()

set(broken "rockfling (1.0.1+dfsg-2) unstable; urgency=medium")
read_changelog(repacked "${broken}")
string(REPLACE "+" "\\+" broken_pattern "${broken}")
string(REPLACE "(" "\\(" broken_pattern "${broken_pattern}")
string(REPLACE ")" "\\)" broken_pattern "${broken_pattern}")
if(status EQUAL 0 OR NOT said MATCHES "${file}:1: ${broken_pattern}\n  [^\n]*${version_error}")
  expect_failure("a changelog whose first line is '${broken}' (exit ${status}) said: ${said}")
endif()

set(file "${SCRATCH}/none")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DREAD=${file} -P ${CMAKE_CURRENT_LIST_FILE}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0 OR NOT err MATCHES "is missing:[ \n]+${file}\n")
  expect_failure("a missing changelog (exit ${status}) said: ${out}${err}")
endif()

if(failures)
  message(FATAL_ERROR "debian/changelog's first line is misread:${failures}")
endif()
list(LENGTH readable n_readable)
list(LENGTH unreadable n_unreadable)
file(REMOVE_RECURSE "${SCRATCH}")
message(STATUS "${n_readable} lines read, ${n_unreadable} refused, the file's errors name it")
