<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>WarningModal</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Neu anmelden...</source>
        <translation>Neu anmelden...</translation>
    </message>
    <message>
        <source>Service-Menü</source>
        <translation>Service-Menü</translation>
    </message>
    <message>
        <source>SERVICE</source>
        <translation>SERVICE</translation>
    </message>
    <message>
        <source>Service Menü auf anderem Display aktiv</source>
        <translation>Service Menü auf anderem Display aktiv</translation>
    </message>
</context>
<context>
    <name>WarningModalComponent.ui</name>
    <message>
        <source>FEHLER</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Allgemeiner Fehler</source>
        <translation>Allgemeiner Fehler</translation>
    </message>
</context>
</TS>
