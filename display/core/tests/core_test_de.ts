<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ConfigMenuEventHandler</name>
    <message>
        <source>Failed to set servicemenu state</source>
        <translation>Servicemenü-Status konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set active main panel</source>
        <translation>Aktives Hauptpanel konnte nicht gesetzt werden</translation>
    </message>
</context>
<context>
    <name>ProbeForm.ui</name>
    <message>
        <source>Button</source>
        <translation>Knopf</translation>
    </message>
</context>
</TS>
