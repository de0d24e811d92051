# make package: a Debian package of what install.cmake installs, under /usr, with its
# dependencies found by dpkg-shlibdeps. It is checked with lintian (make package-check).
set(CONFIGTOOL_MAINTAINER "RX-3XX configuration tool developers <maintainers@rx3xx.example>"
    CACHE STRING "Name and address of the package's maintainer")
# The same release as in install.cmake, in the form a Debian changelog wants.
set(CONFIGTOOL_RELEASE_TIME "Thu, 31 Dec 2026 12:00:00 +0000")

set(CONFIGTOOL_DOC_DIR share/doc/rx3xx-configtool)
set(CONFIGTOOL_CHANGELOG ${CMAKE_BINARY_DIR}/resources/changelog)
configure_file(${CMAKE_CURRENT_LIST_DIR}/package/changelog.in ${CONFIGTOOL_CHANGELOG} @ONLY)
add_custom_command(OUTPUT ${CONFIGTOOL_CHANGELOG}.gz
    COMMAND gzip -9nc ${CONFIGTOOL_CHANGELOG} > ${CONFIGTOOL_CHANGELOG}.gz
    DEPENDS ${CONFIGTOOL_CHANGELOG} VERBATIM)
add_custom_target(changelog ALL DEPENDS ${CONFIGTOOL_CHANGELOG}.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/package/copyright ${CONFIGTOOL_CHANGELOG}.gz
    DESTINATION ${CONFIGTOOL_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rx3xx-configtool)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${CONFIGTOOL_MAINTAINER})
# The synopsis; the description below is the extended text that follows it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configure RX-3XX cellular data terminal units")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A desktop program with which a technician configures an RX-3XX industrial
cellular modem over a serial port: it brings the unit into its configuration
mode, reads all of its parameters, shows them on tabbed pages and writes back
only those that changed. It backs the unit's listing up to a file and imports
it again, reads the unit's log and runs device operations such as a SIM check,
a signal query, a restart or a factory reset. Every exchange is shown as a
time-stamped transcript with the passwords masked. Chinese and English.
The command line rx3xx-cli does the same without a display for many units at
once, one thread each, for provisioning a batch of units.")
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CONFIGTOOL_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Chinese interface needs a font with its characters; Qt's own dialogs are translated
# when Qt's translations are there; the desktop tells the parameter files by their MIME type
# once shared-mime-info has taken it in.
if(CONFIGTOOL_QT EQUAL 6)
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n, shared-mime-info")
else()
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, qttranslations5-l10n, shared-mime-info")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
