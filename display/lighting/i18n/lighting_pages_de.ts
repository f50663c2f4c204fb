<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DaliAssignmentMenuForm.ui</name>
    <message>
        <source>DALI Adresszuweisung</source>
        <translation>DALI Adresszuweisung</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Röhre</translation>
    </message>
    <message>
        <source>Nicht zugewiesene Adressen: </source>
        <translation>Nicht zugewiesene Adressen: </translation>
    </message>
    <message>
        <source>Nächste Adresse zuweisen</source>
        <translation>Nächste Adresse zuweisen</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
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
        <translation>Röhre</translation>
    </message>
    <message>
        <source>Tube %1</source>
        <translation>Röhre %1</translation>
    </message>
    <message>
        <source>Initialisieren</source>
        <translation>Initialisieren</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>DekoLightMenu</name>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>DekoLightMenuForm.ui</name>
    <message>
        <source>Deco</source>
        <translation>Deko</translation>
    </message>
    <message>
        <source>Display Stil</source>
        <translation>Display Stil</translation>
    </message>
    <message>
        <source>Hell</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dunkel</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Glimora</source>
        <translation>Glimora</translation>
    </message>
    <message>
        <source>Logarithmische Kennlinie</source>
        <translation>Logarithmische Kennlinie</translation>
    </message>
    <message>
        <source>Einstellen</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Duverivu Vidade</source>
        <translation>Duverivu Vidade</translation>
    </message>
    <message>
        <source>Beispielauswahl</source>
        <translation>Beispielauswahl</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Weißlicht</source>
        <translation>Weißlicht</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Dynamic Light</source>
        <translation>Dynamic Light</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Show Nr.</source>
        <translation>Show Nr.</translation>
    </message>
    <message>
        <source>Zeitplan</source>
        <translation>Zeitplan</translation>
    </message>
</context>
<context>
    <name>T73LEDFirmwareCheckForm.ui</name>
    <message>
        <source>T73 LED-Vorschaltgeräte Firmware</source>
        <translation>T73 LED-Vorschaltgeräte Firmware</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Röhre</translation>
    </message>
    <message>
        <source>Tube %1</source>
        <translation>Röhre %1</translation>
    </message>
    <message>
        <source>Adresse </source>
        <translation>Adresse </translation>
    </message>
</context>
</TS>
