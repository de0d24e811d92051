# Run by cmake --install (and by CPack): writes the desktop entry for the prefix being
# installed to and installs it. Given CONFIGTOOL_APP_ID, CONFIGTOOL_DESKTOP_TEMPLATE and
# CONFIGTOOL_DESKTOP_STAGING (a folder of the build to write the entry in first).
#
# The entry starts the program of this very install, by its absolute path: a home or /opt
# install has no bin/ on PATH, or would start another copy found first. Only under /usr,
# where the program is on every PATH, does the entry name it alone, as distributions want.
set(CONFIGTOOL_EXEC "${CMAKE_INSTALL_PREFIX}/bin/rx3xx-configtool")
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(CONFIGTOOL_EXEC rx3xx-configtool)
elseif(CONFIGTOOL_EXEC MATCHES "[^A-Za-z0-9/._+-]")
    # A path with a space or another reserved character is quoted; inside the quotes the
    # characters " ` $ and \ take a backslash, and the entry's string form doubles every
    # backslash once more.
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" CONFIGTOOL_EXEC "${CONFIGTOOL_EXEC}")
    string(REPLACE "\\" "\\\\" CONFIGTOOL_EXEC "${CONFIGTOOL_EXEC}")
    set(CONFIGTOOL_EXEC "\"${CONFIGTOOL_EXEC}\"")
endif()
set(entry "${CONFIGTOOL_DESKTOP_STAGING}/${CONFIGTOOL_APP_ID}.desktop")
configure_file("${CONFIGTOOL_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${entry}")
