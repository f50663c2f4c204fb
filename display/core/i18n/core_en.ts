<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ConfigMenuEventHandler</name>
    <message>
        <source>Failed to set servicemenu state</source>
        <translation>Failed to set servicemenu state</translation>
    </message>
    <message>
        <source>Failed to set active main panel</source>
        <translation>Failed to set active main panel</translation>
    </message>
    <message>
        <source>Failed to commit values</source>
        <translation>Failed to commit values</translation>
    </message>
</context>
<context>
    <name>LanguageMenuEventHandler</name>
    <message>
        <source>Failed to set language setting</source>
        <translation>Failed to set language setting</translation>
    </message>
</context>
</TS>
