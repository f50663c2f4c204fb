<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DaliAssignmentMenuForm.ui</name>
    <message>
        <source>DALI Adresszuweisung</source>
        <translation>DALI address assignment</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>Nicht zugewiesene Adressen: </source>
        <translation>Unassigned addresses: </translation>
    </message>
    <message>
        <source>Nächste Adresse zuweisen</source>
        <translation>Assign next address</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>DaliManualMenuForm.ui</name>
    <message>
        <source>DALI</source>
        <translation>DALI</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>Tube %1</source>
        <translation>Tube %1</translation>
    </message>
    <message>
        <source>Initialisieren</source>
        <translation>Initialise</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>DekoLightMenu</name>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
</context>
<context>
    <name>DekoLightMenuForm.ui</name>
    <message>
        <source>Deco</source>
        <translation>Deco</translation>
    </message>
    <message>
        <source>Display Stil</source>
        <translation>Display style</translation>
    </message>
    <message>
        <source>Hell</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dunkel</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Glimora</source>
        <translation>Glimora</translation>
    </message>
    <message>
        <source>Logarithmische Kennlinie</source>
        <translation>Logarithmic curve</translation>
    </message>
    <message>
        <source>Einstellen</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Duverivu Vidade</source>
        <translation>Duverivu Vidade</translation>
    </message>
    <message>
        <source>Beispielauswahl</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Weißlicht</source>
        <translation>White light</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Dynamic Light</source>
        <translation>Dynamic Light</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Show Nr.</source>
        <translation>Show no.</translation>
    </message>
    <message>
        <source>Zeitplan</source>
        <translation>Schedule</translation>
    </message>
</context>
<context>
    <name>T73LEDFirmwareCheckForm.ui</name>
    <message>
        <source>T73 LED-Vorschaltgeräte Firmware</source>
        <translation>T73 LED ballast firmware</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>Tube %1</source>
        <translation>Tube %1</translation>
    </message>
    <message>
        <source>Adresse </source>
        <translation>Address </translation>
    </message>
</context>
</TS>
