<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TanningEventHandler</name>
    <message>
        <source>Failed to get tanning state info</source>
        <translation>Fehler beim Lesen des Besonnungszustands</translation>
    </message>
    <message>
        <source>Tanning already started</source>
        <translation>Besonnung bereits gestartet</translation>
    </message>
    <message>
        <source>Tanning not started</source>
        <translation>Besonnung nicht gestartet</translation>
    </message>
    <message>
        <source>Failed to send start request</source>
        <translation>Fehler beim Senden der Startanforderung</translation>
    </message>
    <message>
        <source>Failed to send stop request</source>
        <translation>Fehler beim Senden der Stoppanforderung</translation>
    </message>
    <message>
        <source>Failed to set max tanning time</source>
        <translation>Fehler beim Setzen der maximalen Besonnungszeit</translation>
    </message>
    <message>
        <source>Failed to set sensor tanning time</source>
        <translation>Fehler beim Setzen der Sensor-Besonnungszeit</translation>
    </message>
    <message>
        <source>Failed to set tube uvlevel</source>
        <translation>Fehler beim Setzen der UV-Stufe der Röhren</translation>
    </message>
    <message>
        <source>Failed to set ft uvlevel</source>
        <translation>Fehler beim Setzen der UV-Stufe des Gesichtsbräuners</translation>
    </message>
    <message>
        <source>Failed to set sensor status</source>
        <translation>Fehler beim Setzen des Sensorstatus</translation>
    </message>
    <message>
        <source>Failed to set sensor request</source>
        <translation>Fehler beim Setzen der Sensoranforderung</translation>
    </message>
    <message>
        <source>Failed to set sensor hsi validate</source>
        <translation>Fehler beim Setzen der HSI-Prüfung des Sensors</translation>
    </message>
    <message>
        <source>Failed to set sensor demo mode</source>
        <translation>Fehler beim Setzen des Sensor-Demomodus</translation>
    </message>
    <message>
        <source>Failed to set sensor show rgb</source>
        <translation>Fehler beim Setzen der RGB-Anzeige des Sensors</translation>
    </message>
    <message>
        <source>Failed to request sensor check status action</source>
        <translation>Fehler beim Anfordern der Sensorprüfung</translation>
    </message>
    <message>
        <source>Failed to request sensor calibration</source>
        <translation>Fehler beim Anfordern der Sensorkalibrierung</translation>
    </message>
    <message>
        <source>Failed to reset sensor values</source>
        <translation>Fehler beim Zurücksetzen der Sensorwerte</translation>
    </message>
    <message>
        <source>Failed to set error feedback</source>
        <translation>Fehler beim Senden der Antwort</translation>
    </message>
    <message>
        <source>STÖRUNG</source>
        <translation>STÖRUNG</translation>
    </message>
    <message>
        <source>Keine Kommunikation mit Systembackend möglich</source>
        <translation>Keine Kommunikation mit Systembackend möglich</translation>
    </message>
</context>
<context>
    <name>StatusMenuEventHandler</name>
    <message>
        <source>Failed to refresh syslog messages</source>
        <translation>Fehler beim Erneuern des Systemprotokolls</translation>
    </message>
    <message>
        <source>Failed to refresh userlog messages</source>
        <translation>Fehler beim Erneuern des Benutzerprotokolls</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Sonstige</source>
        <translation>Sonstige</translation>
    </message>
</context>
<context>
    <name>OperatingHoursEventHandler</name>
    <message>
        <source>Failed to set tube usage time</source>
        <translation>Fehler beim Setzen der Röhrenbetriebszeit</translation>
    </message>
    <message>
        <source>Failed to set face tube usage time</source>
        <translation>Fehler beim Setzen der Betriebszeit des Gesichtsbräuners</translation>
    </message>
</context>
</TS>
