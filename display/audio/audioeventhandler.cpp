/*
 * Mirrors the audio statevals for the pages and writes the pages' changes back. The constructor
 * fills a table of plain value rows, name-list rows and two computed readers, then reads
 * everything once. Later refresh calls hand the changed stateval id to refreshTable. The computed
 * readers stage their own results: the station records of SV_WEBRADIO_INFO and the station JSON
 * text. Each setter, playlist command and trigger sends one stateval with a failure message marked
 * for translation. standbySources maps a page's list index to a source id and back.
 */
#include "audioeventhandler.h"

#include <cstdio>

#include "audiolists.h"
#include "boundedbuffer.h"
#include "namelistrow.h"
#include "webradio_record.h"

AudioEventHandler &AudioEventHandler::instance()
{
    // Built on first use and never deleted, so the returned reference stays valid until the
    // process ends.
    static auto *handler = new AudioEventHandler;
    return *handler;
}

AudioEventHandler::AudioEventHandler() : AbstractEventHandler(QStringLiteral("audioHandler"))
{
    using H = AudioEventHandler;
    // The webradio list and the station JSON are computed rows that call the reader methods below.
    // The JSON row passes no message because readWebradioStationJson prints its own message for
    // each way it fails. Each nameListRow takes two failure messages. The USB file list asks for
    // Emit::Always, where both playlists ask for Emit::OnChange.
    setTable({
        computed<H>({SV_WEBRADIO_INFO}, {SV_WEBRADIO_INFO}, &H::readWebradioList, "Failed to get webradio info"),
        value(SV_AUDIO_PLAYING, &H::m_playing, &H::playingChanged, "Failed to get audio state"),
        value(SV_AUDIO_VOLUME, &H::m_volume, &H::volumeChanged, "Failed to get audio volume"),
        value(SV_VOICE_CONTROL_ENABLED, &H::m_voiceControlEnabled, &H::voiceControlEnabledChanged,
              "Failed to get voice control state"),
        value(SV_AUDIO_TRACK_NAME, &H::m_trackName, &H::trackNameChanged, "Failed to get audio track"),
        value(SV_AUDIO_SOURCE, &H::m_source, &H::sourceChanged, "Failed to get audio source"),
        value(SV_BLUETOOTH_SELECTABLE, &H::m_bluetoothSelectable, &H::bluetoothSelectableChanged,
              "Failed to get bluetooth selectable"),
        value(SV_MP3_SELECTABLE, &H::m_mp3Selectable, &H::mp3SelectableChanged, "Failed to get mp3 selectable"),
        value(SV_STUDIO_SELECTABLE, &H::m_studioSelectable, &H::studioSelectableChanged,
              "Failed to get studio selectable"),
        value(SV_VOICE_SELECTABLE, &H::m_voiceSelectable, &H::voiceSelectableChanged,
              "Failed to get voice selectable"),
        value(SV_STUDIO_CHANNEL_COUNT, &H::m_channelCount, &H::channelCountChanged, "Failed to get channel count"),
        value(SV_TANNING_VOLUME, &H::m_tanningVol, &H::tanningVolChanged, "Failed to get tanning volume"),
        value(SV_STANDBY_VOLUME, &H::m_standbyVol, &H::standbyVolChanged, "Failed to get standby volume"),
        value(SV_STANDBY_VOLUME_MAX, &H::m_standbyVolMax, &H::standbyVolMaxChanged,
              "Failed to get standby max volume"),
        value(SV_MAX_VOLUME, &H::m_maxVol, &H::maxVolChanged, "Failed to get max volume"),
        value(SV_VIDEO_STANDBY_VOLUME, &H::m_videoStandbyVol, &H::videoStandbyVolChanged,
              "Failed to get video standby volume"),
        value(SV_VIDEO_FAN_VOLUME, &H::m_videoFanVol, &H::videoFanVolChanged, "Failed to get video fan volume"),
        value(SV_VOICE_VOLUME_ADJ, &H::m_voiceVolAdj, &H::voiceVolAdjChanged, "Failed to get voice volume"),
        value(SV_STUDIO_VOLUME_ADJ, &H::m_studioVolAdj, &H::studioVolAdjChanged, "Failed to get studio volume"),
        value(SV_WEBRADIO_VOLUME_ADJ, &H::m_webradioVolAdj, &H::webradioVolAdjChanged,
              "Failed to get webradio volume"),
        value(SV_MP3_VOLUME_ADJ, &H::m_mp3VolAdj, &H::mp3VolAdjChanged, "Failed to get mp3 volume"),
        value(SV_BLUETOOTH_VOLUME_ADJ, &H::m_bluetoothVolAdj, &H::bluetoothVolAdjChanged,
              "Failed to get bluetooth volume"),
        value(SV_STANDBY_MUSIC, &H::m_standbyMusic, &H::standbyMusicChanged, "Failed to get standby music enabled"),
        value(SV_AUTO_ADJ_VOLUME, &H::m_autoAdjVol, &H::autoAdjVolChanged,
              "Failed to get volume auto adjustment state"),
        value(SV_BCD_PULSE_SELECT, &H::m_bcdPulseSelect, &H::bcdPulseSelectChanged, "Failed to get bcd pulse id"),
        value(SV_VOICE_LANGUAGE, &H::m_voiceLang, &H::voiceLangChanged, "Failed to get voice language id"),
        value(SV_STANDBY_SOURCE, &H::m_standbySource, &H::standbySourceChanged, "Failed to get standby source id"),
        value(SV_PILL_AUDIO_AVAILABLE, &H::m_available, &H::availableChanged, "Failed to get audio available"),
        value(SV_EQUALIZER_BASS, &H::m_equalizerBass, &H::bassChanged, "Failed to get equalizer bass"),
        value(SV_EQUALIZER_MIDS, &H::m_equalizerMids, &H::midsChanged, "Failed to get equalizer mids"),
        value(SV_EQUALIZER_HIGHS, &H::m_equalizerHighs, &H::highsChanged, "Failed to get equalizer highs"),
        computed<H>({SV_WEBRADIO_STATION_JSON}, {SV_WEBRADIO_STATION_JSON}, &H::readWebradioStationJson),
        value(SV_WEBRADIO_SELECTABLE, &H::m_webradioSelectable, &H::webradioSelectableChanged,
              "Failed to get webradio selectable"),
        nameListRow(SV_PLAYLIST_MUSIC, &H::m_playlistMusic, &H::playlistMusicChanged, Emit::OnChange,
                    "Failed to get music playlist string buffer", "Failed to get playlist music string buffer"),
        nameListRow(SV_PLAYLIST_RELAX, &H::m_playlistRelax, &H::playlistRelaxChanged, Emit::OnChange,
                    "Failed to get relax playlist string buffer", "Failed to get playlist relax string buffer"),
        nameListRow(SV_AUDIO_USB_FILE_LIST, &H::m_usbFileList, &H::usbFileListChanged, Emit::Always,
                    "Failed to get usb device file list buffer", "Failed to get audio usb device file list buffer"),
    });
    // Id 0 reads every row, as refreshAll(0) does in the manager test, so the handler is created
    // with its values already read.
    refresh(0);
}

