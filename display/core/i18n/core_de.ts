<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ConfigMenuEventHandler</name>
    <message>
        <source>Failed to set servicemenu state</source>
        <translation>Fehler beim Setzen des Servicemenü-Zustands</translation>
    </message>
    <message>
        <source>Failed to set active main panel</source>
        <translation>Fehler beim Setzen des aktiven Hauptpanels</translation>
    </message>
    <message>
        <source>Failed to commit values</source>
        <translation>Fehler beim Übernehmen der Werte</translation>
    </message>
</context>
<context>
    <name>LanguageMenuEventHandler</name>
    <message>
        <source>Failed to set language setting</source>
        <translation>Fehler beim Setzen der Spracheinstellung</translation>
    </message>
</context>
</TS>
