<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HoursRowForm.ui</name>
    <message>
        <source>[Std.]</source>
        <translation>[h]</translation>
    </message>
    <message>
        <source>Zum Aktivieren 2s halten</source>
        <translation>Hold 2s to activate</translation>
    </message>
</context>
<context>
    <name>MiscServiceMenuForm.ui</name>
    <message>
        <source>- nicht verfügbar -</source>
        <translation>- not available -</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Zurücksetzen auf Werkseinstellungen</source>
        <translation>Reset to factory defaults</translation>
    </message>
    <message>
        <source>Änderung Service-Code</source>
        <translation>Service code change</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>Servicemodi</source>
        <translation>Service modes</translation>
    </message>
    <message>
        <source>Servicemodus mit Besonnung</source>
        <translation>Service mode with tanning</translation>
    </message>
    <message>
        <source>Servicemodus ohne Besonnung</source>
        <translation>Service mode without tanning</translation>
    </message>
    <message>
        <source>X-Code</source>
        <translation>X-Code</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>Installierte Version</source>
        <translation>Installed version</translation>
    </message>
    <message>
        <source>Builddatum Software</source>
        <translation>Software build date</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB stick</translation>
    </message>
    <message>
        <source>Installieren</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Solarium Identifikation</source>
        <translation>Solarium identification</translation>
    </message>
    <message>
        <source>Ausstattungscode</source>
        <translation>Equipment code</translation>
    </message>
    <message>
        <source>Variantencode</source>
        <translation>Variant code</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Firmware Versionen</source>
        <translation>Firmware versions</translation>
    </message>
    <message>
        <source>Steuerplatine</source>
        <translation>Control board</translation>
    </message>
    <message>
        <source>Lüfter-steuerung</source>
        <translation>Fan control</translation>
    </message>
    <message>
        <source>DALI-Board</source>
        <translation>DALI board</translation>
    </message>
    <message>
        <source>EC-Lüfter-Steuerung</source>
        <translation>EC fan control</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>Bootloader Version</source>
        <translation>Bootloader version</translation>
    </message>
    <message>
        <source>SOC ID</source>
        <translation>SOC ID</translation>
    </message>
    <message>
        <source>Computerboard</source>
        <translation>Computer board</translation>
    </message>
    <message>
        <source>T73 LED Firmware</source>
        <translation>T73 LED firmware</translation>
    </message>
    <message>
        <source>Abfragen</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>Baugruppen Information</source>
        <translation>Board information</translation>
    </message>
    <message>
        <source>Hauptplatine</source>
        <translation>Main board</translation>
    </message>
    <message>
        <source>Lüftersteuerung</source>
        <translation>Fan control</translation>
    </message>
    <message>
        <source>EC-Lüftersteuerung</source>
        <translation>EC fan control</translation>
    </message>
    <message>
        <source>AC Netzfrequenz</source>
        <translation>AC mains frequency</translation>
    </message>
    <message>
        <source>UV-A/UV-B Test</source>
        <translation>UV-A/UV-B test</translation>
    </message>
    <message>
        <source>UV-A testen</source>
        <translation>Test UV-A</translation>
    </message>
    <message>
        <source>Körper</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Gesicht</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>UV-B testen</source>
        <translation>Test UV-B</translation>
    </message>
    <message>
        <source>Hautsensor</source>
        <translation>Skin sensor</translation>
    </message>
    <message>
        <source>Hautsensor Rekalibrieren</source>
        <translation>Recalibrate skin sensor</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Diagnoseinformation</source>
        <translation>Diagnostic information</translation>
    </message>
    <message>
        <source>Meldungen auf USB-Stick schreiben</source>
        <translation>Write messages to USB stick</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Write</translation>
    </message>
</context>
<context>
    <name>OperatingHoursMenuForm.ui</name>
    <message>
        <source>Betriebsstunden</source>
        <translation>Operating hours</translation>
    </message>
    <message>
        <source>Röhren</source>
        <translation>Tubes</translation>
    </message>
    <message>
        <source>Rücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Gesichtsbräuner</source>
        <translation>Face tanner</translation>
    </message>
    <message>
        <source>Anzahl Besonnungen</source>
        <translation>Number of sessions</translation>
    </message>
</context>
<context>
    <name>ServiceCodeChangeForm.ui</name>
    <message>
        <source>Service Code</source>
        <translation>Service Code</translation>
    </message>
    <message>
        <source>Änderung des Service Codes Level </source>
        <translation>Change of the service code level </translation>
    </message>
    <message>
        <source>Bitte neuen Service Code eingeben: </source>
        <translation>Please enter the new service code: </translation>
    </message>
    <message>
        <source>Bitte neuen Service Code wiederholen: </source>
        <translation>Please repeat the new service code: </translation>
    </message>
    <message>
        <source>Service Codes stimmen nicht überein</source>
        <translation>Service codes do not match</translation>
    </message>
</context>
<context>
    <name>ServiceLogMenu</name>
    <message>
        <source>Eintrag nicht lesbar</source>
        <translation>Unreadable entry</translation>
    </message>
</context>
<context>
    <name>ServiceLogMenuForm.ui</name>
    <message>
        <source>System messages</source>
        <translation>System messages</translation>
    </message>
</context>
<context>
    <name>ServiceMenuDomainList</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Deco</source>
        <translation>Deco</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Vorauswahl</source>
        <translation>Preselection</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Aqua Cool</source>
        <translation>Aqua Cool</translation>
    </message>
    <message>
        <source>Aroma</source>
        <translation>Aroma</translation>
    </message>
    <message>
        <source>Klima/Lüftung</source>
        <translation>Climate/Ventilation</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Rotlicht</source>
        <translation>Red light</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Operating hours</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>DALI</source>
        <translation>DALI</translation>
    </message>
    <message>
        <source>MQTT</source>
        <translation>MQTT</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
</context>
<context>
    <name>ServiceMenuDomainListForm.ui</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>ServiceMenuForm.ui</name>
    <message>
        <source>Exit &gt;</source>
        <translation>Exit &gt;</translation>
    </message>
</context>
<context>
    <name>ServiceStatusMenuForm.ui</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Aqua Cool</source>
        <translation>Aqua Cool</translation>
    </message>
    <message>
        <source>Aroma</source>
        <translation>Aroma</translation>
    </message>
    <message>
        <source>Tubes</source>
        <translation>Tubes</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Air/Filter</source>
        <translation>Air/Filter</translation>
    </message>
    <message>
        <source>Shoulder</source>
        <translation>Shoulder</translation>
    </message>
    <message>
        <source>System messages</source>
        <translation>System messages</translation>
    </message>
</context>
<context>
    <name>SteloServiceMenuForm.ui</name>
    <message>
        <source>Exit &gt;</source>
        <translation>Exit &gt;</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Back</translation>
    </message>
</context>
</TS>
