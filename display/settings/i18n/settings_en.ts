<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DateTimeEventHandler</name>
    <message>
        <source>Failed to adjust date day</source>
        <translation>Failed to adjust date day</translation>
    </message>
    <message>
        <source>Failed to adjust date month</source>
        <translation>Failed to adjust date month</translation>
    </message>
    <message>
        <source>Failed to adjust date year</source>
        <translation>Failed to adjust date year</translation>
    </message>
    <message>
        <source>Failed to adjust date hour</source>
        <translation>Failed to adjust date hour</translation>
    </message>
    <message>
        <source>Failed to adjust date minute</source>
        <translation>Failed to adjust date minute</translation>
    </message>
    <message>
        <source>Failed to set timezone</source>
        <translation>Failed to set timezone</translation>
    </message>
    <message>
        <source>Failed to set ntp configuration</source>
        <translation>Failed to set ntp configuration</translation>
    </message>
    <message>
        <source>Failed to set 12 hour dateformat</source>
        <translation>Failed to set 12 hour dateformat</translation>
    </message>
</context>
<context>
    <name>WlanMenuEventHandler</name>
    <message>
        <source>Failed to set wlan essid</source>
        <translation>Failed to set wlan essid</translation>
    </message>
    <message>
        <source>Failed to set wlan password</source>
        <translation>Failed to set wlan password</translation>
    </message>
    <message>
        <source>Failed to enable ethernet</source>
        <translation>Failed to enable ethernet</translation>
    </message>
    <message>
        <source>Failed to start wifi network list refresh</source>
        <translation>Failed to start wifi network list refresh</translation>
    </message>
</context>
<context>
    <name>MQTTEventHandler</name>
    <message>
        <source>Failed to set mqtt server</source>
        <translation>Failed to set mqtt server</translation>
    </message>
    <message>
        <source>Failed to set mqtt port</source>
        <translation>Failed to set mqtt port</translation>
    </message>
    <message>
        <source>Failed to set mqtt username</source>
        <translation>Failed to set mqtt username</translation>
    </message>
    <message>
        <source>Failed to set mqtt password</source>
        <translation>Failed to set mqtt password</translation>
    </message>
    <message>
        <source>Failed to set mqtt topic</source>
        <translation>Failed to set mqtt topic</translation>
    </message>
</context>
</TS>