void AudioEventHandler::refresh(uint32_t stateval_id)
{
    // All refresh work is done by the table; this handler adds nothing of its own.
    refreshTable(stateval_id);
}

// One read into room for eight records; only whole records count.
bool AudioEventHandler::readWebradioList(Pass &pass)
{
    QByteArray received;
    // There is room for 8 × 1224 = 9792 bytes. A failed read returns false before stage is called,
    // so the stored list is left as it was.
    if (!readBufferUpTo(SV_WEBRADIO_INFO, static_cast<int>(WEBRADIO_BUFFER_SIZE), &received))
        return false;
    // webradioStations is given exactly the bytes that arrived. As webradio_record_count shows,
    // 2500 of them hold two whole records.
    stage(pass, &AudioEventHandler::m_webradioList, &AudioEventHandler::webradioListChanged,
          webradioStations(received));
    return true;
}

// An empty directory changes nothing; a new text replaces the stored one.
bool AudioEventHandler::readWebradioStationJson(Pass &pass)
{
    QByteArray received;
    // Reads at most AUDIO_LIST_MAX_BYTES. The switch handles each of the four outcomes, so no
    // result falls through.
    switch (readBoundedBuffer(SV_WEBRADIO_STATION_JSON, AUDIO_LIST_MAX_BYTES, &received)) {
    case BufferRead::LengthFailed:
        fputs("Failed to get webradio station list json length\n", stderr);
        // Returning false with nothing staged keeps the stored text.
        return false;
    case BufferRead::BufferFailed:
        fputs("Failed to get webradio station list json\n", stderr);
        return false;
    case BufferRead::Empty:
        // Returning true without staging keeps the previous text and still reports the read as
        // good.
        return true;
    case BufferRead::Read:
        break;
    }
    // Passing the explicit size converts every received byte, so the text does not stop at an
    // embedded NUL.
    stage(pass, &AudioEventHandler::m_webradioStationJson, &AudioEventHandler::webradioStationJsonChanged,
          QString::fromUtf8(received.constData(), received.size()), Emit::OnChange);
    return true;
}

