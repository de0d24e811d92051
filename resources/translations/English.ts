<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CtActionBar</name>
    <message>
        <source>Translate</source>
        <translation>中文</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Close Widget success</source>
        <translation>Exit Configure Success</translation>
    </message>
</context>
</TS>
