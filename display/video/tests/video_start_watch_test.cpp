// Qt Quick tests of the video pages' start watch, loaded precompiled from the
// resources every configuration carries, on a real media player and media
// made here: a clip that plays and a file of noise that cannot. A QML
// warning fails the test that caused it, and one outside any test fails the
// run.
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest>

#include "keepgldriver.h"
#include "qmlwarnings.h"

class StartWatchSetup : public QObject
{
    Q_OBJECT
public:
    int run(int argc, char **argv)
    {
        const int failed = quick_test_main_with_setup(argc, argv, "video_start_watch", QUICK_TEST_SOURCE_DIR, this);
        return failed != 0 || m_strayWarnings != 0 ? 1 : 0;
    }

public slots:
    void applicationAvailable() { keepGlDriverLoaded(); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!m_media.isValid())
            qFatal("no folder for the test media");
        // Four seconds of two frames a second, without sound: no audio
        // device is needed to play it.
        const QString clip = m_media.filePath(QStringLiteral("clip.webm"));
        const int made = QProcess::execute(
            QStringLiteral("gst-launch-1.0"),
            {QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("num-buffers=8"),
             QStringLiteral("pattern=smpte"), QStringLiteral("!"),
             QStringLiteral("video/x-raw,width=160,height=100,framerate=2/1"), QStringLiteral("!"),
             QStringLiteral("vp8enc"), QStringLiteral("!"), QStringLiteral("webmmux"), QStringLiteral("!"),
             QStringLiteral("filesink"), QStringLiteral("location=") + clip});
        if (made != 0)
            qFatal("gst-launch-1.0 made no clip: %d", made);

        // Noise of a fixed seed, which no type finder takes for media.
        const QString noise = m_media.filePath(QStringLiteral("noise.webm"));
        QFile file(noise);
        QByteArray bytes(64 * 1024, Qt::Uninitialized);
        QRandomGenerator random(20261216);
        random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / int(sizeof(quint32)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(noise));
        file.close();

        engine->rootContext()->setContextProperty(QStringLiteral("playableClip"),
                                                  QUrl::fromLocalFile(clip).toString());
        engine->rootContext()->setContextProperty(QStringLiteral("unplayableFile"),
                                                  QUrl::fromLocalFile(noise).toString());
        failOnQmlWarnings(engine, &m_strayWarnings);
    }

private:
    QTemporaryDir m_media;
    int m_strayWarnings = 0;
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    StartWatchSetup setup;
    return setup.run(argc, argv);
}

#include "video_start_watch_test.moc"
