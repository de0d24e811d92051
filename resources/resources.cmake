# Translations are compiled from their .ts sources at build time and embedded under
# :/Language/; the images of resources.qrc are embedded under :/Resource/.
set(TS_FILES
    ${CMAKE_CURRENT_LIST_DIR}/translations/Chinese.ts
    ${CMAKE_CURRENT_LIST_DIR}/translations/English.ts)
set_source_files_properties(${TS_FILES} PROPERTIES OUTPUT_LOCATION ${CMAKE_BINARY_DIR}/resources/Language)
qt_add_translation(QM_FILES ${TS_FILES})

# Copied, not written: a copy whose content has not changed keeps its time stamp, so that
# configuring again rebuilds no resource and relinks nothing.
set(LANGUAGE_QRC ${CMAKE_BINARY_DIR}/resources/language.qrc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/language.qrc.in ${LANGUAGE_QRC} COPYONLY)
qt_add_resources(LANGUAGE_RESOURCES ${LANGUAGE_QRC})
set_source_files_properties(${LANGUAGE_RESOURCES} PROPERTIES SKIP_AUTOMOC ON)
add_custom_target(configtool_qm DEPENDS ${QM_FILES})

# Object libraries, handed to every executable directly: resources inside a static archive
# would be dropped by the linker, since no code refers to them. The translations go with the
# engine (the command line speaks the window's language too), the images with the widgets.
add_library(configtool_translations OBJECT ${LANGUAGE_RESOURCES})
target_link_libraries(configtool_translations PRIVATE Qt::Core)
add_library(configtool_images OBJECT ${CMAKE_CURRENT_LIST_DIR}/resources.qrc)
target_link_libraries(configtool_images PRIVATE Qt::Core)

# make translations: lupdate takes every text of the sources into Chinese.ts. A new text comes
# in unfinished, for the translator; an entry that no source uses any more is marked vanished,
# so that the change shows before it is committed. English.ts holds only the display texts
# that differ from their source and is kept by hand.
# The folders whose sources hold the program's texts; tst_translations scans the same ones.
set(CONFIGTOOL_TEXT_FOLDERS app link model pages toolkit)
list(TRANSFORM CONFIGTOOL_TEXT_FOLDERS PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE text_folder_paths)
add_custom_target(update_translations
    COMMAND Qt${CONFIGTOOL_QT}::lupdate -silent -locations none ${text_folder_paths}
        -ts ${CMAKE_CURRENT_LIST_DIR}/translations/Chinese.ts
    VERBATIM)
