<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ServiceEventHandler</name>
    <message>
        <source>Failed to set service mode</source>
        <translation>Failed to set service mode</translation>
    </message>
    <message>
        <source>Failed to set sevice mode without tanning</source>
        <translation>Failed to set sevice mode without tanning</translation>
    </message>
    <message>
        <source>Failed to set screen test innerscreen</source>
        <translation>Failed to set screen test innerscreen</translation>
    </message>
    <message>
        <source>Failed to set touch test innerscreen</source>
        <translation>Failed to set touch test innerscreen</translation>
    </message>
    <message>
        <source>Failed to set screen test outerscreen</source>
        <translation>Failed to set screen test outerscreen</translation>
    </message>
    <message>
        <source>Failed to set touch test outerscreen</source>
        <translation>Failed to set touch test outerscreen</translation>
    </message>
    <message>
        <source>Failed to validate service code</source>
        <translation>Failed to validate service code</translation>
    </message>
    <message>
        <source>Failed to set xcode</source>
        <translation>Failed to set xcode</translation>
    </message>
    <message>
        <source>Failed to set hwversion change code</source>
        <translation>Failed to set hwversion change code</translation>
    </message>
    <message>
        <source>No usb software version available</source>
        <translation>No usb software version available</translation>
    </message>
    <message>
        <source>No ota software version available</source>
        <translation>No ota software version available</translation>
    </message>
    <message>
        <source>Failed to check for OTA version update</source>
        <translation>Failed to check for OTA version update</translation>
    </message>
    <message>
        <source>Failed to restart system</source>
        <translation>Failed to restart system</translation>
    </message>
    <message>
        <source>Failed to reset to factory defaults</source>
        <translation>Failed to reset to factory defaults</translation>
    </message>
    <message>
        <source>Failed to chage service code</source>
        <translation>Failed to chage service code</translation>
    </message>
    <message>
        <source>Failed to write log to usb</source>
        <translation>Failed to write log to usb</translation>
    </message>
</context>
</TS>
