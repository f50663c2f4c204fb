// The cabin's audio as the display shows and changes it: source and playing
// state, title, volumes and presets, gains, equalizer, studio mode, web-radio
// stations and directory, voice guidance, standby music, availability and the
// music, relax and USB file lists with their edit commands.
#pragma once

#include <QStringList>

#include "abstracteventhandler.h"

// Exposes the cabin's audio state to QML as properties and invokable methods. The test checks the
// meta-object order: the nine constants and voiceLanguages first, then the cabin properties in the
// order declared below, the signals in the order of the CABIN_NOTIFY lines and the invokables in
// declaration order. Moving a line here changes what that test expects. Properties declared with
// CABIN_PROPERTY rather than CABIN_PROPERTY_RW are read-only in the meta-object.
class AudioEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    Q_PROPERTY(uint SOURCE_STUDIO MEMBER SOURCE_STUDIO CONSTANT)
    Q_PROPERTY(uint SOURCE_MP3 MEMBER SOURCE_MP3 CONSTANT)
    Q_PROPERTY(uint SOURCE_BLUETOOTH MEMBER SOURCE_BLUETOOTH CONSTANT)
    Q_PROPERTY(uint SOURCE_MUSIC MEMBER SOURCE_MUSIC CONSTANT)
    Q_PROPERTY(uint SOURCE_RELAX MEMBER SOURCE_RELAX CONSTANT)
    Q_PROPERTY(uint STUDIOMODE_PULSE MEMBER STUDIOMODE_PULSE CONSTANT)
    Q_PROPERTY(uint STUDIOMODE_BCD MEMBER STUDIOMODE_BCD CONSTANT)
    Q_PROPERTY(uint STUDIOMODE_WEBRADIO MEMBER STUDIOMODE_WEBRADIO CONSTANT)
    Q_PROPERTY(uint AVAILABLE_STUDIO MEMBER AVAILABLE_STUDIO CONSTANT)
    Q_PROPERTY(QStringList voiceLanguages MEMBER m_voiceLanguages CONSTANT)

    CABIN_PROPERTY_RW(bool, playing, setPlaying, playingChanged)
    CABIN_PROPERTY_RW(uint, volume, setVolume, volumeChanged)
    CABIN_PROPERTY_RW(bool, voiceControlEnabled, setVoiceControlEnabled, voiceControlEnabledChanged)
    CABIN_PROPERTY_RW(uint, source, setSource, sourceChanged)
    CABIN_PROPERTY(QString, trackName, trackNameChanged)
    CABIN_PROPERTY_RW(bool, bluetoothSelectable, setBluetoothSelectable, bluetoothSelectableChanged)
    CABIN_PROPERTY_RW(bool, mp3Selectable, setMp3Selectable, mp3SelectableChanged)
    CABIN_PROPERTY_RW(bool, studioSelectable, setStudioSelectable, studioSelectableChanged)
    CABIN_PROPERTY_RW(bool, voiceSelectable, setVoiceSelectable, voiceSelectableChanged)
    CABIN_PROPERTY_RW(uint, channelCount, setChannelCount, channelCountChanged)
    CABIN_PROPERTY_RW(uint, tanningVol, setTanningVol, tanningVolChanged)
    CABIN_PROPERTY_RW(uint, standbyVol, setStandbyVol, standbyVolChanged)
    CABIN_PROPERTY_RW(uint, standbyVolMax, setStandbyVolMax, standbyVolMaxChanged)
    CABIN_PROPERTY_RW(uint, maxVol, setMaxVol, maxVolChanged)
    CABIN_PROPERTY_RW(uint, videoStandbyVol, setVideoStandbyVol, videoStandbyVolChanged)
    CABIN_PROPERTY_RW(uint, videoFanVol, setVideoFanVol, videoFanVolChanged)
    CABIN_PROPERTY_RW(float, voiceVolAdj, setVoiceVolAdj, voiceVolAdjChanged)
    CABIN_PROPERTY_RW(float, studioVolAdj, setStudioVolAdj, studioVolAdjChanged)
    CABIN_PROPERTY_RW(float, webradioVolAdj, setWebradioVolAdj, webradioVolAdjChanged)
    CABIN_PROPERTY_RW(float, mp3VolAdj, setMp3VolAdj, mp3VolAdjChanged)
    CABIN_PROPERTY_RW(float, bluetoothVolAdj, setBluetoothVolAdj, bluetoothVolAdjChanged)
    CABIN_PROPERTY_RW(bool, standbyMusic, setStandbyMusic, standbyMusicChanged)
    CABIN_PROPERTY_RW(bool, autoAdjVol, setAutoAdjVol, autoAdjVolChanged)
    CABIN_PROPERTY_RW(uint, bcdPulseSelect, setBcdPulseSelect, bcdPulseSelectChanged)
    CABIN_PROPERTY_RW(uint, voiceLang, setVoiceLang, voiceLangChanged)
    CABIN_PROPERTY_RW(uint, standbySource, setStandbySource, standbySourceChanged)
    CABIN_PROPERTY_RW(float, equalizerBass, setEqualizerBass, bassChanged)
    CABIN_PROPERTY_RW(float, equalizerMids, setEqualizerMids, midsChanged)
    CABIN_PROPERTY_RW(float, equalizerHighs, setEqualizerHighs, highsChanged)
    CABIN_PROPERTY(uint, available, availableChanged)
    CABIN_PROPERTY_RW(QStringList, webradioList, setWebradioList, webradioListChanged)
    CABIN_PROPERTY(QString, webradioStationJson, webradioStationJsonChanged)
    CABIN_PROPERTY_RW(bool, webradioSelectable, setWebradioSelectable, webradioSelectableChanged)
    CABIN_PROPERTY(QStringList, playlistMusic, playlistMusicChanged)
    CABIN_PROPERTY(QStringList, playlistRelax, playlistRelaxChanged)
    CABIN_PROPERTY(QStringList, usbFileList, usbFileListChanged)

    CABIN_NOTIFY(bool, playingChanged, playing)
    CABIN_NOTIFY(QString, trackNameChanged, trackName)
    CABIN_NOTIFY(uint, volumeChanged, volume)
    CABIN_NOTIFY(bool, voiceControlEnabledChanged, voiceControlEnabled)
    CABIN_NOTIFY(uint, sourceChanged, source)
    CABIN_NOTIFY(bool, bluetoothSelectableChanged, bluetoothSelectable)
    CABIN_NOTIFY(bool, mp3SelectableChanged, mp3Selectable)
    CABIN_NOTIFY(bool, studioSelectableChanged, studioSelectable)
    CABIN_NOTIFY(bool, voiceSelectableChanged, voiceSelectable)
    CABIN_NOTIFY(uint, channelCountChanged, channelCount)
    CABIN_NOTIFY(uint, tanningVolChanged, tanningVol)
    CABIN_NOTIFY(uint, standbyVolChanged, standbyVol)
    CABIN_NOTIFY(uint, standbyVolMaxChanged, standbyVolMax)
    CABIN_NOTIFY(uint, maxVolChanged, maxVol)
    CABIN_NOTIFY(uint, videoStandbyVolChanged, videoStandbyVol)
    CABIN_NOTIFY(uint, videoFanVolChanged, videoFanVol)
    CABIN_NOTIFY(float, voiceVolAdjChanged, voiceVolAdj)
    CABIN_NOTIFY(float, studioVolAdjChanged, studioVolAdj)
    CABIN_NOTIFY(float, webradioVolAdjChanged, webradioVolAdj)
    CABIN_NOTIFY(float, mp3VolAdjChanged, mp3VolAdj)
    CABIN_NOTIFY(float, bluetoothVolAdjChanged, bluetoothVolAdj)
    CABIN_NOTIFY(bool, standbyMusicChanged, standbyMusic)
    CABIN_NOTIFY(bool, autoAdjVolChanged, autoAdjVol)
    CABIN_NOTIFY(uint, bcdPulseSelectChanged, bcdPulseSelect)
    CABIN_NOTIFY(uint, voiceLangChanged, voiceLang)
    CABIN_NOTIFY(uint, standbySourceChanged, standbySource)
    CABIN_NOTIFY(float, bassChanged, equalizerBass)
    CABIN_NOTIFY(float, midsChanged, equalizerMids)
    CABIN_NOTIFY(float, highsChanged, equalizerHighs)
    CABIN_NOTIFY(QStringList, webradioListChanged, webradioList)
    CABIN_NOTIFY(QString, webradioStationJsonChanged, webradioStationJson)
    CABIN_NOTIFY(bool, webradioSelectableChanged, webradioSelectable)
    CABIN_NOTIFY(QStringList, playlistMusicChanged, playlistMusic)
    CABIN_NOTIFY(QStringList, playlistRelaxChanged, playlistRelax)
    CABIN_NOTIFY(QStringList, usbFileListChanged, usbFileList)
    CABIN_NOTIFY(uint, availableChanged, available)

