<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ColorEventHandler</name>
    <message>
        <source>Failed to set cabin bg gradient 1</source>
        <translation>Failed to set cabin bg gradient 1</translation>
    </message>
    <message>
        <source>Failed to set cabin bg gradient 2</source>
        <translation>Failed to set cabin bg gradient 2</translation>
    </message>
    <message>
        <source>Failed to set base inactive color</source>
        <translation>Failed to set base inactive color</translation>
    </message>
    <message>
        <source>Failed to set base active color</source>
        <translation>Failed to set base active color</translation>
    </message>
    <message>
        <source>Failed to set text inactive color</source>
        <translation>Failed to set text inactive color</translation>
    </message>
    <message>
        <source>Failed to set text active color</source>
        <translation>Failed to set text active color</translation>
    </message>
    <message>
        <source>Failed to set border inactive color</source>
        <translation>Failed to set border inactive color</translation>
    </message>
    <message>
        <source>Failed to set border active color</source>
        <translation>Failed to set border active color</translation>
    </message>
    <message>
        <source>Failed to set sidebar color</source>
        <translation>Failed to set sidebar color</translation>
    </message>
    <message>
        <source>Failed to set sidebar div color</source>
        <translation>Failed to set sidebar div color</translation>
    </message>
    <message>
        <source>Failed to set caption color</source>
        <translation>Failed to set caption color</translation>
    </message>
    <message>
        <source>Failed to set indication color</source>
        <translation>Failed to set indication color</translation>
    </message>
    <message>
        <source>Failed to set cabin bg gradient 1 hc</source>
        <translation>Failed to set cabin bg gradient 1 hc</translation>
    </message>
    <message>
        <source>Failed to set cabin bg gradient 2 hc</source>
        <translation>Failed to set cabin bg gradient 2 hc</translation>
    </message>
    <message>
        <source>Failed to set base inactive color hc</source>
        <translation>Failed to set base inactive color hc</translation>
    </message>
    <message>
        <source>Failed to set base active color hc</source>
        <translation>Failed to set base active color hc</translation>
    </message>
    <message>
        <source>Failed to set text inactive color hc</source>
        <translation>Failed to set text inactive color hc</translation>
    </message>
    <message>
        <source>Failed to set text active color hc</source>
        <translation>Failed to set text active color hc</translation>
    </message>
    <message>
        <source>Failed to set border inactive color hc</source>
        <translation>Failed to set border inactive color hc</translation>
    </message>
    <message>
        <source>Failed to set border active color hc</source>
        <translation>Failed to set border active color hc</translation>
    </message>
    <message>
        <source>Failed to set sidebar color hc</source>
        <translation>Failed to set sidebar color hc</translation>
    </message>
    <message>
        <source>Failed to set sidebar div color hc</source>
        <translation>Failed to set sidebar div color hc</translation>
    </message>
    <message>
        <source>Failed to set caption color hc</source>
        <translation>Failed to set caption color hc</translation>
    </message>
    <message>
        <source>Failed to set indication color hc</source>
        <translation>Failed to set indication color hc</translation>
    </message>
    <message>
        <source>Failed to set brightness outer display</source>
        <translation>Failed to set brightness outer display</translation>
    </message>
    <message>
        <source>Failed to set brightness inner display</source>
        <translation>Failed to set brightness inner display</translation>
    </message>
</context>
</TS>
