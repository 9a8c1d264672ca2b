# Starts the top ten from the empty one, but only when there is none yet:
# installing again over an earlier install keeps the scores played there.
#
# Under /usr the top ten lives in the shared folder (root:games 2775, the
# file 0664, when installed as root); elsewhere, as in a home folder, in
# Data beside the program.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr" OR CMAKE_INSTALL_PREFIX MATCHES "^/usr/")
  set(_folder "$ENV{DESTDIR}${TELKIRAN_SHARED_SCORES_DIR}")
  set(_shared TRUE)
else()
  set(_folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${TELKIRAN_PROGRAM_SUBDIR}/Data")
  set(_shared FALSE)
endif()
set(_scores "${_folder}/scores1.dat")
file(MAKE_DIRECTORY "${_folder}")
if(EXISTS "${_scores}" OR IS_SYMLINK "${_scores}")
  message(STATUS "Keeping: ${_scores}")
else()
  message(STATUS "Installing: ${_scores}")
  file(COPY_FILE "${TELKIRAN_EMPTY_SCORES}" "${_scores}")
  file(CHMOD "${_scores}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ GROUP_WRITE WORLD_READ)
endif()
if(_shared)
  execute_process(COMMAND id -u OUTPUT_VARIABLE _uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND getent group games RESULT_VARIABLE _no_games OUTPUT_QUIET)
  if(_uid STREQUAL "0" AND _no_games EQUAL 0)
    execute_process(COMMAND chown root:games "${_folder}" "${_scores}")
    execute_process(COMMAND chmod 2775 "${_folder}")
    execute_process(COMMAND chmod 0664 "${_scores}")
  else()
    message(STATUS "Not root, or no group games: ${_folder} is not shared with group games (see the README)")
  endif()
endif()
