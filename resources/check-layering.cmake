# Checks the includes of the layers, run by the build (resources/layering.cmake):
#   cmake -DLAYERING_INPUTS=<inputs.cmake> [-DLAYERING_STAMP=<file>] -P check-layering.cmake
# The inputs file sets, with the files relative to LAYERING_SOURCE_DIR:
#   LAYERING_ENGINE_FILES     the engine's files: they include no Qt Gui or Qt Widgets header
#                             (by class name, file name or module) and no header of the widgets
#                             library
#   LAYERING_WIDGETS_HEADERS  the file names of the widgets library's headers
#   LAYERING_QT_UI_DIRS       the include folders of Qt Gui and Qt Widgets (QtGui/, QtWidgets/)
#   LAYERING_MODEL_FILES      the files of model/: they include no header of link/, which sits
#                             above model/
#   LAYERING_LINK_HEADERS     the file names of the headers of link/
# Every include that breaks a rule is named with its file and line, and the check fails; a
# check that passes touches LAYERING_STAMP.
cmake_minimum_required(VERSION 3.16)

if(NOT LAYERING_INPUTS)
    message(FATAL_ERROR "check-layering.cmake needs -DLAYERING_INPUTS=<file>")
endif()
include(${LAYERING_INPUTS})
if(NOT LAYERING_QT_UI_DIRS)
    message(FATAL_ERROR "The layering check knows no include folder of Qt Gui or Qt Widgets")
endif()

# The headers of Qt Gui and Qt Widgets: every name in their include folders ("QPixmap",
# "qpixmap.h", the module header "QtGui"), and every include under a module's folder name.
set(qt_ui_names)
set(qt_ui_modules)
foreach(dir IN LISTS LAYERING_QT_UI_DIRS)
    file(GLOB names RELATIVE ${dir} ${dir}/*)
    list(APPEND qt_ui_names ${names})
    get_filename_component(module ${dir} NAME)
    list(APPEND qt_ui_modules ${module})
endforeach()
list(JOIN qt_ui_modules "|" module_pattern)

# The lines of a file, one list item each; the characters that a CMake list would take for
# structure (";", "[", "]", "\") are dropped, since no include name holds them.
function(layering_lines file result)
    file(READ ${LAYERING_SOURCE_DIR}/${file} text)
    string(REGEX REPLACE "[][;\\\\]" "" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# Appends "<file>:<line>: <include>: <reason>" to the variable problems for every include of
# file that the rule named by kind forbids.
function(layering_check file kind reason)
    file(STRINGS ${LAYERING_SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include")
    if(NOT includes)
        return()
    endif()
    layering_lines(${file} lines)
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
            continue()
        endif()
        set(name ${CMAKE_MATCH_2})
        get_filename_component(file_name ${name} NAME)
        set(forbidden FALSE)
        if(kind STREQUAL "engine")
            if(name MATCHES "^(${module_pattern})(/|$)")
                set(forbidden TRUE)
            elseif(NOT name MATCHES "/" AND name IN_LIST qt_ui_names)
                set(forbidden TRUE)
            elseif(file_name IN_LIST LAYERING_WIDGETS_HEADERS)
                set(forbidden TRUE)
            endif()
        elseif(file_name IN_LIST LAYERING_LINK_HEADERS)
            set(forbidden TRUE)
        endif()
        if(forbidden)
            string(STRIP "${line}" directive)
            list(APPEND problems "  ${file}:${number}: ${directive}: ${reason}")
        endif()
    endforeach()
    set(problems "${problems}" PARENT_SCOPE)
endfunction()

set(problems)
foreach(file IN LISTS LAYERING_ENGINE_FILES)
    layering_check(${file} engine
        "an engine file (Qt Core and Qt SerialPort only) includes a Qt Gui, Qt Widgets or widgets library header")
endforeach()
foreach(file IN LISTS LAYERING_MODEL_FILES)
    layering_check(${file} model "model/ sits below link/ and includes none of its headers")
endforeach()

if(problems)
    list(JOIN problems "\n" text)
    message(FATAL_ERROR "Layering check failed:\n${text}")
endif()
if(LAYERING_STAMP)
    file(TOUCH ${LAYERING_STAMP})
endif()
