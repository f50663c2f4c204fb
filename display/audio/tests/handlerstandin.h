// Handler stand-ins for the music panels' tests. A write from QML and a call
// of an invokable is journaled and changes nothing, as with the real
// handlers, whose values come back only through centrald; the test sets the
// shown values with put().
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

class JournalingStandIn : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE QStringList journal() const { return m_journal; }
    Q_INVOKABLE void clearJournal() { m_journal.clear(); }

    Q_INVOKABLE void requestNextTrack() { m_journal << QStringLiteral("requestNextTrack"); }
    Q_INVOKABLE void requestPrevTrack() { m_journal << QStringLiteral("requestPrevTrack"); }
    Q_INVOKABLE void disconnect() { m_journal << QStringLiteral("disconnect"); }

protected:
    void journalWrite(const char *name, const QVariant &value)
    {
        m_journal << QString::fromLatin1(name) + QLatin1Char('=') + value.toString();
    }

    void journalCall(const char *name, const QString &argument)
    {
        m_journal << QString::fromLatin1(name) + QLatin1Char('(') + argument + QLatin1Char(')');
    }

private:
    QStringList m_journal;
};

// A member the panels only read, and one they write.
#define STANDIN_SHOWN(type, name, first) \
    Q_PROPERTY(type name MEMBER m_##name NOTIFY shownChanged) \
    type m_##name = first;
#define STANDIN_WRITTEN(type, name, setter) \
    Q_PROPERTY(type name READ name WRITE setter NOTIFY shownChanged) \
public: \
    type name() const { return m_##name; } \
    void setter(type value) { journalWrite(#name, value); } \
private: \
    type m_##name = {};
#define STANDIN_CONSTANT(name, value) \
    Q_PROPERTY(uint name MEMBER m_##name CONSTANT) \
    const uint m_##name = value;

class AudioHandlerStandIn : public JournalingStandIn
{
    Q_OBJECT
    STANDIN_CONSTANT(SOURCE_STUDIO, 1)
    STANDIN_CONSTANT(SOURCE_MP3, 2)
    STANDIN_CONSTANT(SOURCE_BLUETOOTH, 4)
    STANDIN_CONSTANT(SOURCE_MUSIC, 16)
    STANDIN_CONSTANT(SOURCE_RELAX, 32)
    STANDIN_CONSTANT(STUDIOMODE_WEBRADIO, 2)
    STANDIN_WRITTEN(uint, source, setSource)
    STANDIN_WRITTEN(bool, playing, setPlaying)
    STANDIN_WRITTEN(int, volume, setVolume)
    STANDIN_WRITTEN(bool, voiceControlEnabled, setVoiceControlEnabled)
    STANDIN_SHOWN(QString, trackName, QString())
    STANDIN_SHOWN(bool, bluetoothSelectable, true)
    STANDIN_SHOWN(bool, mp3Selectable, true)
    STANDIN_SHOWN(bool, studioSelectable, true)
    STANDIN_SHOWN(bool, voiceSelectable, true)
    STANDIN_SHOWN(uint, maxVol, 10)
    STANDIN_SHOWN(uint, standbyVolMax, 10)
    STANDIN_SHOWN(uint, bcdPulseSelect, 0)
    STANDIN_SHOWN(QStringList, playlistMusic, {})
    STANDIN_SHOWN(QStringList, playlistRelax, {})
    STANDIN_SHOWN(QStringList, usbFileList, {})

public:
    using JournalingStandIn::JournalingStandIn;

    Q_INVOKABLE void playlistMusicAdd(const QString &name) { journalCall("playlistMusicAdd", name); }
    Q_INVOKABLE void playlistRelaxAdd(const QString &name) { journalCall("playlistRelaxAdd", name); }
    Q_INVOKABLE void playlistMusicDelete(const QString &name) { journalCall("playlistMusicDelete", name); }
    Q_INVOKABLE void playlistRelaxDelete(const QString &name) { journalCall("playlistRelaxDelete", name); }
    Q_INVOKABLE void playlistMusicMoveUp(const QString &name) { journalCall("playlistMusicMoveUp", name); }
    Q_INVOKABLE void playlistRelaxMoveUp(const QString &name) { journalCall("playlistRelaxMoveUp", name); }
    Q_INVOKABLE void playlistMusicMoveDown(const QString &name) { journalCall("playlistMusicMoveDown", name); }
    Q_INVOKABLE void playlistRelaxMoveDown(const QString &name) { journalCall("playlistRelaxMoveDown", name); }

    // Sets a member as centrald's answer would.
    Q_INVOKABLE void put(const QString &name, const QVariant &value)
    {
        if (name == QLatin1String("source"))
            m_source = value.toUInt();
        else if (name == QLatin1String("playing"))
            m_playing = value.toBool();
        else if (name == QLatin1String("volume"))
            m_volume = value.toInt();
        else if (name == QLatin1String("voiceControlEnabled"))
            m_voiceControlEnabled = value.toBool();
        else if (!setProperty(name.toLatin1().constData(), value))
            qFatal("no member %s", qPrintable(name));
        emit shownChanged();
    }

signals:
    void shownChanged();
};
