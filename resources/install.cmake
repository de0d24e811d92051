# What cmake --install puts under the prefix. The program looks for its files beside itself
# first and then in ../share/rx3xx-configtool/ (toolkit/PxPaths), so the executable goes to
# bin/ and everything else under share/, whatever the prefix.
set(CONFIGTOOL_HOMEPAGE "https://rx3xx.example/configtool" CACHE STRING
    "Web address of the project; the AppStream screenshots are its docs/screenshot-*.png")
# The release that the AppStream metainfo announces, with the project's version.
set(CONFIGTOOL_RELEASE_DATE 2026-12-31)

set(CONFIGTOOL_METAINFO ${CMAKE_BINARY_DIR}/resources/example.rx3xx.configtool.metainfo.xml)
configure_file(${CMAKE_CURRENT_LIST_DIR}/desktop/example.rx3xx.configtool.metainfo.xml.in
    ${CONFIGTOOL_METAINFO} @ONLY)

install(TARGETS rx3xx-configtool RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/skin/ DESTINATION share/rx3xx-configtool/skin)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/desktop/rx3xx-configtool.desktop DESTINATION share/applications)
install(FILES ${CONFIGTOOL_METAINFO} DESTINATION share/metainfo)
# The MIME type of the parameter files, so that a double-click opens one in the window.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/desktop/rx3xx-configtool-mime.xml
    DESTINATION share/mime/packages RENAME rx3xx-configtool.xml)
install(DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/icons/hicolor DESTINATION share/icons)

# The manual page, compressed without a time stamp as Debian wants it.
set(CONFIGTOOL_MANPAGE ${CMAKE_BINARY_DIR}/resources/rx3xx-configtool.1)
configure_file(${CMAKE_SOURCE_DIR}/docs/rx3xx-configtool.1.in ${CONFIGTOOL_MANPAGE} @ONLY)
add_custom_command(OUTPUT ${CONFIGTOOL_MANPAGE}.gz
    COMMAND gzip -9nc ${CONFIGTOOL_MANPAGE} > ${CONFIGTOOL_MANPAGE}.gz
    DEPENDS ${CONFIGTOOL_MANPAGE} VERBATIM)
add_custom_target(manpage ALL DEPENDS ${CONFIGTOOL_MANPAGE}.gz)
install(FILES ${CONFIGTOOL_MANPAGE}.gz DESTINATION share/man/man1)
