<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SunshineEventHandler</name>
    <message>
        <source>Failed to set uv performance intensity</source>
        <translation>Failed to set uv performance intensity</translation>
    </message>
    <message>
        <source>Failed to set glimora level</source>
        <translation>Failed to set glimora level</translation>
    </message>
    <message>
        <source>Failed to set glimora face level</source>
        <translation>Failed to set glimora face level</translation>
    </message>
    <message>
        <source>Failed to set face tanning intensity</source>
        <translation>Failed to set face tanning intensity</translation>
    </message>
    <message>
        <source>Failed to set body uv level</source>
        <translation>Failed to set body uv level</translation>
    </message>
    <message>
        <source>Failed to set uv adjustment</source>
        <translation>Failed to set uv adjustment</translation>
    </message>
    <message>
        <source>Failed to set red headlight state</source>
        <translation>Failed to set red headlight state</translation>
    </message>
    <message>
        <source>Failed to set red headlight selectable state</source>
        <translation>Failed to set red headlight selectable state</translation>
    </message>
    <message>
        <source>Failed to set red performance</source>
        <translation>Failed to set red performance</translation>
    </message>
    <message>
        <source>Failed to set face red intensity</source>
        <translation>Failed to set face red intensity</translation>
    </message>
    <message>
        <source>Failed to set face warmth intensity</source>
        <translation>Failed to set face warmth intensity</translation>
    </message>
    <message>
        <source>Failed to set body red intensity</source>
        <translation>Failed to set body red intensity</translation>
    </message>
    <message>
        <source>Failed to set body warmth intensity</source>
        <translation>Failed to set body warmth intensity</translation>
    </message>
</context>
<context>
    <name>PreselectionEventHandler</name>
    <message>
        <source>Failed to set uv performance preselection</source>
        <translation>Failed to set uv performance preselection</translation>
    </message>
    <message>
        <source>Failed to set audio source preselection to off</source>
        <translation>Failed to set audio source preselection to off</translation>
    </message>
    <message>
        <source>Failed to set audio source preselection to studio</source>
        <translation>Failed to set audio source preselection to studio</translation>
    </message>
    <message>
        <source>Failed to set audio source preselection to mp3</source>
        <translation>Failed to set audio source preselection to mp3</translation>
    </message>
    <message>
        <source>Failed to set audio source preselection to bluetooth</source>
        <translation>Failed to set audio source preselection to bluetooth</translation>
    </message>
    <message>
        <source>Failed to set voice control preselection</source>
        <translation>Failed to set voice control preselection</translation>
    </message>
    <message>
        <source>Failed to set aircon preselection</source>
        <translation>Failed to set aircon preselection</translation>
    </message>
    <message>
        <source>Failed to set aroma preselection</source>
        <translation>Failed to set aroma preselection</translation>
    </message>
    <message>
        <source>Failed to set aqua cool preselection</source>
        <translation>Failed to set aqua cool preselection</translation>
    </message>
    <message>
        <source>Failed to set posttan clean hint</source>
        <translation>Failed to set posttan clean hint</translation>
    </message>
    <message>
        <source>Failed to set post tanning duration</source>
        <translation>Failed to set post tanning duration</translation>
    </message>
    <message>
        <source>Failed to set post tanning fan level</source>
        <translation>Failed to set post tanning fan level</translation>
    </message>
    <message>
        <source>Failed to set outdisplay default panel</source>
        <translation>Failed to set outdisplay default panel</translation>
    </message>
    <message>
        <source>Failed to set red performance preselection</source>
        <translation>Failed to set red performance preselection</translation>
    </message>
</context>
</TS>
