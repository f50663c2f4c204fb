<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AirEventHandler</name>
    <message>
        <source>Failed to set all fan level</source>
        <translation>Stufe aller Lüfter konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set face fan level</source>
        <translation>Stufe des Gesichtslüfters konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set body fan level</source>
        <translation>Stufe des Körperlüfters konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set feet fan level</source>
        <translation>Stufe des Fußlüfters konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set face fan level preselection</source>
        <translation>Vorwahl des Gesichtslüfters konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set body fan level preselection</source>
        <translation>Vorwahl des Körperlüfters konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set feet fan level preselection</source>
        <translation>Vorwahl des Fußlüfters konnte nicht gesetzt werden</translation>
    </message>
</context>
<context>
    <name>AirconEventHandler</name>
    <message>
        <source>Failed to set air conditioning state</source>
        <translation>Klimaanlage konnte nicht geschaltet werden</translation>
    </message>
    <message>
        <source>Failed to set airconditioning selectable flag</source>
        <translation>Auswählbarkeit der Klimaanlage konnte nicht gesetzt werden</translation>
    </message>
</context>
<context>
    <name>AquaEventHandler</name>
    <message>
        <source>Failed to start aquacool single test cycle</source>
        <translation>Testzyklus von Aqua Cool konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Failed to start aquacool init process</source>
        <translation>Initialisierung von Aqua Cool konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Failed to reset aquacool history</source>
        <translation>Verbrauch von Aqua Cool konnte nicht zurückgesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set aqua cool state</source>
        <translation>Aqua Cool konnte nicht geschaltet werden</translation>
    </message>
    <message>
        <source>Failed to set aqua cool selectable</source>
        <translation>Auswählbarkeit von Aqua Cool konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set aqua cool cycle time</source>
        <translation>Zykluszeit von Aqua Cool konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set aqua cool test mode</source>
        <translation>Dauertest von Aqua Cool konnte nicht geschaltet werden</translation>
    </message>
    <message>
        <source>Failed to start aquacool single spray cycle</source>
        <translation>Einzelner Sprühzyklus von Aqua Cool konnte nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>AromaEventHandler</name>
    <message>
        <source>Failed to reset aroma history</source>
        <translation>Verbrauch von Aroma konnte nicht zurückgesetzt werden</translation>
    </message>
    <message>
        <source>Failed to start aroma test cycle</source>
        <translation>Testzyklus von Aroma konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Failed to set aroma state</source>
        <translation>Aroma konnte nicht geschaltet werden</translation>
    </message>
    <message>
        <source>Failed to set aroma selectable</source>
        <translation>Auswählbarkeit von Aroma konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set aqua cool &amp; aroma cycle time</source>
        <translation>Zykluszeit von Aqua Cool und Aroma konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set cabin aroma state</source>
        <translation>Kabinenbeduftung konnte nicht geschaltet werden</translation>
    </message>
    <message>
        <source>Failed to set cabin aroma cycles per hour</source>
        <translation>Beduftungszyklen je Stunde konnten nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set aroma duration</source>
        <translation>Sprühdauer von Aroma konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set aroma cabin schedule</source>
        <translation>Zeitplan der Kabinenbeduftung konnte nicht gesetzt werden</translation>
    </message>
</context>
</TS>
