<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AppearanceMenuForm.ui</name>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Gradient Start</source>
        <translation>Gradient start</translation>
    </message>
    <message>
        <source>Gradient Ende</source>
        <translation>Gradient end</translation>
    </message>
    <message>
        <source>Bedienelemente</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Hintergrund Inaktiv</source>
        <translation>Background inactive</translation>
    </message>
    <message>
        <source>Hintergrund Aktiv</source>
        <translation>Background active</translation>
    </message>
    <message>
        <source>Text Inaktiv</source>
        <translation>Text inactive</translation>
    </message>
    <message>
        <source>Text Aktiv</source>
        <translation>Text active</translation>
    </message>
    <message>
        <source>Umrandung Inaktiv</source>
        <translation>Outline inactive</translation>
    </message>
    <message>
        <source>Umrandung Aktiv</source>
        <translation>Outline active</translation>
    </message>
    <message>
        <source>Navigationsleiste</source>
        <translation>Navigation bar</translation>
    </message>
    <message>
        <source>Navigationsleistentrenner</source>
        <translation>Navigation bar divider</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Heading</translation>
    </message>
    <message>
        <source>Stufenindikator</source>
        <translation>Level indicator</translation>
    </message>
    <message>
        <source>Außendisplay</source>
        <translation>Outer display</translation>
    </message>
    <message>
        <source>Bildschirmtest</source>
        <translation>Screen test</translation>
    </message>
    <message>
        <source>Touchscreen Test</source>
        <translation>Touchscreen test</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Innerscreen</source>
        <translation>Inner screen</translation>
    </message>
</context>
<context>
    <name>ColorPickerForm.ui</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Colour choice</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
