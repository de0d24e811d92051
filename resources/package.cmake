# make package: two Debian packages of what the build installs, under /usr, their dependencies
# found by dpkg-shlibdeps. rx3xx-cli holds the command line (component cli, everything that
# app/cli/ installs) and needs Qt Core and SerialPort alone, so that a station without a
# display installs it without the widget and X libraries; rx3xx-configtool holds the window
# (component configtool, everything else). They share no file and need not each other.
set(CONFIGTOOL_MAINTAINER "RX-3XX configuration tool developers <maintainers@rx3xx.example>"
    CACHE STRING "Name and address of the package's maintainer")
# The same release as in install.cmake, in the form a Debian changelog wants.
set(CONFIGTOOL_RELEASE_TIME "Thu, 31 Dec 2026 12:00:00 +0000")

# Every package has its own copyright file and changelog.
foreach(component cli configtool)
    set(CONFIGTOOL_PACKAGE rx3xx-${component})
    set(changelog ${CMAKE_BINARY_DIR}/resources/${CONFIGTOOL_PACKAGE}/changelog)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/package/changelog.in ${changelog} @ONLY)
    add_custom_command(OUTPUT ${changelog}.gz
        COMMAND gzip -9nc ${changelog} > ${changelog}.gz
        DEPENDS ${changelog} VERBATIM)
    add_custom_target(changelog-${component} ALL DEPENDS ${changelog}.gz)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/package/copyright ${changelog}.gz
        DESTINATION share/doc/${CONFIGTOOL_PACKAGE} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli configtool)
set(CPACK_PACKAGE_NAME rx3xx-configtool)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${CONFIGTOOL_MAINTAINER})
set(CPACK_DEBIAN_CLI_PACKAGE_NAME rx3xx-cli)
set(CPACK_DEBIAN_CONFIGTOOL_PACKAGE_NAME rx3xx-configtool)
# The synopsis of each; the description is the extended text that follows it.
set(CPACK_COMPONENT_CLI_DESCRIPTION "configure RX-3XX cellular data terminal units from the command line
A command line with which a technician configures RX-3XX industrial cellular
modems over serial ports, without a display: it brings each unit into its
configuration mode, shows its parameters, writes changed values, backs the
unit's listing up to a file and restores it, and runs device operations. It
works on many units at once, one thread each, for provisioning a batch of
units, and answers in JSON for scripts.")
set(CPACK_COMPONENT_CONFIGTOOL_DESCRIPTION "configure RX-3XX cellular data terminal units
A desktop program with which a technician configures an RX-3XX industrial
cellular modem over a serial port: it brings the unit into its configuration
mode, reads all of its parameters, shows them on tabbed pages and writes back
only those that changed. It backs the unit's listing up to a file and imports
it again, reads the unit's log and runs device operations such as a SIM check,
a signal query, a restart or a factory reset. Every exchange is shown as a
time-stamped transcript with the passwords masked. Chinese and English.
The package rx3xx-cli does the same from the command line.")
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CONFIGTOOL_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Chinese interface needs a font with its characters; Qt's own dialogs are translated
# when Qt's translations are there; the desktop tells the parameter files by their MIME type
# once shared-mime-info has taken it in.
if(CONFIGTOOL_QT EQUAL 6)
    set(CPACK_DEBIAN_CONFIGTOOL_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n, shared-mime-info")
    set(CPACK_DEBIAN_CLI_PACKAGE_RECOMMENDS "qt6-translations-l10n")
else()
    set(CPACK_DEBIAN_CONFIGTOOL_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, qttranslations5-l10n, shared-mime-info")
    set(CPACK_DEBIAN_CLI_PACKAGE_RECOMMENDS "qttranslations5-l10n")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Installed into the packaging folder as DESTDIR with the prefix /usr itself, so that the
# install scripts see the prefix the package has (the desktop entry is written for it).
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
