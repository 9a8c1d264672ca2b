# Starts a score file from the empty top ten, but only when there is none yet:
# installing again over an earlier install keeps the scores played there.
set(_data "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${TELKIRAN_PROGRAM_SUBDIR}/Data")
if(EXISTS "${_data}/scores1.dat")
  message(STATUS "Keeping: ${_data}/scores1.dat")
else()
  file(INSTALL "${TELKIRAN_EMPTY_SCORES}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${TELKIRAN_PROGRAM_SUBDIR}/Data"
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ GROUP_WRITE WORLD_READ)
endif()
