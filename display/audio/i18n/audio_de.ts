<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AudioEventHandler</name>
    <message>
        <source>Failed to play next track</source>
        <translation>Fehler beim Abspielen des nächsten Titels</translation>
    </message>
    <message>
        <source>Failed to play previous track</source>
        <translation>Fehler beim Abspielen des vorherigen Titels</translation>
    </message>
    <message>
        <source>Failed to execute studio music test</source>
        <translation>Fehler beim Ausführen des Studio-Musiktests</translation>
    </message>
    <message>
        <source>Failed to refresh webradio station json</source>
        <translation>Fehler beim Aktualisieren des Webradio-Senderverzeichnisses</translation>
    </message>
    <message>
        <source>Failed to add file to music playlist</source>
        <translation>Fehler beim Hinzufügen der Datei zur Musik-Playlist</translation>
    </message>
    <message>
        <source>Failed to add file relax playlist</source>
        <translation>Fehler beim Hinzufügen der Datei zur Relax-Playlist</translation>
    </message>
    <message>
        <source>Failed to delete file from music playlist</source>
        <translation>Fehler beim Löschen der Datei aus der Musik-Playlist</translation>
    </message>
    <message>
        <source>Failed to delete file from relax playlist</source>
        <translation>Fehler beim Löschen der Datei aus der Relax-Playlist</translation>
    </message>
    <message>
        <source>Failed to movedown file from music playlist</source>
        <translation>Fehler beim Verschieben der Datei nach unten in der Musik-Playlist</translation>
    </message>
    <message>
        <source>Failed to movedown file from relax playlist</source>
        <translation>Fehler beim Verschieben der Datei nach unten in der Relax-Playlist</translation>
    </message>
    <message>
        <source>Failed to moveup file from music playlist</source>
        <translation>Fehler beim Verschieben der Datei nach oben in der Musik-Playlist</translation>
    </message>
    <message>
        <source>Failed to moveup file from relax playlist</source>
        <translation>Fehler beim Verschieben der Datei nach oben in der Relax-Playlist</translation>
    </message>
    <message>
        <source>Failed to set webradio info</source>
        <translation>Fehler beim Speichern der Webradio-Sender</translation>
    </message>
    <message>
        <source>Failed to set audio state</source>
        <translation>Fehler beim Setzen des Audiostatus</translation>
    </message>
    <message>
        <source>Failed to set audio volume</source>
        <translation>Fehler beim Setzen der Lautstärke</translation>
    </message>
    <message>
        <source>Failed to set voice control state</source>
        <translation>Fehler beim Setzen der Sprachsteuerung</translation>
    </message>
    <message>
        <source>Failed to set audio source</source>
        <translation>Fehler beim Setzen der Audioquelle</translation>
    </message>
    <message>
        <source>Failed to set bluetooth selectable state</source>
        <translation>Fehler beim Setzen der Auswählbarkeit von Bluetooth</translation>
    </message>
    <message>
        <source>Failed to set mp3 selectable state</source>
        <translation>Fehler beim Setzen der Auswählbarkeit von MP3</translation>
    </message>
    <message>
        <source>Failed to set studio selectable state</source>
        <translation>Fehler beim Setzen der Auswählbarkeit des Studios</translation>
    </message>
    <message>
        <source>Failed to set voice selectable state</source>
        <translation>Fehler beim Setzen der Auswählbarkeit der Sprachführung</translation>
    </message>
    <message>
        <source>Failed to set channel count</source>
        <translation>Fehler beim Setzen der Kanalanzahl</translation>
    </message>
    <message>
        <source>Failed to set tanning volume</source>
        <translation>Fehler beim Setzen der Lautstärke während der Bräunung</translation>
    </message>
    <message>
        <source>Failed to set standby volume</source>
        <translation>Fehler beim Setzen der Standby-Lautstärke</translation>
    </message>
    <message>
        <source>Failed to set standby max volume</source>
        <translation>Fehler beim Setzen der maximalen Standby-Lautstärke</translation>
    </message>
    <message>
        <source>Failed to set max volume</source>
        <translation>Fehler beim Setzen der maximalen Lautstärke</translation>
    </message>
    <message>
        <source>Failed to set video standby volume</source>
        <translation>Fehler beim Setzen der Video-Standby-Lautstärke</translation>
    </message>
    <message>
        <source>Failed to set video fan volume</source>
        <translation>Fehler beim Setzen der Video-Lautstärke bei Lüfterbetrieb</translation>
    </message>
    <message>
        <source>Failed to set voice volume</source>
        <translation>Fehler beim Setzen der Lautstärke der Sprachführung</translation>
    </message>
    <message>
        <source>Failed to set studio volume</source>
        <translation>Fehler beim Setzen der Studio-Lautstärke</translation>
    </message>
    <message>
        <source>Failed to set webradio volume</source>
        <translation>Fehler beim Setzen der Webradio-Lautstärke</translation>
    </message>
    <message>
        <source>Failed to set mp3 volume</source>
        <translation>Fehler beim Setzen der MP3-Lautstärke</translation>
    </message>
    <message>
        <source>Failed to set bluetooth volume</source>
        <translation>Fehler beim Setzen der Bluetooth-Lautstärke</translation>
    </message>
    <message>
        <source>Failed to set standby active state</source>
        <translation>Fehler beim Setzen der Standby-Musik</translation>
    </message>
    <message>
        <source>Failed to set volume auto adjustment state</source>
        <translation>Fehler beim Setzen der automatischen Lautstärkeanpassung</translation>
    </message>
    <message>
        <source>Failed to set bcd pulse select</source>
        <translation>Fehler beim Setzen der BCD-/Puls-Auswahl</translation>
    </message>
    <message>
        <source>Failed to set voice language</source>
        <translation>Fehler beim Setzen der Sprache der Sprachführung</translation>
    </message>
    <message>
        <source>Failed to set standby source</source>
        <translation>Fehler beim Setzen der Standby-Quelle</translation>
    </message>
    <message>
        <source>Failed to set equalizer bass</source>
        <translation>Fehler beim Setzen der Bässe des Equalizers</translation>
    </message>
    <message>
        <source>Failed to set equalizer mids</source>
        <translation>Fehler beim Setzen der Mitten des Equalizers</translation>
    </message>
    <message>
        <source>Failed to set equalizer highs</source>
        <translation>Fehler beim Setzen der Höhen des Equalizers</translation>
    </message>
    <message>
        <source>Failed to set webradio selectable</source>
        <translation>Fehler beim Setzen der Auswählbarkeit von Webradio</translation>
    </message>
</context>
<context>
    <name>BluetoothEventHandler</name>
    <message>
        <source>Failed to set bluetooth tx power</source>
        <translation>Fehler beim Setzen der Bluetooth-Sendeleistung</translation>
    </message>
    <message>
        <source>Failed to set bluetooth advertisement name</source>
        <translation>Fehler beim Setzen des Bluetooth-Gerätenamens</translation>
    </message>
    <message>
        <source>Failed to disconnect bluetooth peer</source>
        <translation>Fehler beim Trennen des Bluetooth-Geräts</translation>
    </message>
</context>
</TS>
