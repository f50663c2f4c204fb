<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DateTimeEventHandler</name>
    <message>
        <source>Failed to adjust date day</source>
        <translation>Fehler beim Verstellen des Tages</translation>
    </message>
    <message>
        <source>Failed to adjust date month</source>
        <translation>Fehler beim Verstellen des Monats</translation>
    </message>
    <message>
        <source>Failed to adjust date year</source>
        <translation>Fehler beim Verstellen des Jahres</translation>
    </message>
    <message>
        <source>Failed to adjust date hour</source>
        <translation>Fehler beim Verstellen der Stunde</translation>
    </message>
    <message>
        <source>Failed to adjust date minute</source>
        <translation>Fehler beim Verstellen der Minute</translation>
    </message>
    <message>
        <source>Failed to set timezone</source>
        <translation>Fehler beim Setzen der Zeitzone</translation>
    </message>
    <message>
        <source>Failed to set ntp configuration</source>
        <translation>Fehler beim Setzen der Zeitsynchronisierung über das Netzwerk</translation>
    </message>
    <message>
        <source>Failed to set 12 hour dateformat</source>
        <translation>Fehler beim Setzen des 12-Stunden-Formats</translation>
    </message>
</context>
<context>
    <name>WlanMenuEventHandler</name>
    <message>
        <source>Failed to set wlan essid</source>
        <translation>Fehler beim Setzen des WLAN-Namens</translation>
    </message>
    <message>
        <source>Failed to set wlan password</source>
        <translation>Fehler beim Setzen des WLAN-Passworts</translation>
    </message>
    <message>
        <source>Failed to enable ethernet</source>
        <translation>Fehler beim Ein- oder Ausschalten von Ethernet</translation>
    </message>
    <message>
        <source>Failed to start wifi network list refresh</source>
        <translation>Fehler beim Starten der WLAN-Suche</translation>
    </message>
</context>
<context>
    <name>MQTTEventHandler</name>
    <message>
        <source>Failed to set mqtt server</source>
        <translation>Fehler beim Setzen des MQTT-Servers</translation>
    </message>
    <message>
        <source>Failed to set mqtt port</source>
        <translation>Fehler beim Setzen des MQTT-Ports</translation>
    </message>
    <message>
        <source>Failed to set mqtt username</source>
        <translation>Fehler beim Setzen des MQTT-Benutzernamens</translation>
    </message>
    <message>
        <source>Failed to set mqtt password</source>
        <translation>Fehler beim Setzen des MQTT-Passworts</translation>
    </message>
    <message>
        <source>Failed to set mqtt topic</source>
        <translation>Fehler beim Setzen des MQTT-Topics</translation>
    </message>
</context>
</TS>