public:
    static AudioEventHandler &instance();
    AudioEventHandler();

    // Per the tests, 0 reads every row and signals every scalar whether it changed or not, while
    // the station directory and the two playlists signal only on change. Id 1 sends no request at
    // all. Any other id reads that one state value; for example, SV_STANDBY_SOURCE updates
    // standbySource before getSourceIndex is asked.
    Q_INVOKABLE void refresh(uint32_t stateval_id) override;
    Q_INVOKABLE void requestNextTrack();
    Q_INVOKABLE void requestPrevTrack();
    // Standby source by the page's index: 0 studio, 1 music, 2 relax.
    Q_INVOKABLE void convertStandbySource(int standbySource);
    // The reverse of convertStandbySource: the page index of the current standbySource, or -1 when
    // the value is none of the three, e.g. 2 (SOURCE_MP3 alone) or 0.
    Q_INVOKABLE int getSourceIndex() const;
    Q_INVOKABLE void testStudioMusic();
    Q_INVOKABLE void refreshWebradioStationJson();
    Q_INVOKABLE void playlistMusicAdd(const QString &filename);
    Q_INVOKABLE void playlistRelaxAdd(const QString &filename);
    Q_INVOKABLE void playlistMusicDelete(const QString &filename);
    Q_INVOKABLE void playlistRelaxDelete(const QString &filename);
    Q_INVOKABLE void playlistMusicMoveDown(const QString &filename);
    Q_INVOKABLE void playlistRelaxMoveDown(const QString &filename);
    Q_INVOKABLE void playlistMusicMoveUp(const QString &filename);
    Q_INVOKABLE void playlistRelaxMoveUp(const QString &filename);

    // The standby source values in the order of the page's indexes.
    static const QVector<uint> &standbySources();

