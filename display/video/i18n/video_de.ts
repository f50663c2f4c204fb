<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>VideoMenuEventHandler</name>
    <message>
        <source>Failed to set play video on start setting</source>
        <translation>Playlist vor der Besonnung konnte nicht geschaltet werden</translation>
    </message>
    <message>
        <source>Failed to set play video on end setting</source>
        <translation>Playlist nach der Besonnung konnte nicht geschaltet werden</translation>
    </message>
    <message>
        <source>Failed to set start picture delay</source>
        <translation>Bildzeit vor der Besonnung konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set end picture delay</source>
        <translation>Bildzeit nach der Besonnung konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set video language</source>
        <translation>Videosprache konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to move file down in start playlist</source>
        <translation>Datei konnte in der Start-Playlist nicht nach unten verschoben werden</translation>
    </message>
    <message>
        <source>Failed to move file up in start playlist</source>
        <translation>Datei konnte in der Start-Playlist nicht nach oben verschoben werden</translation>
    </message>
    <message>
        <source>Failed to move file down in end playlist</source>
        <translation>Datei konnte in der End-Playlist nicht nach unten verschoben werden</translation>
    </message>
    <message>
        <source>Failed to move file up in end playlist</source>
        <translation>Datei konnte in der End-Playlist nicht nach oben verschoben werden</translation>
    </message>
    <message>
        <source>Failed to add file to start playlist</source>
        <translation>Datei konnte nicht zur Start-Playlist hinzugefügt werden</translation>
    </message>
    <message>
        <source>Failed to add file to end</source>
        <translation>Datei konnte nicht zur End-Playlist hinzugefügt werden</translation>
    </message>
    <message>
        <source>Failed to delete file from start playlist</source>
        <translation>Datei konnte nicht aus der Start-Playlist gelöscht werden</translation>
    </message>
    <message>
        <source>Failed to delete file from end playlist</source>
        <translation>Datei konnte nicht aus der End-Playlist gelöscht werden</translation>
    </message>
</context>
<context>
    <name>VideoPlaylistEventHandler</name>
    <message>
        <source>Failed to set video playing state</source>
        <translation>Wiedergabezustand des Videos konnte nicht gesetzt werden</translation>
    </message>
</context>
</TS>
