<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>LanguageMenuForm.ui</name>
    <message>
        <source>Spracheinstellung</source>
        <translation>Spracheinstellung</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Weitere Optionen...</source>
        <translation>Weitere Optionen...</translation>
    </message>
    <message>
        <source>Weniger Optionen</source>
        <translation>Weniger Optionen</translation>
    </message>
    <message>
        <source>Beschriftungen</source>
        <translation>Beschriftungen</translation>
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
