# The layering check, part of every build (the target configtool_layering, in ALL): the engine's
# files include no Qt Gui or Qt Widgets header and no header of the widgets library, and the
# files of model/ include no header of link/. resources/check-layering.cmake does the check on
# the lists written here at configure time; it runs again when one of the files changes.
# Included after configtool_widgets is defined.
get_target_property(configtool_widgets_sources configtool_widgets SOURCES)

set(layering_model_files)
set(layering_link_headers)
set(layering_widgets_headers)
# The record's files are held to the engine's rule.
set(layering_engine_files ${CONFIGTOOL_ENGINE_SOURCES} ${CONFIGTOOL_RECORD_SOURCES})

foreach(file IN LISTS layering_engine_files configtool_widgets_sources)
    get_filename_component(file_name ${file} NAME)
    if(file MATCHES "^model/")
        list(APPEND layering_model_files ${file})
    elseif(file MATCHES "^link/.*\\.h$")
        list(APPEND layering_link_headers ${file_name})
    endif()
endforeach()
foreach(file IN LISTS configtool_widgets_sources)
    if(file MATCHES "\\.h$")
        get_filename_component(file_name ${file} NAME)
        list(APPEND layering_widgets_headers ${file_name})
    endif()
endforeach()

# The versionless Qt targets only forward to the versioned ones, which carry the folders.
set(layering_qt_ui_dirs)
foreach(module Gui Widgets)
    get_target_property(dirs Qt${CONFIGTOOL_QT}::${module} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(dir IN LISTS dirs)
        if(dir MATCHES "/Qt${module}/?$")
            list(APPEND layering_qt_ui_dirs ${dir})
        endif()
    endforeach()
endforeach()

set(layering_inputs ${CMAKE_BINARY_DIR}/layering/inputs.cmake)
set(layering_stamp ${CMAKE_BINARY_DIR}/layering/checked.stamp)
file(GENERATE OUTPUT ${layering_inputs} CONTENT
"set(LAYERING_SOURCE_DIR \"${CMAKE_SOURCE_DIR}\")
set(LAYERING_ENGINE_FILES \"${layering_engine_files}\")
set(LAYERING_WIDGETS_HEADERS \"${layering_widgets_headers}\")
set(LAYERING_QT_UI_DIRS \"${layering_qt_ui_dirs}\")
set(LAYERING_MODEL_FILES \"${layering_model_files}\")
set(LAYERING_LINK_HEADERS \"${layering_link_headers}\")
")

set(layering_checked_files ${layering_engine_files} ${layering_model_files})
list(REMOVE_DUPLICATES layering_checked_files)
list(TRANSFORM layering_checked_files PREPEND ${CMAKE_SOURCE_DIR}/)
add_custom_command(OUTPUT ${layering_stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYERING_INPUTS=${layering_inputs} -DLAYERING_STAMP=${layering_stamp}
        -P ${CMAKE_CURRENT_LIST_DIR}/check-layering.cmake
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/check-layering.cmake ${layering_inputs} ${layering_checked_files}
    COMMENT "Checking the includes of the layers"
    VERBATIM)
add_custom_target(configtool_layering ALL DEPENDS ${layering_stamp})
