<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AudioEventHandler</name>
    <message>
        <source>Failed to play next track</source>
        <translation>Failed to play next track</translation>
    </message>
    <message>
        <source>Failed to play previous track</source>
        <translation>Failed to play previous track</translation>
    </message>
    <message>
        <source>Failed to execute studio music test</source>
        <translation>Failed to execute studio music test</translation>
    </message>
    <message>
        <source>Failed to refresh webradio station json</source>
        <translation>Failed to refresh webradio station json</translation>
    </message>
    <message>
        <source>Failed to add file to music playlist</source>
        <translation>Failed to add file to music playlist</translation>
    </message>
    <message>
        <source>Failed to add file relax playlist</source>
        <translation>Failed to add file relax playlist</translation>
    </message>
    <message>
        <source>Failed to delete file from music playlist</source>
        <translation>Failed to delete file from music playlist</translation>
    </message>
    <message>
        <source>Failed to delete file from relax playlist</source>
        <translation>Failed to delete file from relax playlist</translation>
    </message>
    <message>
        <source>Failed to movedown file from music playlist</source>
        <translation>Failed to movedown file from music playlist</translation>
    </message>
    <message>
        <source>Failed to movedown file from relax playlist</source>
        <translation>Failed to movedown file from relax playlist</translation>
    </message>
    <message>
        <source>Failed to moveup file from music playlist</source>
        <translation>Failed to moveup file from music playlist</translation>
    </message>
    <message>
        <source>Failed to moveup file from relax playlist</source>
        <translation>Failed to moveup file from relax playlist</translation>
    </message>
    <message>
        <source>Failed to set webradio info</source>
        <translation>Failed to set webradio info</translation>
    </message>
    <message>
        <source>Failed to set audio state</source>
        <translation>Failed to set audio state</translation>
    </message>
    <message>
        <source>Failed to set audio volume</source>
        <translation>Failed to set audio volume</translation>
    </message>
    <message>
        <source>Failed to set voice control state</source>
        <translation>Failed to set voice control state</translation>
    </message>
    <message>
        <source>Failed to set audio source</source>
        <translation>Failed to set audio source</translation>
    </message>
    <message>
        <source>Failed to set bluetooth selectable state</source>
        <translation>Failed to set bluetooth selectable state</translation>
    </message>
    <message>
        <source>Failed to set mp3 selectable state</source>
        <translation>Failed to set mp3 selectable state</translation>
    </message>
    <message>
        <source>Failed to set studio selectable state</source>
        <translation>Failed to set studio selectable state</translation>
    </message>
    <message>
        <source>Failed to set voice selectable state</source>
        <translation>Failed to set voice selectable state</translation>
    </message>
    <message>
        <source>Failed to set channel count</source>
        <translation>Failed to set channel count</translation>
    </message>
    <message>
        <source>Failed to set tanning volume</source>
        <translation>Failed to set tanning volume</translation>
    </message>
    <message>
        <source>Failed to set standby volume</source>
        <translation>Failed to set standby volume</translation>
    </message>
    <message>
        <source>Failed to set standby max volume</source>
        <translation>Failed to set standby max volume</translation>
    </message>
    <message>
        <source>Failed to set max volume</source>
        <translation>Failed to set max volume</translation>
    </message>
    <message>
        <source>Failed to set video standby volume</source>
        <translation>Failed to set video standby volume</translation>
    </message>
    <message>
        <source>Failed to set video fan volume</source>
        <translation>Failed to set video fan volume</translation>
    </message>
    <message>
        <source>Failed to set voice volume</source>
        <translation>Failed to set voice volume</translation>
    </message>
    <message>
        <source>Failed to set studio volume</source>
        <translation>Failed to set studio volume</translation>
    </message>
    <message>
        <source>Failed to set webradio volume</source>
        <translation>Failed to set webradio volume</translation>
    </message>
    <message>
        <source>Failed to set mp3 volume</source>
        <translation>Failed to set mp3 volume</translation>
    </message>
    <message>
        <source>Failed to set bluetooth volume</source>
        <translation>Failed to set bluetooth volume</translation>
    </message>
    <message>
        <source>Failed to set standby active state</source>
        <translation>Failed to set standby active state</translation>
    </message>
    <message>
        <source>Failed to set volume auto adjustment state</source>
        <translation>Failed to set volume auto adjustment state</translation>
    </message>
    <message>
        <source>Failed to set bcd pulse select</source>
        <translation>Failed to set bcd pulse select</translation>
    </message>
    <message>
        <source>Failed to set voice language</source>
        <translation>Failed to set voice language</translation>
    </message>
    <message>
        <source>Failed to set standby source</source>
        <translation>Failed to set standby source</translation>
    </message>
    <message>
        <source>Failed to set equalizer bass</source>
        <translation>Failed to set equalizer bass</translation>
    </message>
    <message>
        <source>Failed to set equalizer mids</source>
        <translation>Failed to set equalizer mids</translation>
    </message>
    <message>
        <source>Failed to set equalizer highs</source>
        <translation>Failed to set equalizer highs</translation>
    </message>
    <message>
        <source>Failed to set webradio selectable</source>
        <translation>Failed to set webradio selectable</translation>
    </message>
</context>
<context>
    <name>BluetoothEventHandler</name>
    <message>
        <source>Failed to set bluetooth tx power</source>
        <translation>Failed to set bluetooth tx power</translation>
    </message>
    <message>
        <source>Failed to set bluetooth advertisement name</source>
        <translation>Failed to set bluetooth advertisement name</translation>
    </message>
    <message>
        <source>Failed to disconnect bluetooth peer</source>
        <translation>Failed to disconnect bluetooth peer</translation>
    </message>
</context>
</TS>
