<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ColorEventHandler</name>
    <message>
        <source>Failed to set cabin bg gradient 1</source>
        <translation>Fehler beim Setzen der Farbe: cabin bg gradient 1</translation>
    </message>
    <message>
        <source>Failed to set cabin bg gradient 2</source>
        <translation>Fehler beim Setzen der Farbe: cabin bg gradient 2</translation>
    </message>
    <message>
        <source>Failed to set base inactive color</source>
        <translation>Fehler beim Setzen der Farbe: base inactive color</translation>
    </message>
    <message>
        <source>Failed to set base active color</source>
        <translation>Fehler beim Setzen der Farbe: base active color</translation>
    </message>
    <message>
        <source>Failed to set text inactive color</source>
        <translation>Fehler beim Setzen der Farbe: text inactive color</translation>
    </message>
    <message>
        <source>Failed to set text active color</source>
        <translation>Fehler beim Setzen der Farbe: text active color</translation>
    </message>
    <message>
        <source>Failed to set border inactive color</source>
        <translation>Fehler beim Setzen der Farbe: border inactive color</translation>
    </message>
    <message>
        <source>Failed to set border active color</source>
        <translation>Fehler beim Setzen der Farbe: border active color</translation>
    </message>
    <message>
        <source>Failed to set sidebar color</source>
        <translation>Fehler beim Setzen der Farbe: sidebar color</translation>
    </message>
    <message>
        <source>Failed to set sidebar div color</source>
        <translation>Fehler beim Setzen der Farbe: sidebar div color</translation>
    </message>
    <message>
        <source>Failed to set caption color</source>
        <translation>Fehler beim Setzen der Farbe: caption color</translation>
    </message>
    <message>
        <source>Failed to set indication color</source>
        <translation>Fehler beim Setzen der Farbe: indication color</translation>
    </message>
    <message>
        <source>Failed to set cabin bg gradient 1 hc</source>
        <translation>Fehler beim Setzen der Farbe: cabin bg gradient 1 hc</translation>
    </message>
    <message>
        <source>Failed to set cabin bg gradient 2 hc</source>
        <translation>Fehler beim Setzen der Farbe: cabin bg gradient 2 hc</translation>
    </message>
    <message>
        <source>Failed to set base inactive color hc</source>
        <translation>Fehler beim Setzen der Farbe: base inactive color hc</translation>
    </message>
    <message>
        <source>Failed to set base active color hc</source>
        <translation>Fehler beim Setzen der Farbe: base active color hc</translation>
    </message>
    <message>
        <source>Failed to set text inactive color hc</source>
        <translation>Fehler beim Setzen der Farbe: text inactive color hc</translation>
    </message>
    <message>
        <source>Failed to set text active color hc</source>
        <translation>Fehler beim Setzen der Farbe: text active color hc</translation>
    </message>
    <message>
        <source>Failed to set border inactive color hc</source>
        <translation>Fehler beim Setzen der Farbe: border inactive color hc</translation>
    </message>
    <message>
        <source>Failed to set border active color hc</source>
        <translation>Fehler beim Setzen der Farbe: border active color hc</translation>
    </message>
    <message>
        <source>Failed to set sidebar color hc</source>
        <translation>Fehler beim Setzen der Farbe: sidebar color hc</translation>
    </message>
    <message>
        <source>Failed to set sidebar div color hc</source>
        <translation>Fehler beim Setzen der Farbe: sidebar div color hc</translation>
    </message>
    <message>
        <source>Failed to set caption color hc</source>
        <translation>Fehler beim Setzen der Farbe: caption color hc</translation>
    </message>
    <message>
        <source>Failed to set indication color hc</source>
        <translation>Fehler beim Setzen der Farbe: indication color hc</translation>
    </message>
    <message>
        <source>Failed to set brightness outer display</source>
        <translation>Fehler beim Setzen der Helligkeit des äußeren Displays</translation>
    </message>
    <message>
        <source>Failed to set brightness inner display</source>
        <translation>Fehler beim Setzen der Helligkeit des inneren Displays</translation>
    </message>
</context>
</TS>
