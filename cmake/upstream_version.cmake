# The game's version is written once, in the newest entry of
# debian/changelog. Its top line carries Debian's whole version,
# [EPOCH:]UPSTREAM[-REVISION]: the epoch and the revision are the package's,
# the upstream part is the game's release, three numbers X.Y.Z, which the
# program's --version, the metainfo and the manual page name.
#
#   rockfling (1.0.1) unstable; urgency=medium                       -> 1.0.1
#   rockfling (1:1.0.1-1~bpo12+1) bookworm-backports; urgency=medium -> 1.0.1
#
# A repacked upstream (1.0.1+dfsg) is refused: the game ships nothing that
# would be stripped out, and its release numbers are plain X.Y.Z.

# rockfling_parse_changelog_top(<line> <version_var> <error_var>): sets
# <version_var> to the upstream version that <line> names and <error_var> to
# "", or <version_var> to "" and <error_var> to what is wrong with it.
function(rockfling_parse_changelog_top line version_var error_var)
  set(version "")
  set(error "")
  # dpkg's own reading of an entry's first line: the source package, the
  # version in parentheses, one or more distributions, then ';'.
  if(NOT line MATCHES "^rockfling \\(([^() \t]+)\\)( [-+0-9a-z.]+)+;")
    set(error "it is not 'rockfling (VERSION) DISTRIBUTION; urgency=...'")
  else()
    set(debian_version "${CMAKE_MATCH_1}")
    if(debian_version MATCHES "^([0-9]+:)?([0-9]+\\.[0-9]+\\.[0-9]+)(-[A-Za-z0-9.+~]+)?$")
      set(version "${CMAKE_MATCH_2}")
    else()
      set(error "its version ${debian_version} is not [EPOCH:]X.Y.Z[-REVISION], X, Y and Z numbers")
    endif()
  endif()
  set(${version_var} "${version}" PARENT_SCOPE)
  set(${error_var} "${error}" PARENT_SCOPE)
endfunction()

# rockfling_upstream_version(<version_var> <changelog>): the upstream version
# of <changelog>'s newest entry; a first line that cannot be read stops with
# an error that names the file, the line and what is wrong.
function(rockfling_upstream_version version_var changelog)
  if(NOT EXISTS "${changelog}")
    message(FATAL_ERROR "The changelog that holds the version is missing:\n  ${changelog}")
  endif()
  file(READ "${changelog}" text LIMIT 4096)
  string(REGEX MATCH "^[^\n]*" top "${text}")
  rockfling_parse_changelog_top("${top}" version error)
  if(error)
    # Indented lines are printed as they are, not wrapped.
    message(FATAL_ERROR "The version cannot be read from the changelog's first line:\n"
      "  ${changelog}:1: ${top}\n  ${error}")
  endif()
  set(${version_var} "${version}" PARENT_SCOPE)
endfunction()
