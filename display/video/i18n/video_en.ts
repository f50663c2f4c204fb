<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>VideoMenuEventHandler</name>
    <message>
        <source>Failed to set play video on start setting</source>
        <translation>Failed to set play video on start setting</translation>
    </message>
    <message>
        <source>Failed to set play video on end setting</source>
        <translation>Failed to set play video on end setting</translation>
    </message>
    <message>
        <source>Failed to set start picture delay</source>
        <translation>Failed to set start picture delay</translation>
    </message>
    <message>
        <source>Failed to set end picture delay</source>
        <translation>Failed to set end picture delay</translation>
    </message>
    <message>
        <source>Failed to set video language</source>
        <translation>Failed to set video language</translation>
    </message>
    <message>
        <source>Failed to move file down in start playlist</source>
        <translation>Failed to move file down in start playlist</translation>
    </message>
    <message>
        <source>Failed to move file up in start playlist</source>
        <translation>Failed to move file up in start playlist</translation>
    </message>
    <message>
        <source>Failed to move file down in end playlist</source>
        <translation>Failed to move file down in end playlist</translation>
    </message>
    <message>
        <source>Failed to move file up in end playlist</source>
        <translation>Failed to move file up in end playlist</translation>
    </message>
    <message>
        <source>Failed to add file to start playlist</source>
        <translation>Failed to add file to start playlist</translation>
    </message>
    <message>
        <source>Failed to add file to end</source>
        <translation>Failed to add file to end</translation>
    </message>
    <message>
        <source>Failed to delete file from start playlist</source>
        <translation>Failed to delete file from start playlist</translation>
    </message>
    <message>
        <source>Failed to delete file from end playlist</source>
        <translation>Failed to delete file from end playlist</translation>
    </message>
</context>
<context>
    <name>VideoPlaylistEventHandler</name>
    <message>
        <source>Failed to set video playing state</source>
        <translation>Failed to set video playing state</translation>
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
        <translation>Playlist before the session</translation>
    </message>
    <message>
        <source>Playlist nach der Besonnung</source>
        <translation>Playlist after the session</translation>
    </message>
    <message>
        <source>Bildzeit</source>
        <translation>Picture time</translation>
    </message>
    <message>
        <source>Vor der Besonnung</source>
        <translation>Before the session</translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>Nach der Besonnung</source>
        <translation>After the session</translation>
    </message>
    <message>
        <source>Playlist Start</source>
        <translation>Start playlist</translation>
    </message>
    <message>
        <source>Playlist Ende</source>
        <translation>End playlist</translation>
    </message>
    <message>
        <source>Hochladen</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
</context>
<context>
    <name>CenterVideo</name>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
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
        <translation>Air conditioning</translation>
    </message>
    <message>
        <source>Lüftung</source>
        <translation>Ventilation</translation>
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
