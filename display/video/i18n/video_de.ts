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
<context>
    <name>VideoMenuForm.ui</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Playlist vor der Besonnung</source>
        <translation>Playlist vor der Besonnung</translation>
    </message>
    <message>
        <source>Playlist nach der Besonnung</source>
        <translation>Playlist nach der Besonnung</translation>
    </message>
    <message>
        <source>Bildzeit</source>
        <translation>Bildzeit</translation>
    </message>
    <message>
        <source>Vor der Besonnung</source>
        <translation>Vor der Besonnung</translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>Nach der Besonnung</source>
        <translation>Nach der Besonnung</translation>
    </message>
    <message>
        <source>Playlist Start</source>
        <translation>Playlist Start</translation>
    </message>
    <message>
        <source>Playlist Ende</source>
        <translation>Playlist Ende</translation>
    </message>
    <message>
        <source>Hochladen</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>CenterVideo</name>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Klima</translation>
    </message>
    <message>
        <source>Lüftung</source>
        <translation>Lüftung</translation>
    </message>
    <message>
        <source>Aroma</source>
        <translation>Aroma</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
</context>
</TS>
