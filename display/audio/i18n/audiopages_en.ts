<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>AudioMenuForm.ui</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audioquelle</source>
        <translation>Audio source</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Webradio auswählbar</source>
        <translation>Web radio selectable</translation>
    </message>
    <message>
        <source>BCD/Pulse/Webradio</source>
        <translation>BCD/Pulse/Web radio</translation>
    </message>
    <message>
        <source>BCD/Pulse</source>
        <translation>BCD/Pulse</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>BCD</source>
        <translation>BCD</translation>
    </message>
    <message>
        <source>Webradio</source>
        <translation>Web radio</translation>
    </message>
    <message>
        <source>Kanäle</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>lumeVoice</source>
        <translation>lumeVoice</translation>
    </message>
    <message>
        <source>Standby-Musik</source>
        <translation>Standby music</translation>
    </message>
    <message>
        <source>MP3 Music</source>
        <translation>MP3 Music</translation>
    </message>
    <message>
        <source>MP3 Relax</source>
        <translation>MP3 Relax</translation>
    </message>
    <message>
        <source>MP3 Playlist Verwaltung</source>
        <translation>MP3 playlist management</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Besonnung</source>
        <translation>Tanning</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Standby volume</translation>
    </message>
    <message>
        <source>Max. Lautstärke Standby</source>
        <translation>Max. standby volume</translation>
    </message>
    <message>
        <source>Max. Lautstärke</source>
        <translation>Max. volume</translation>
    </message>
    <message>
        <source>Video Standby</source>
        <translation>Video standby</translation>
    </message>
    <message>
        <source>Video Lüfternachlauf</source>
        <translation>Video fan run-on</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Mitten</source>
        <translation>Mids</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Highs</translation>
    </message>
    <message>
        <source>Lautstärkeanpassung</source>
        <translation>Volume adjustment</translation>
    </message>
    <message>
        <source>Test Studiomusik</source>
        <translation>Test studio music</translation>
    </message>
    <message>
        <source>Automatische Anpassung</source>
        <translation>Automatic adjustment</translation>
    </message>
</context>
<context>
    <name>AudioPlaylistForm.ui</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Musik</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Keine Dateien in Musik Playlist vorhanden. Voreinstellung wird verwendet.</source>
        <translation>No files in the music playlist. The default is used.</translation>
    </message>
    <message>
        <source>Relax</source>
        <translation>Relax</translation>
    </message>
    <message>
        <source>Keine Dateien in Relax Playlist vorhanden. Voreinstellung wird verwendet.</source>
        <translation>No files in the relax playlist. The default is used.</translation>
    </message>
    <message>
        <source>USB Dateiliste</source>
        <translation>USB file list</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
</context>
<context>
    <name>AussenAudio</name>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Musik</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Relax</source>
        <translation>Relax</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>AussenVoice</name>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>Music</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Musik</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Relax</source>
        <translation>Relax</translation>
    </message>
</context>
<context>
    <name>MusicForm.ui</name>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
</context>
<context>
    <name>SteloMusic</name>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Musik</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Relax</source>
        <translation>Relax</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
</context>
<context>
    <name>T73Music</name>
    <message>
        <source>Webradio</source>
        <translation>Webradio</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Musik</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Relax</source>
        <translation>Relax</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
</context>
<context>
    <name>WebradioComponentForm.ui</name>
    <message>
        <source>Vorauswahl</source>
        <translation>Preselection</translation>
    </message>
</context>
<context>
    <name>WebradioPreselectionForm.ui</name>
    <message>
        <source>Webradio Vorauswahl</source>
        <translation>Web radio preselection</translation>
    </message>
</context>
<context>
    <name>UsbFileBoxForm.ui</name>
    <message>
        <source>USB-Stick einstecken, um neue Dateien hinzuzufügen.</source>
        <translation>Insert a USB stick to add new files.</translation>
    </message>
    <message>
        <source>Datei hinzufügen</source>
        <translation>Add file</translation>
    </message>
</context>
</TS>
