# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the staged files, before the
# Debian package is made: Debian keeps games' programs in /usr/games, so the
# package has the program there rather than in the plain install's bin/.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${staged}/bin/rockfling")
  message(FATAL_ERROR "move_to_games: no staged program at ${staged}/bin/rockfling")
endif()
file(MAKE_DIRECTORY "${staged}/games")
file(RENAME "${staged}/bin/rockfling" "${staged}/games/rockfling")
file(GLOB left "${staged}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${staged}/bin")  # empty: nothing but the program was there
endif()
