<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AirEventHandler</name>
    <message>
        <source>Failed to set all fan level</source>
        <translation>Failed to set all fan level</translation>
    </message>
    <message>
        <source>Failed to set face fan level</source>
        <translation>Failed to set face fan level</translation>
    </message>
    <message>
        <source>Failed to set body fan level</source>
        <translation>Failed to set body fan level</translation>
    </message>
    <message>
        <source>Failed to set feet fan level</source>
        <translation>Failed to set feet fan level</translation>
    </message>
    <message>
        <source>Failed to set face fan level preselection</source>
        <translation>Failed to set face fan level preselection</translation>
    </message>
    <message>
        <source>Failed to set body fan level preselection</source>
        <translation>Failed to set body fan level preselection</translation>
    </message>
    <message>
        <source>Failed to set feet fan level preselection</source>
        <translation>Failed to set feet fan level preselection</translation>
    </message>
</context>
<context>
    <name>AirconEventHandler</name>
    <message>
        <source>Failed to set air conditioning state</source>
        <translation>Failed to set air conditioning state</translation>
    </message>
    <message>
        <source>Failed to set airconditioning selectable flag</source>
        <translation>Failed to set airconditioning selectable flag</translation>
    </message>
</context>
<context>
    <name>AquaEventHandler</name>
    <message>
        <source>Failed to start aquacool single test cycle</source>
        <translation>Failed to start aquacool single test cycle</translation>
    </message>
    <message>
        <source>Failed to start aquacool init process</source>
        <translation>Failed to start aquacool init process</translation>
    </message>
    <message>
        <source>Failed to reset aquacool history</source>
        <translation>Failed to reset aquacool history</translation>
    </message>
    <message>
        <source>Failed to set aqua cool state</source>
        <translation>Failed to set aqua cool state</translation>
    </message>
    <message>
        <source>Failed to set aqua cool selectable</source>
        <translation>Failed to set aqua cool selectable</translation>
    </message>
    <message>
        <source>Failed to set aqua cool cycle time</source>
        <translation>Failed to set aqua cool cycle time</translation>
    </message>
    <message>
        <source>Failed to set aqua cool test mode</source>
        <translation>Failed to set aqua cool test mode</translation>
    </message>
    <message>
        <source>Failed to start aquacool single spray cycle</source>
        <translation>Failed to start aquacool single spray cycle</translation>
    </message>
</context>
<context>
    <name>AromaEventHandler</name>
    <message>
        <source>Failed to reset aroma history</source>
        <translation>Failed to reset aroma history</translation>
    </message>
    <message>
        <source>Failed to start aroma test cycle</source>
        <translation>Failed to start aroma test cycle</translation>
    </message>
    <message>
        <source>Failed to set aroma state</source>
        <translation>Failed to set aroma state</translation>
    </message>
    <message>
        <source>Failed to set aroma selectable</source>
        <translation>Failed to set aroma selectable</translation>
    </message>
    <message>
        <source>Failed to set aqua cool &amp; aroma cycle time</source>
        <translation>Failed to set aqua cool &amp; aroma cycle time</translation>
    </message>
    <message>
        <source>Failed to set cabin aroma state</source>
        <translation>Failed to set cabin aroma state</translation>
    </message>
    <message>
        <source>Failed to set cabin aroma cycles per hour</source>
        <translation>Failed to set cabin aroma cycles per hour</translation>
    </message>
    <message>
        <source>Failed to set aroma duration</source>
        <translation>Failed to set aroma duration</translation>
    </message>
    <message>
        <source>Failed to set aroma cabin schedule</source>
        <translation>Failed to set aroma cabin schedule</translation>
    </message>
</context>
</TS>
