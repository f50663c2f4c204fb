<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HoursRowForm.ui</name>
    <message>
        <source>[Std.]</source>
        <translation>[Std.]</translation>
    </message>
    <message>
        <source>Zum Aktivieren 2s halten</source>
        <translation>Zum Aktivieren 2s halten</translation>
    </message>
</context>
<context>
    <name>MiscServiceMenuForm.ui</name>
    <message>
        <source>- nicht verfügbar -</source>
        <translation>- nicht verfügbar -</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Zurücksetzen auf Werkseinstellungen</source>
        <translation>Zurücksetzen auf Werkseinstellungen</translation>
    </message>
    <message>
        <source>Änderung Service-Code</source>
        <translation>Änderung Service-Code</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>Servicemodi</source>
        <translation>Servicemodi</translation>
    </message>
    <message>
        <source>Servicemodus mit Besonnung</source>
        <translation>Servicemodus mit Besonnung</translation>
    </message>
    <message>
        <source>Servicemodus ohne Besonnung</source>
        <translation>Servicemodus ohne Besonnung</translation>
    </message>
    <message>
        <source>X-Code</source>
        <translation>X-Code</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Software Update</translation>
    </message>
    <message>
        <source>Installierte Version</source>
        <translation>Installierte Version</translation>
    </message>
    <message>
        <source>Builddatum Software</source>
        <translation>Builddatum Software</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB-Stick</translation>
    </message>
    <message>
        <source>Installieren</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Solarium Identifikation</source>
        <translation>Solarium Identifikation</translation>
    </message>
    <message>
        <source>Ausstattungscode</source>
        <translation>Ausstattungscode</translation>
    </message>
    <message>
        <source>Variantencode</source>
        <translation>Variantencode</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Firmware Versionen</source>
        <translation>Firmware Versionen</translation>
    </message>
    <message>
        <source>Steuerplatine</source>
        <translation>Steuerplatine</translation>
    </message>
    <message>
        <source>Lüfter-steuerung</source>
        <translation>Lüfter-steuerung</translation>
    </message>
    <message>
        <source>DALI-Board</source>
        <translation>DALI-Board</translation>
    </message>
    <message>
        <source>EC-Lüfter-Steuerung</source>
        <translation>EC-Lüfter-Steuerung</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Hardware Version</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Software Version</translation>
    </message>
    <message>
        <source>Bootloader Version</source>
        <translation>Bootloader Version</translation>
    </message>
    <message>
        <source>SOC ID</source>
        <translation>SOC ID</translation>
    </message>
    <message>
        <source>Computerboard</source>
        <translation>Computerboard</translation>
    </message>
    <message>
        <source>T73 LED Firmware</source>
        <translation>T73 LED Firmware</translation>
    </message>
    <message>
        <source>Abfragen</source>
        <translation>Abfragen</translation>
    </message>
    <message>
        <source>Baugruppen Information</source>
        <translation>Baugruppen Information</translation>
    </message>
    <message>
        <source>Hauptplatine</source>
        <translation>Hauptplatine</translation>
    </message>
    <message>
        <source>Lüftersteuerung</source>
        <translation>Lüftersteuerung</translation>
    </message>
    <message>
        <source>EC-Lüftersteuerung</source>
        <translation>EC-Lüftersteuerung</translation>
    </message>
    <message>
        <source>AC Netzfrequenz</source>
        <translation>AC Netzfrequenz</translation>
    </message>
    <message>
        <source>UV-A/UV-B Test</source>
        <translation>UV-A/UV-B Test</translation>
    </message>
    <message>
        <source>UV-A testen</source>
        <translation>UV-A testen</translation>
    </message>
    <message>
        <source>Körper</source>
        <translation>Körper</translation>
    </message>
    <message>
        <source>Gesicht</source>
        <translation>Gesicht</translation>
    </message>
    <message>
        <source>UV-B testen</source>
        <translation>UV-B testen</translation>
    </message>
    <message>
        <source>Hautsensor</source>
        <translation>Hautsensor</translation>
    </message>
    <message>
        <source>Hautsensor Rekalibrieren</source>
        <translation>Hautsensor Rekalibrieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Diagnoseinformation</source>
        <translation>Diagnoseinformation</translation>
    </message>
    <message>
        <source>Meldungen auf USB-Stick schreiben</source>
        <translation>Meldungen auf USB-Stick schreiben</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Schreiben</translation>
    </message>
</context>
<context>
    <name>OperatingHoursMenuForm.ui</name>
    <message>
        <source>Betriebsstunden</source>
        <translation>Betriebsstunden</translation>
    </message>
    <message>
        <source>Röhren</source>
        <translation>Röhren</translation>
    </message>
    <message>
        <source>Rücksetzen</source>
        <translation>Rücksetzen</translation>
    </message>
    <message>
        <source>Gesichtsbräuner</source>
        <translation>Gesichtsbräuner</translation>
    </message>
    <message>
        <source>Anzahl Besonnungen</source>
        <translation>Anzahl Besonnungen</translation>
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
        <translation>Änderung des Service Codes Level </translation>
    </message>
    <message>
        <source>Bitte neuen Service Code eingeben: </source>
        <translation>Bitte neuen Service Code eingeben: </translation>
    </message>
    <message>
        <source>Bitte neuen Service Code wiederholen: </source>
        <translation>Bitte neuen Service Code wiederholen: </translation>
    </message>
    <message>
        <source>Service Codes stimmen nicht überein</source>
        <translation>Service Codes stimmen nicht überein</translation>
    </message>
</context>
<context>
    <name>ServiceLogMenu</name>
    <message>
        <source>Eintrag nicht lesbar</source>
        <translation>Eintrag nicht lesbar</translation>
    </message>
</context>
<context>
    <name>ServiceLogMenuForm.ui</name>
    <message>
        <source>System messages</source>
        <translation>Systemmeldungen</translation>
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
        <translation>Deko</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Vorauswahl</source>
        <translation>Vorauswahl</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Netzwerk</translation>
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
        <translation>Klima/Lüftung</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Rotlicht</source>
        <translation>Rotlicht</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Betriebsstunden</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Datum/Uhrzeit</translation>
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
        <translation>Einstellungen</translation>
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
        <translation>Röhren</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Gesicht</translation>
    </message>
    <message>
        <source>Air/Filter</source>
        <translation>Luft/Filter</translation>
    </message>
    <message>
        <source>Shoulder</source>
        <translation>Schulter</translation>
    </message>
    <message>
        <source>System messages</source>
        <translation>Systemmeldungen</translation>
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
        <translation>&lt; Zurück</translation>
    </message>
</context>
</TS>
