# What cmake --install puts under the prefix. The program looks for its files beside itself
# first and then in ../share/rx3xx-configtool/ (toolkit/PxPaths), so the executable goes to
# bin/ and everything else under share/, whatever the prefix.
set(CONFIGTOOL_HOMEPAGE "https://rx3xx.example/configtool" CACHE STRING
    "Web address of the project; the AppStream screenshots are its docs/screenshot-*.png")
# The one name under which desktops, app stores and Wayland know the window program: the
# AppStream id, the desktop entry's and the icon's file names and the program's desktop file
# name all follow it.
set(CONFIGTOOL_APP_ID "example.rx3xx.configtool" CACHE STRING
    "Application id (reverse-DNS) of the window program")
if(NOT CONFIGTOOL_APP_ID MATCHES "^[A-Za-z][A-Za-z0-9_-]*(\\.[A-Za-z][A-Za-z0-9_-]*)+$")
    message(FATAL_ERROR "CONFIGTOOL_APP_ID must be a reverse-DNS name such as "
        "example.rx3xx.configtool, not \"${CONFIGTOOL_APP_ID}\"")
endif()
target_compile_definitions(rx3xx-configtool PRIVATE CONFIGTOOL_APP_ID="${CONFIGTOOL_APP_ID}")
# The release that the AppStream metainfo announces, with the project's version.
set(CONFIGTOOL_RELEASE_DATE 2026-12-31)
# The metainfo's developer, named as in the copyright file, with the id of the domain that
# the application id lies under.
set(CONFIGTOOL_DEVELOPER "The RX-3XX configuration tool developers")
string(REGEX REPLACE "\\.[^.]*$" "" CONFIGTOOL_DEVELOPER_ID "${CONFIGTOOL_APP_ID}")

# Everything installed from here on belongs to the window's package unless a folder says
# otherwise (app/cli/ does, for the command line's).
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME configtool)

set(CONFIGTOOL_METAINFO ${CMAKE_BINARY_DIR}/resources/${CONFIGTOOL_APP_ID}.metainfo.xml)
configure_file(${CMAKE_CURRENT_LIST_DIR}/desktop/app.metainfo.xml.in ${CONFIGTOOL_METAINFO} @ONLY)

install(TARGETS rx3xx-configtool RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/skin/ DESTINATION share/rx3xx-configtool/skin)
install(FILES ${CONFIGTOOL_METAINFO} DESTINATION share/metainfo)
# The MIME type of the parameter files, so that a double-click opens one in the window.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/desktop/rx3xx-configtool-mime.xml
    DESTINATION share/mime/packages RENAME rx3xx-configtool.xml)
foreach(size 48 128 256)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/hicolor/${size}x${size}/apps/rx3xx-configtool.png
        DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${CONFIGTOOL_APP_ID}.png)
endforeach()

# The desktop entry names the program by the prefix, which is only known when installing
# (cmake --install --prefix): the entry is written then.
install(CODE "set(CONFIGTOOL_APP_ID \"${CONFIGTOOL_APP_ID}\")
    set(CONFIGTOOL_DESKTOP_TEMPLATE \"${CMAKE_CURRENT_LIST_DIR}/desktop/app.desktop.in\")
    set(CONFIGTOOL_DESKTOP_STAGING \"${CMAKE_BINARY_DIR}/resources/installed\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install-desktop-entry.cmake)

# The manual page, compressed without a time stamp as Debian wants it.
set(CONFIGTOOL_MANPAGE ${CMAKE_BINARY_DIR}/resources/rx3xx-configtool.1)
configure_file(${CMAKE_SOURCE_DIR}/docs/rx3xx-configtool.1.in ${CONFIGTOOL_MANPAGE} @ONLY)
add_custom_command(OUTPUT ${CONFIGTOOL_MANPAGE}.gz
    COMMAND gzip -9nc ${CONFIGTOOL_MANPAGE} > ${CONFIGTOOL_MANPAGE}.gz
    DEPENDS ${CONFIGTOOL_MANPAGE} VERBATIM)
add_custom_target(manpage ALL DEPENDS ${CONFIGTOOL_MANPAGE}.gz)
install(FILES ${CONFIGTOOL_MANPAGE}.gz DESTINATION share/man/man1)
