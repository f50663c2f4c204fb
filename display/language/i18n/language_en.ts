<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LanguageMenuForm.ui</name>
    <message>
        <source>Spracheinstellung</source>
        <translation>Language settings</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Weitere Optionen...</source>
        <translation>More options...</translation>
    </message>
    <message>
        <source>Weniger Optionen</source>
        <translation>Fewer options</translation>
    </message>
    <message>
        <source>Beschriftungen</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
</TS>
