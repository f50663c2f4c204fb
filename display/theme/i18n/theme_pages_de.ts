<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppearanceMenuForm.ui</name>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Gradient Start</source>
        <translation>Gradient Start</translation>
    </message>
    <message>
        <source>Gradient Ende</source>
        <translation>Gradient Ende</translation>
    </message>
    <message>
        <source>Bedienelemente</source>
        <translation>Bedienelemente</translation>
    </message>
    <message>
        <source>Hintergrund Inaktiv</source>
        <translation>Hintergrund Inaktiv</translation>
    </message>
    <message>
        <source>Hintergrund Aktiv</source>
        <translation>Hintergrund Aktiv</translation>
    </message>
    <message>
        <source>Text Inaktiv</source>
        <translation>Text Inaktiv</translation>
    </message>
    <message>
        <source>Text Aktiv</source>
        <translation>Text Aktiv</translation>
    </message>
    <message>
        <source>Umrandung Inaktiv</source>
        <translation>Umrandung Inaktiv</translation>
    </message>
    <message>
        <source>Umrandung Aktiv</source>
        <translation>Umrandung Aktiv</translation>
    </message>
    <message>
        <source>Navigationsleiste</source>
        <translation>Navigationsleiste</translation>
    </message>
    <message>
        <source>Navigationsleistentrenner</source>
        <translation>Navigationsleistentrenner</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Stufenindikator</source>
        <translation>Stufenindikator</translation>
    </message>
    <message>
        <source>Außendisplay</source>
        <translation>Außendisplay</translation>
    </message>
    <message>
        <source>Bildschirmtest</source>
        <translation>Bildschirmtest</translation>
    </message>
    <message>
        <source>Touchscreen Test</source>
        <translation>Touchscreen Test</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Innerscreen</source>
        <translation>Innerscreen</translation>
    </message>
</context>
<context>
    <name>ColorPickerForm.ui</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