private:
    // Per the tests, a successful station list read signals webradioListChanged every time, even
    // when the list is unchanged.
    bool readWebradioList(Pass &pass);
    // Per the tests, the directory text signals only when it changed, an empty buffer leaves the
    // previous text in place, and a failed length read prints its line without a signal.
    bool readWebradioStationJson(Pass &pass);

    // The source values are single bits (1, 2, 4, 16, 32), so one source word can combine them, as
    // the standby values 18 and 34 do.
    const uint SOURCE_STUDIO = 1;
    const uint SOURCE_MP3 = 2;
    const uint SOURCE_BLUETOOTH = 4;
    const uint SOURCE_MUSIC = 16;
    const uint SOURCE_RELAX = 32;
    // The studio modes are plain numbers 0 to 2, not bits, so they can't be combined the way the
    // source bits are.
    const uint STUDIOMODE_PULSE = 0;
    const uint STUDIOMODE_BCD = 1;
    const uint STUDIOMODE_WEBRADIO = 2;
    // Exported unchanged to QML through its CONSTANT property; the test checks that it reads back
    // as 2.
    const uint AVAILABLE_STUDIO = 2;
    // Exposed as the constant voiceLanguages list; the test checks this exact order and spelling,
    // so reordering or renaming an entry fails it.
    const QStringList m_voiceLanguages = {
        QStringLiteral("English"), QStringLiteral("Deutsch"),  QStringLiteral("Français"),
        QStringLiteral("Polski"),  QStringLiteral("Dansk (Varenta)"), QStringLiteral("Svenska"),
        QStringLiteral("Čeština"), QStringLiteral("Italiano"), QStringLiteral("Español"),
        QStringLiteral("Dansk")};
};
