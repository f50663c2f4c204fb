// Handler stand-ins for the music panels' tests. A write from QML and a call
// of an invokable is journaled and changes nothing, as with the real
// handlers, whose values come back only through centrald; the test sets the
// shown values with put(), which stores through the same properties.
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

class JournalingStandIn : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Returns a copy, so a list a test has taken does not grow with later calls.
    Q_INVOKABLE QStringList journal() const { return m_journal; }
    Q_INVOKABLE void clearJournal() { m_journal.clear(); }

    // These three journal only the bare name, with no parentheses, unlike journalCall entries such
    // as "testStudioMusic()"; a test must compare against that exact form.
    Q_INVOKABLE void requestNextTrack() { m_journal << QStringLiteral("requestNextTrack"); }
    Q_INVOKABLE void requestPrevTrack() { m_journal << QStringLiteral("requestPrevTrack"); }
    Q_INVOKABLE void disconnect() { m_journal << QStringLiteral("disconnect"); }

protected:
    // The entry form is name=value. A string list is joined with '|', so writing ["a", "b"] to
    // webradioList journals "webradioList=a|b". Other types go through QVariant::toString, so
    // setPlaying(true) journals "playing=true".
    void journalWrite(const char *name, const QVariant &value)
    {
        const QString shown = value.type() == QVariant::StringList ? value.toStringList().join(QLatin1Char('|'))
                                                                   : value.toString();
        m_journal << QString::fromLatin1(name) + QLatin1Char('=') + shown;
    }

    // The entry form is name(argument): convertStandbySource(2) journals
    // "convertStandbySource(2)", and an empty argument gives "testStudioMusic()".
    void journalCall(const char *name, const QString &argument)
    {
        m_journal << QString::fromLatin1(name) + QLatin1Char('(') + argument + QLatin1Char(')');
    }

private:
    // Entries are kept in call order and nothing trims them, so the list grows until
    // clearJournal().
    QStringList m_journal;
};