const QVector<uint> &AudioEventHandler::standbySources()
{
    // A position in this list is the index the pages work with; the value at that position is the
    // source id written to SV_STANDBY_SOURCE.
    static const QVector<uint> sources = {1, 18, 34};
    return sources;
}

void AudioEventHandler::convertStandbySource(int standbySource)
{
    // Index 1 writes source 18. A negative or too large index writes nothing.
    if (standbySource >= 0 && standbySource < standbySources().size())
        setStandbySource(standbySources().at(standbySource));
}

int AudioEventHandler::getSourceIndex() const
{
    // The inverse mapping: source 34 gives 2, and a stored source that is not in the list gives
    // -1.
    return standbySources().indexOf(m_standbySource);
}

void AudioEventHandler::requestNextTrack()
{
    // A trigger sends no value. QT_TRANSLATE_NOOP only marks the message for translation and
    // leaves it as the plain literal at run time.
    trigger(SV_AUDIO_NEXT_TRACK, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to play next track"));
}

void AudioEventHandler::requestPrevTrack()
{
    trigger(SV_AUDIO_PREV_TRACK, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to play previous track"));
}

void AudioEventHandler::testStudioMusic()
{
    trigger(SV_STUDIO_MUSIC_TEST, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to execute studio music test"));
}

void AudioEventHandler::refreshWebradioStationJson()
{
    trigger(SV_WEBRADIO_STATION_JSON_REFRESH,
            QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to refresh webradio station json"));
}

void AudioEventHandler::playlistMusicAdd(const QString &filename)
{
    // The file name is sent as the value of the add stateval. The delete and move commands below
    // follow the same pattern, each with its own stateval and message.
    write(SV_PLAYLIST_MUSIC_ADD, filename,
          QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to add file to music playlist"));
}

void AudioEventHandler::playlistRelaxAdd(const QString &filename)
{
    write(SV_PLAYLIST_RELAX_ADD, filename, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to add file relax playlist"));
}

void AudioEventHandler::playlistMusicDelete(const QString &filename)
{
    write(SV_PLAYLIST_MUSIC_DELETE, filename,
          QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to delete file from music playlist"));
}

void AudioEventHandler::playlistRelaxDelete(const QString &filename)
{
    write(SV_PLAYLIST_RELAX_DELETE, filename,
          QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to delete file from relax playlist"));
}

void AudioEventHandler::playlistMusicMoveDown(const QString &filename)
{
    write(SV_PLAYLIST_MUSIC_MOVE_DOWN, filename,
          QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to movedown file from music playlist"));
}

void AudioEventHandler::playlistRelaxMoveDown(const QString &filename)
{
    write(SV_PLAYLIST_RELAX_MOVE_DOWN, filename,
          QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to movedown file from relax playlist"));
}

void AudioEventHandler::playlistMusicMoveUp(const QString &filename)
{
    write(SV_PLAYLIST_MUSIC_MOVE_UP, filename,
          QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to moveup file from music playlist"));
}

void AudioEventHandler::playlistRelaxMoveUp(const QString &filename)
{
    write(SV_PLAYLIST_RELAX_MOVE_UP, filename,
          QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to moveup file from relax playlist"));
}

// Written as the audio helper writes: origin 2.
void AudioEventHandler::setWebradioList(QStringList webradioList)
{
    // webradioUpload turns the list into the stateval's value. ORIGIN_AUDIO is an argument that
    // none of the other writes here pass.
    write(SV_WEBRADIO_INFO, webradioUpload(webradioList),
          QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set webradio info"), ORIGIN_AUDIO);
}

void AudioEventHandler::setPlaying(bool playing)
{
    // Each setter below hands one value to write together with its stateval and message. In the
    // manager test a failing write reaches QML as an exception carrying that message.
    write(SV_AUDIO_PLAYING, playing, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set audio state"));
}

void AudioEventHandler::setVolume(uint volume)
{
    write(SV_AUDIO_VOLUME, volume, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set audio volume"));
}

void AudioEventHandler::setVoiceControlEnabled(bool enabled)
{
    write(SV_VOICE_CONTROL_ENABLED, enabled,
          QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set voice control state"));
}

void AudioEventHandler::setSource(uint source)
{
    write(SV_AUDIO_SOURCE, source, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set audio source"));
}

void AudioEventHandler::setBluetoothSelectable(bool selectable)
{
    write(SV_BLUETOOTH_SELECTABLE, selectable,
          QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set bluetooth selectable state"));
}

void AudioEventHandler::setMp3Selectable(bool selectable)
{
    write(SV_MP3_SELECTABLE, selectable, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set mp3 selectable state"));
}

void AudioEventHandler::setStudioSelectable(bool selectable)
{
    write(SV_STUDIO_SELECTABLE, selectable,
          QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set studio selectable state"));
}

void AudioEventHandler::setVoiceSelectable(bool selectable)
{
    write(SV_VOICE_SELECTABLE, selectable,
          QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set voice selectable state"));
}

void AudioEventHandler::setChannelCount(uint count)
{
    write(SV_STUDIO_CHANNEL_COUNT, count, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set channel count"));
}

void AudioEventHandler::setTanningVol(uint volume)
{
    write(SV_TANNING_VOLUME, volume, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set tanning volume"));
}

void AudioEventHandler::setStandbyVol(uint volume)
{
    write(SV_STANDBY_VOLUME, volume, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set standby volume"));
}

void AudioEventHandler::setStandbyVolMax(uint volume)
{
    write(SV_STANDBY_VOLUME_MAX, volume, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set standby max volume"));
}

void AudioEventHandler::setMaxVol(uint volume)
{
    write(SV_MAX_VOLUME, volume, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set max volume"));
}

void AudioEventHandler::setVideoStandbyVol(uint volume)
{
    write(SV_VIDEO_STANDBY_VOLUME, volume,
          QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set video standby volume"));
}

void AudioEventHandler::setVideoFanVol(uint volume)
{
    write(SV_VIDEO_FAN_VOLUME, volume, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set video fan volume"));
}

void AudioEventHandler::setVoiceVolAdj(float adjustment)
{
    // write is called with each parameter's own type: float for adjustments and equalizer levels,
    // uint for volumes, counts and ids, and bool for flags.
    write(SV_VOICE_VOLUME_ADJ, adjustment, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set voice volume"));
}

void AudioEventHandler::setStudioVolAdj(float adjustment)
{
    write(SV_STUDIO_VOLUME_ADJ, adjustment, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set studio volume"));
}

void AudioEventHandler::setWebradioVolAdj(float adjustment)
{
    write(SV_WEBRADIO_VOLUME_ADJ, adjustment,
          QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set webradio volume"));
}

void AudioEventHandler::setMp3VolAdj(float adjustment)
{
    write(SV_MP3_VOLUME_ADJ, adjustment, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set mp3 volume"));
}

void AudioEventHandler::setBluetoothVolAdj(float adjustment)
{
    write(SV_BLUETOOTH_VOLUME_ADJ, adjustment,
          QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set bluetooth volume"));
}

void AudioEventHandler::setStandbyMusic(bool enabled)
{
    write(SV_STANDBY_MUSIC, enabled, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set standby active state"));
}

void AudioEventHandler::setAutoAdjVol(bool enabled)
{
    write(SV_AUTO_ADJ_VOLUME, enabled,
          QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set volume auto adjustment state"));
}

void AudioEventHandler::setBcdPulseSelect(uint mode)
{
    write(SV_BCD_PULSE_SELECT, mode, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set bcd pulse select"));
}

void AudioEventHandler::setVoiceLang(uint language)
{
    write(SV_VOICE_LANGUAGE, language, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set voice language"));
}

void AudioEventHandler::setStandbySource(uint source)
{
    // Takes a source id, not a list index; convertStandbySource does that mapping before calling
    // here.
    write(SV_STANDBY_SOURCE, source, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set standby source"));
}

void AudioEventHandler::setEqualizerBass(float level)
{
    write(SV_EQUALIZER_BASS, level, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set equalizer bass"));
}

void AudioEventHandler::setEqualizerMids(float level)
{
    write(SV_EQUALIZER_MIDS, level, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set equalizer mids"));
}

void AudioEventHandler::setEqualizerHighs(float level)
{
    write(SV_EQUALIZER_HIGHS, level, QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set equalizer highs"));
}

void AudioEventHandler::setWebradioSelectable(bool selectable)
{
    write(SV_WEBRADIO_SELECTABLE, selectable,
          QT_TRANSLATE_NOOP("AudioEventHandler", "Failed to set webradio selectable"));
}
