<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TanningEventHandler</name>
    <message>
        <source>Failed to get tanning state info</source>
        <translation>Failed to get tanning state info</translation>
    </message>
    <message>
        <source>Tanning already started</source>
        <translation>Tanning already started</translation>
    </message>
    <message>
        <source>Tanning not started</source>
        <translation>Tanning not started</translation>
    </message>
    <message>
        <source>Failed to send start request</source>
        <translation>Failed to send start request</translation>
    </message>
    <message>
        <source>Failed to send stop request</source>
        <translation>Failed to send stop request</translation>
    </message>
    <message>
        <source>Failed to set max tanning time</source>
        <translation>Failed to set max tanning time</translation>
    </message>
    <message>
        <source>Failed to set sensor tanning time</source>
        <translation>Failed to set sensor tanning time</translation>
    </message>
    <message>
        <source>Failed to set tube uvlevel</source>
        <translation>Failed to set tube uvlevel</translation>
    </message>
    <message>
        <source>Failed to set ft uvlevel</source>
        <translation>Failed to set ft uvlevel</translation>
    </message>
    <message>
        <source>Failed to set sensor status</source>
        <translation>Failed to set sensor status</translation>
    </message>
    <message>
        <source>Failed to set sensor request</source>
        <translation>Failed to set sensor request</translation>
    </message>
    <message>
        <source>Failed to set sensor hsi validate</source>
        <translation>Failed to set sensor hsi validate</translation>
    </message>
    <message>
        <source>Failed to set sensor demo mode</source>
        <translation>Failed to set sensor demo mode</translation>
    </message>
    <message>
        <source>Failed to set sensor show rgb</source>
        <translation>Failed to set sensor show rgb</translation>
    </message>
    <message>
        <source>Failed to request sensor check status action</source>
        <translation>Failed to request sensor check status action</translation>
    </message>
    <message>
        <source>Failed to request sensor calibration</source>
        <translation>Failed to request sensor calibration</translation>
    </message>
    <message>
        <source>Failed to reset sensor values</source>
        <translation>Failed to reset sensor values</translation>
    </message>
    <message>
        <source>Failed to set error feedback</source>
        <translation>Failed to set error feedback</translation>
    </message>
    <message>
        <source>STÖRUNG</source>
        <translation>FAILURE</translation>
    </message>
    <message>
        <source>Keine Kommunikation mit Systembackend möglich</source>
        <translation>No communication with system backend</translation>
    </message>
</context>
<context>
    <name>StatusMenuEventHandler</name>
    <message>
        <source>Failed to refresh syslog messages</source>
        <translation>Failed to refresh syslog messages</translation>
    </message>
    <message>
        <source>Failed to refresh userlog messages</source>
        <translation>Failed to refresh userlog messages</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Sonstige</source>
        <translation>Miscellaneous</translation>
    </message>
</context>
<context>
    <name>OperatingHoursEventHandler</name>
    <message>
        <source>Failed to set tube usage time</source>
        <translation>Failed to set tube usage time</translation>
    </message>
    <message>
        <source>Failed to set face tube usage time</source>
        <translation>Failed to set face tube usage time</translation>
    </message>
</context>
</TS>