// A member the panels only read, and one they write.
#define STANDIN_SHOWN(type, name, first) \
    Q_PROPERTY(type name MEMBER m_##name NOTIFY shownChanged) \
    type m_##name = first;
// A QML write goes through this setter, which only journals and leaves the member unchanged. While
// put() holds m_putting, the same setter stores the value instead. The macro leaves access at
// private for whatever follows it. Shown members use MEMBER, so a QML write to them stores
// directly with no journal entry.
#define STANDIN_WRITTEN(type, name, setter, first) \
    Q_PROPERTY(type name READ name WRITE setter NOTIFY shownChanged) \
public: \
    type name() const { return m_##name; } \
    void setter(type value) \
    { \
        if (m_putting) \
            m_##name = value; \
        else \
            journalWrite(#name, value); \
    } \
private: \
    type m_##name = first;
// A read-only uint for QML, so audioHandler.SOURCE_MP3 reads 2. It has no notify signal, and put()
// on it fails because a CONSTANT property over a const member cannot be written.
#define STANDIN_CONSTANT(name, value) \
    Q_PROPERTY(uint name MEMBER m_##name CONSTANT) \
    const uint m_##name = value;

// Registered as audioHandler. Every member comes from the macros above, and each member's notify
// is shownChanged, so a single put() makes every binding re-read.
class AudioHandlerStandIn : public JournalingStandIn
{
    Q_OBJECT
    STANDIN_CONSTANT(SOURCE_STUDIO, 1)
    STANDIN_CONSTANT(SOURCE_MP3, 2)
    STANDIN_CONSTANT(SOURCE_BLUETOOTH, 4)
    STANDIN_CONSTANT(SOURCE_MUSIC, 16)
    STANDIN_CONSTANT(SOURCE_RELAX, 32)
    STANDIN_CONSTANT(STUDIOMODE_PULSE, 0)
    STANDIN_CONSTANT(STUDIOMODE_BCD, 1)
    STANDIN_CONSTANT(STUDIOMODE_WEBRADIO, 2)
    STANDIN_CONSTANT(AVAILABLE_STUDIO, 2)
    Q_PROPERTY(QStringList voiceLanguages MEMBER m_voiceLanguages CONSTANT)
    const QStringList m_voiceLanguages{QStringLiteral("English"), QStringLiteral("Deutsch")};
    // Members start at each macro's last argument, where {} means zero, false or empty. So maxVol
    // and standbyVolMax start at 10, available at 3, standbySource at 1, and the bluetooth, mp3,
    // studio and voice selectable flags at true.
    STANDIN_WRITTEN(uint, source, setSource, {})
    STANDIN_WRITTEN(bool, playing, setPlaying, {})
    STANDIN_WRITTEN(int, volume, setVolume, {})
    STANDIN_WRITTEN(bool, voiceControlEnabled, setVoiceControlEnabled, {})
    STANDIN_SHOWN(QString, trackName, QString())
    STANDIN_SHOWN(uint, available, 3)
    STANDIN_SHOWN(QString, webradioStationJson, QString())
    STANDIN_SHOWN(uint, standbySource, 1)
    STANDIN_WRITTEN(bool, bluetoothSelectable, setBluetoothSelectable, true)
    STANDIN_WRITTEN(bool, mp3Selectable, setMp3Selectable, true)
    STANDIN_WRITTEN(bool, studioSelectable, setStudioSelectable, true)
    STANDIN_WRITTEN(bool, voiceSelectable, setVoiceSelectable, true)
    STANDIN_WRITTEN(bool, webradioSelectable, setWebradioSelectable, {})
    STANDIN_WRITTEN(bool, standbyMusic, setStandbyMusic, {})
    STANDIN_WRITTEN(bool, autoAdjVol, setAutoAdjVol, {})
    STANDIN_WRITTEN(uint, maxVol, setMaxVol, 10)
    STANDIN_WRITTEN(uint, standbyVolMax, setStandbyVolMax, 10)
    STANDIN_WRITTEN(uint, tanningVol, setTanningVol, {})
    STANDIN_WRITTEN(uint, standbyVol, setStandbyVol, {})
    STANDIN_WRITTEN(uint, videoStandbyVol, setVideoStandbyVol, {})
    STANDIN_WRITTEN(uint, videoFanVol, setVideoFanVol, {})
    STANDIN_WRITTEN(uint, bcdPulseSelect, setBcdPulseSelect, {})
    STANDIN_WRITTEN(uint, channelCount, setChannelCount, {})
    STANDIN_WRITTEN(uint, voiceLang, setVoiceLang, {})
    STANDIN_WRITTEN(float, equalizerBass, setEqualizerBass, {})
    STANDIN_WRITTEN(float, equalizerMids, setEqualizerMids, {})
    STANDIN_WRITTEN(float, equalizerHighs, setEqualizerHighs, {})
    STANDIN_WRITTEN(float, voiceVolAdj, setVoiceVolAdj, {})
    STANDIN_WRITTEN(float, studioVolAdj, setStudioVolAdj, {})
    STANDIN_WRITTEN(float, webradioVolAdj, setWebradioVolAdj, {})
    STANDIN_WRITTEN(float, mp3VolAdj, setMp3VolAdj, {})
    STANDIN_WRITTEN(float, bluetoothVolAdj, setBluetoothVolAdj, {})
    STANDIN_WRITTEN(QStringList, webradioList, setWebradioList, {})
    STANDIN_SHOWN(QStringList, playlistMusic, {})
    STANDIN_SHOWN(QStringList, playlistRelax, {})
    STANDIN_SHOWN(QStringList, usbFileList, {})

public:
    using JournalingStandIn::JournalingStandIn;

    // Each playlist call only journals, so playlistMusicAdd("a.mp3") adds
    // "playlistMusicAdd(a.mp3)". playlistMusic stays as it was until the test puts a new list.
    Q_INVOKABLE void playlistMusicAdd(const QString &name) { journalCall("playlistMusicAdd", name); }
    Q_INVOKABLE void playlistRelaxAdd(const QString &name) { journalCall("playlistRelaxAdd", name); }
    Q_INVOKABLE void playlistMusicDelete(const QString &name) { journalCall("playlistMusicDelete", name); }
    Q_INVOKABLE void playlistRelaxDelete(const QString &name) { journalCall("playlistRelaxDelete", name); }
    Q_INVOKABLE void playlistMusicMoveUp(const QString &name) { journalCall("playlistMusicMoveUp", name); }
    Q_INVOKABLE void playlistRelaxMoveUp(const QString &name) { journalCall("playlistRelaxMoveUp", name); }
    Q_INVOKABLE void playlistMusicMoveDown(const QString &name) { journalCall("playlistMusicMoveDown", name); }
    Q_INVOKABLE void playlistRelaxMoveDown(const QString &name) { journalCall("playlistRelaxMoveDown", name); }

    Q_INVOKABLE void convertStandbySource(int index) { journalCall("convertStandbySource", QString::number(index)); }
    Q_INVOKABLE void testStudioMusic() { journalCall("testStudioMusic", QString()); }
    // Reads standbySource, which only put() changes: 1 gives 0, 18 gives 1, 34 gives 2 and any
    // other value gives -1. The default of 1 therefore yields 0.
    Q_INVOKABLE int getSourceIndex() const
    {
        return m_standbySource == 1 ? 0 : m_standbySource == 18 ? 1 : m_standbySource == 34 ? 2 : -1;
    }

    // Sets a member as centrald's answer would; the station list and the
    // studio mode are announced on their own signals too, as the handler does.
    Q_INVOKABLE void put(const QString &name, const QVariant &value)
    {
        // m_putting is true only across this one setProperty call, so QML writes made before or
        // after still journal.
        m_putting = true;
        // setProperty returns false for a name with no declared property and for a constant one.
        // Either case aborts the test through qFatal.
        const bool known = setProperty(name.toLatin1().constData(), value);
        m_putting = false;
        if (!known)
            qFatal("no member %s", qPrintable(name));
        // Emitted even when the value is unchanged, so bindings always re-read after a put.
        emit shownChanged();
        if (name == QLatin1String("webradioList"))
            emit webradioListChanged();
        else if (name == QLatin1String("bcdPulseSelect"))
            emit bcdPulseSelectChanged();
    }

signals:
    void shownChanged();
    void webradioListChanged();
    void bcdPulseSelectChanged();

private:
    bool m_putting = false;
};
