<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AirForm.ui</name>
    <message>
        <source>Gesicht</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Körper</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Fuß</source>
        <translation>Feet</translation>
    </message>
</context>
<context>
    <name>AirconMenuForm.ui</name>
    <message>
        <source>Klima/Lüftung</source>
        <translation>Air conditioning/Ventilation</translation>
    </message>
    <message>
        <source>Klimaanlage auswählbar</source>
        <translation>Air conditioning selectable</translation>
    </message>
</context>
<context>
    <name>AquaMenuForm.ui</name>
    <message>
        <source>Aqua Cool</source>
        <translation>Aqua Cool</translation>
    </message>
    <message>
        <source>Auswählbar</source>
        <translation>Selectable</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Füllstand</source>
        <translation>Fill level</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Testzyklus</source>
        <translation>Test cycle</translation>
    </message>
    <message>
        <source>Initialisieren</source>
        <translation>Initialise</translation>
    </message>
    <message>
        <source>Dauertest</source>
        <translation>Continuous test</translation>
    </message>
</context>
<context>
    <name>AromaMenuForm.ui</name>
    <message>
        <source>Aroma</source>
        <translation>Aroma</translation>
    </message>
    <message>
        <source>Auswählbar</source>
        <translation>Selectable</translation>
    </message>
    <message>
        <source>Sprühdauer</source>
        <translation>Spray duration</translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Füllstand</source>
        <translation>Fill level</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Kabinenbeduftung</source>
        <translation>Cabin scenting</translation>
    </message>
    <message>
        <source>Beduftungszyklen</source>
        <translation>Scent cycles</translation>
    </message>
    <message>
        <source>[je Std.]</source>
        <translation>[per hour]</translation>
    </message>
    <message>
        <source>Testzyklus</source>
        <translation>Test cycle</translation>
    </message>
    <message>
        <source>Zeitplan</source>
        <translation>Schedule</translation>
    </message>
</context>
<context>
    <name>AussenAirForm.ui</name>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>AussenAquaForm.ui</name>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>ComfortForm.ui</name>
    <message>
        <source>Aroma</source>
        <translation>Aroma</translation>
    </message>
    <message>
        <source>Aqua Cool</source>
        <translation>Aqua Cool</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Air con</translation>
    </message>
</context>
<context>
    <name>CycleTimeRowForm.ui</name>
    <message>
        <source>Zykluszeit
(Aqua Cool &amp; Aroma)</source>
        <translation>Cycle time
(Aqua Cool &amp; Aroma)</translation>
    </message>
    <message>
        <source>[Min.]</source>
        <translation>[min]</translation>
    </message>
</context>
<context>
    <name>HoldRowForm.ui</name>
    <message>
        <source>Zum Aktivieren 2s halten</source>
        <translation>Hold 2s to activate</translation>
    </message>
</context>
<context>
    <name>OuterSwitchForm.ui</name>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>SprayButtonForm.ui</name>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
</context>
<context>
    <name>SteloAirAromaForm.ui</name>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Aroma</source>
        <translation>Aroma</translation>
    </message>
    <message>
        <source>Aqua Cool</source>
        <translation>Aqua Cool</translation>
    </message>
</context>
<context>
    <name>T73AirForm.ui</name>
    <message>
        <source>Body</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Gesicht</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Breeze</source>
        <translation>Breeze</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>T73ComfortForm.ui</name>
    <message>
        <source>Klima</source>
        <translation>Air con</translation>
    </message>
    <message>
        <source>Aqua Cool</source>
        <translation>Aqua Cool</translation>
    </message>
</context>
</TS>
