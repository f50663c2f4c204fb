<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HoldButtonForm.ui</name>
    <message>
        <source>Zum Aktivieren 2s halten</source>
        <translation>Hold 2s to activate</translation>
    </message>
</context>
<context>
    <name>PropertiesControlsForm.ui</name>
    <message>
        <source>Dekobeleuchtung</source>
        <translation>Decorative light</translation>
    </message>
    <message>
        <source>Aqua Cool Sprühtest</source>
        <translation>Aqua Cool spray test</translation>
    </message>
    <message>
        <source>Standby Musik aktiv</source>
        <translation>Standby music active</translation>
    </message>
    <message>
        <source>Prüfung Hautsensor</source>
        <translation>Skin sensor check</translation>
    </message>
</context>
<context>
    <name>PropertiesControls</name>
    <message>
        <source>Prüfung Hautsensor (in %1h)</source>
        <translation>Skin sensor check (in %1h)</translation>
    </message>
    <message>
        <source>Prüfung Hautsensor (erforderlich)</source>
        <translation>Skin sensor check (required)</translation>
    </message>
    <message>
        <source>Seriennummer %1,  Variante %2 / %3</source>
        <translation>Serial number %1,  variant %2 / %3</translation>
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
        <translation>Service menu</translation>
    </message>
    <message>
        <source>Demo Innerscreen</source>
        <translation>Demo inner screen</translation>
    </message>
</context>
<context>
    <name>AussenServiceChoiceComponent.ui</name>
    <message>
        <source>Demo Innerscreen</source>
        <translation>Demo inner screen</translation>
    </message>
</context>
<context>
    <name>OuterscreenDemoForm.ui</name>
    <message>
        <source>Demomodus beenden  &gt;</source>
        <translation>End demo mode  &gt;</translation>
    </message>
</context>
</TS>
