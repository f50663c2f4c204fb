<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HoldButtonForm.ui</name>
    <message>
        <source>Zum Aktivieren 2s halten</source>
        <translation>Zum Aktivieren 2s halten</translation>
    </message>
</context>
<context>
    <name>PropertiesControlsForm.ui</name>
    <message>
        <source>Dekobeleuchtung</source>
        <translation>Dekobeleuchtung</translation>
    </message>
    <message>
        <source>Aqua Cool Sprühtest</source>
        <translation>Aqua Cool Sprühtest</translation>
    </message>
    <message>
        <source>Standby Musik aktiv</source>
        <translation>Standby Musik aktiv</translation>
    </message>
    <message>
        <source>Prüfung Hautsensor</source>
        <translation>Prüfung Hautsensor</translation>
    </message>
</context>
<context>
    <name>PropertiesControls</name>
    <message>
        <source>Prüfung Hautsensor (in %1h)</source>
        <translation>Prüfung Hautsensor (in %1h)</translation>
    </message>
    <message>
        <source>Prüfung Hautsensor (erforderlich)</source>
        <translation>Prüfung Hautsensor (erforderlich)</translation>
    </message>
    <message>
        <source>Seriennummer %1,  Variante %2 / %3</source>
        <translation>Seriennummer %1,  Variante %2 / %3</translation>
    </message>
</context>
<context>
    <name>PropertiesMenuForm.ui</name>
    <message>
        <source>Exit &gt;</source>
        <translation>Exit &gt;</translation>
    </message>
</context>
<context>
    <name>SteloPropertiesMenuForm.ui</name>
    <message>
        <source>Exit &gt;</source>
        <translation>Exit &gt;</translation>
    </message>
</context>
<context>
    <name>T73AussenServiceChoiceComponent.ui</name>
    <message>
        <source>Service Menü</source>
        <translation>Service Menü</translation>
    </message>
    <message>
        <source>Demo Innerscreen</source>
        <translation>Demo Innerscreen</translation>
    </message>
</context>
<context>
    <name>AussenServiceChoiceComponent.ui</name>
    <message>
        <source>Demo Innerscreen</source>
        <translation>Demo Innerscreen</translation>
    </message>
</context>
<context>
    <name>OuterscreenDemoForm.ui</name>
    <message>
        <source>Demomodus beenden  &gt;</source>
        <translation>Demomodus beenden  &gt;</translation>
    </message>
</context>
</TS>
