<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ServiceEventHandler</name>
    <message>
        <source>Failed to set service mode</source>
        <translation>Fehler beim Setzen des Servicemodus</translation>
    </message>
    <message>
        <source>Failed to set sevice mode without tanning</source>
        <translation>Fehler beim Setzen des Servicemodus ohne Besonnung</translation>
    </message>
    <message>
        <source>Failed to set screen test innerscreen</source>
        <translation>Fehler beim Setzen des Bildschirmtests innen</translation>
    </message>
    <message>
        <source>Failed to set touch test innerscreen</source>
        <translation>Fehler beim Setzen des Touchtests innen</translation>
    </message>
    <message>
        <source>Failed to set screen test outerscreen</source>
        <translation>Fehler beim Setzen des Bildschirmtests außen</translation>
    </message>
    <message>
        <source>Failed to set touch test outerscreen</source>
        <translation>Fehler beim Setzen des Touchtests außen</translation>
    </message>
    <message>
        <source>Failed to validate service code</source>
        <translation>Fehler beim Prüfen des Servicecodes</translation>
    </message>
    <message>
        <source>Failed to set xcode</source>
        <translation>Fehler beim Setzen des X-Codes</translation>
    </message>
    <message>
        <source>Failed to set hwversion change code</source>
        <translation>Fehler beim Setzen des Hardware-Änderungscodes</translation>
    </message>
    <message>
        <source>No usb software version available</source>
        <translation>Keine Softwareversion auf dem USB-Stick verfügbar</translation>
    </message>
    <message>
        <source>No ota software version available</source>
        <translation>Keine Softwareversion zum Herunterladen verfügbar</translation>
    </message>
    <message>
        <source>Failed to check for OTA version update</source>
        <translation>Fehler bei der Suche nach einer Softwareaktualisierung</translation>
    </message>
    <message>
        <source>Failed to restart system</source>
        <translation>Fehler beim Neustart des Systems</translation>
    </message>
    <message>
        <source>Failed to reset to factory defaults</source>
        <translation>Fehler beim Zurücksetzen auf Werkseinstellungen</translation>
    </message>
    <message>
        <source>Failed to chage service code</source>
        <translation>Fehler beim Ändern des Servicecodes</translation>
    </message>
    <message>
        <source>Failed to write log to usb</source>
        <translation>Fehler beim Schreiben des Protokolls auf den USB-Stick</translation>
    </message>
</context>
</TS>
