<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>WarningModal</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Neu anmelden...</source>
        <translation>Log in again...</translation>
    </message>
    <message>
        <source>Service-Menü</source>
        <translation>Service menu</translation>
    </message>
    <message>
        <source>SERVICE</source>
        <translation>SERVICE</translation>
    </message>
    <message>
        <source>Service Menü auf anderem Display aktiv</source>
        <translation>Service menu is active on another display</translation>
    </message>
</context>
<context>
    <name>WarningModalComponent.ui</name>
    <message>
        <source>FEHLER</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Allgemeiner Fehler</source>
        <translation>General error</translation>
    </message>
</context>
</TS>
