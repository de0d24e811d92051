# The engine's sources: the link to the unit, the parameter formats and the program's paths,
# settings and languages, on Qt Core and Qt SerialPort alone. The program's build and the
# fuzz build (tests/fuzz, configured on its own with clang) both make their engine library of
# this one list, and the layering check holds these files to Qt Core and Qt SerialPort.
#
# CONFIGTOOL_ENGINE_SOURCES: the files, relative to the source root.
# configtool_add_engine(<target>): the static engine library of these files, with its include
# folders and its Qt libraries.
set(CONFIGTOOL_ENGINE_SOURCES
    link/CtBoundedSaveFile.cpp link/CtBoundedSaveFile.h
    link/CtDeviceOperation.cpp link/CtDeviceOperation.h
    link/CtLineCheck.cpp link/CtLineCheck.h
    link/CtParametersManager.cpp link/CtParametersManager.h
    link/CtPortOpenFailure.cpp link/CtPortOpenFailure.h
    link/CtReplyCollector.cpp link/CtReplyCollector.h
    link/CtReplyFraming.cpp link/CtReplyFraming.h
    link/CtReplySummary.cpp link/CtReplySummary.h
    link/CtReplyVerdict.cpp link/CtReplyVerdict.h
    link/CtSerialPort.cpp link/CtSerialPort.h
    link/CtSerialPortThread.cpp link/CtSerialPortThread.h
    link/CtSettings.cpp link/CtSettings.h
    link/CtSignalReading.cpp link/CtSignalReading.h
    link/CtSignalSample.cpp link/CtSignalSample.h
    link/CtTranscriptMask.cpp link/CtTranscriptMask.h
    link/CtUnitSession.cpp link/CtUnitSession.h
    link/CtWaitingExchange.cpp link/CtWaitingExchange.h
    link/SerialPortParameters.h
    model/CtCommandValue.cpp model/CtCommandValue.h
    model/CtDeviceModel.cpp model/CtDeviceModel.h
    model/CtImportSelection.cpp model/CtImportSelection.h
    model/CtLayoutValues.h
    model/CtListingValues.cpp model/CtListingValues.h
    model/CtParameterCatalogue.cpp model/CtParameterCatalogue.h
    model/CtParameterComparison.cpp model/CtParameterComparison.h
    model/CtParameterDocument.cpp model/CtParameterDocument.h
    model/CtParameterFile.cpp model/CtParameterFile.h
    model/CtParameterItem.h
    model/CtParameterListing.cpp model/CtParameterListing.h
    model/CtParameterValues.cpp model/CtParameterValues.h
    model/CtProtocol.cpp model/CtProtocol.h
    model/CtSettingLine.cpp model/CtSettingLine.h
    model/CtShownValues.cpp model/CtShownValues.h
    toolkit/PxLogCategories.cpp toolkit/PxLogCategories.h
    toolkit/PxMultiLanguage.cpp toolkit/PxMultiLanguage.h
    toolkit/PxPaths.cpp toolkit/PxPaths.h
    toolkit/PxSettings.cpp toolkit/PxSettings.h
    toolkit/PxUtf8Decoder.cpp toolkit/PxUtf8Decoder.h)

get_filename_component(CONFIGTOOL_ENGINE_ROOT ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

function(configtool_add_engine target)
    list(TRANSFORM CONFIGTOOL_ENGINE_SOURCES PREPEND ${CONFIGTOOL_ENGINE_ROOT}/ OUTPUT_VARIABLE sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC
        ${CONFIGTOOL_ENGINE_ROOT}/toolkit ${CONFIGTOOL_ENGINE_ROOT}/model ${CONFIGTOOL_ENGINE_ROOT}/link)
    target_link_libraries(${target} PUBLIC Qt::Core Qt::SerialPort)
endfunction()
