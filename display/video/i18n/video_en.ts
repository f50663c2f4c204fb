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
</TS>
