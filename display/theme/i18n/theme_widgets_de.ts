<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>OnOffSelectionComponent.ui</name>
    <message>
        <source>ON</source>
        <translation>AN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
</context>
<context>
    <name>TimeComponent.ui</name>
    <message>
        <source>A M</source>
        <translation>A M</translation>
    </message>
    <message>
        <source>P M</source>
        <translation>P M</translation>
    </message>
</context>
</TS>
