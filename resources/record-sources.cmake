# The station's record: its events, where they are kept, the database through Qt SQL and the
# writer that keeps it off the units' paths. A library of its own on the engine, so that the
# engine stays on Qt Core and Qt SerialPort; like the engine it includes no Qt Gui or Qt
# Widgets header (the layering check holds it to that).
#
# CONFIGTOOL_RECORD_SOURCES: the files, relative to the source root.
set(CONFIGTOOL_RECORD_SOURCES
    link/CtRecordEvent.cpp link/CtRecordEvent.h
    link/CtRecordQueue.cpp link/CtRecordQueue.h
    link/CtRecordStore.cpp link/CtRecordStore.h
    link/CtRecordTarget.cpp link/CtRecordTarget.h
    link/CtRecordWriter.cpp link/CtRecordWriter.h)
