# Chooses the Qt major version the whole tree builds with: -DCONFIGTOOL_QT=5 or 6. Without
# the option it is 5 when Qt 5 is installed (as on Debian 12, where make test installs it)
# and 6 otherwise. Everything links the versionless targets (Qt::Core ...), so no line
# elsewhere names a version.
if(NOT DEFINED CONFIGTOOL_QT)
    find_package(Qt5 5.15 QUIET COMPONENTS Core)
    if(Qt5_FOUND)
        set(configtool_qt_default 5)
    else()
        set(configtool_qt_default 6)
    endif()
    set(CONFIGTOOL_QT ${configtool_qt_default} CACHE STRING "Qt major version to build with (5 or 6)")
endif()
set_property(CACHE CONFIGTOOL_QT PROPERTY STRINGS 5 6)
if(CONFIGTOOL_QT EQUAL 5)
    set(CONFIGTOOL_QT_MINIMUM 5.15)
elseif(CONFIGTOOL_QT EQUAL 6)
    set(CONFIGTOOL_QT_MINIMUM 6.2)
else()
    message(FATAL_ERROR "CONFIGTOOL_QT is ${CONFIGTOOL_QT}; it must be 5 or 6")
endif()
# The versionless functions (qt_add_resources ...) of Qt 5 call the version named here.
set(QT_DEFAULT_MAJOR_VERSION ${CONFIGTOOL_QT})

# configtool_find_qt(<component>...): the chosen Qt with these components, or a stop.
macro(configtool_find_qt)
    find_package(Qt${CONFIGTOOL_QT} ${CONFIGTOOL_QT_MINIMUM} REQUIRED COMPONENTS ${ARGN})
endmacro()
