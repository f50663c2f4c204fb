<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DekoLightEventHandler</name>
    <message>
        <source>Failed to set decolight color</source>
        <translation>Farbe des Dekolichts konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set dekolight random state</source>
        <translation>Zufallsfarben des Dekolichts konnten nicht geschaltet werden</translation>
    </message>
    <message>
        <source>Failed to set dekolight glimora state</source>
        <translation>Glimora konnte nicht geschaltet werden</translation>
    </message>
    <message>
        <source>Failed to set dekolight schedule string</source>
        <translation>Zeitplan des Dekolichts konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set decolight status state</source>
        <translation>Dekolicht konnte nicht geschaltet werden</translation>
    </message>
    <message>
        <source>Failed to set dynlight enabled</source>
        <translation>Dynamic Light konnte nicht geschaltet werden</translation>
    </message>
    <message>
        <source>Failed to set dynlight show no.</source>
        <translation>Show-Nummer des Dynamic Light konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set white deko brightness</source>
        <translation>Helligkeit des Weißlichts konnte nicht gesetzt werden</translation>
    </message>
</context>
<context>
    <name>DaliEventHandler</name>
    <message>
        <source>Failed to send message to dali</source>
        <translation>DALI-Befehl konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>Failed to init dali tube</source>
        <translation>Initialisierung der DALI-Röhre konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Failed to gm curve to logarithmic</source>
        <translation>Logarithmische Kennlinie konnte nicht eingestellt werden</translation>
    </message>
    <message>
        <source>Failed to cancel init dali tube</source>
        <translation>Initialisierung der DALI-Röhre konnte nicht abgebrochen werden</translation>
    </message>
    <message>
        <source>Failed to set dali manual address</source>
        <translation>DALI-Adresse konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set dali manual data</source>
        <translation>DALI-Wert konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set dali manual channel data</source>
        <translation>DALI-Kanal konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set dali manual show channel</source>
        <translation>DALI-Röhre konnte nicht gewählt werden</translation>
    </message>
    <message>
        <source>Failed to set dali fw channel</source>
        <translation>Röhre der Firmware-Liste konnte nicht gewählt werden</translation>
    </message>
    <message>
        <source>Failed to set dali test uv</source>
        <translation>DALI-UV-Test konnte nicht gewählt werden</translation>
    </message>
</context>
</TS>
