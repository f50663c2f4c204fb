// The full-screen playlist in the plain outer root on the real handlers over the
// stand-in, with pictures: when the user's inactivity starts it, a list
// reloaded while it plays, the root hiding it, the post-tanning state reported
// again, the display kinds that show it, a request over an open menu, and
// writes that centrald refuses.
#include <QImage>
#include <QJSValue>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "configmenueventhandler.h"
#include "pagesdisplay.h"
#include "tanningeventhandler.h"
#include "videomenueventhandler.h"
#include "videoplaylisteventhandler.h"

namespace {

// One colour per picture: a picture shows by its file name.
const char *const PICTURES[] = {"p0.png", "p1.png", "p2.png", "p3.png"};
// Longer than any test: a picture's time ends only when a test ends it.
constexpr int PICTURE_SECONDS = 600;

}  // namespace

class VideoPlaylistTest : public PagesTest
{
    Q_OBJECT

protected:
    void opened() override;

private slots:
    void init();
    void cleanup();
    void inactivityStartsTheWantedList_data();
    void inactivityStartsTheWantedList();
    void listReloadedWhilePlaying_data();
    void listReloadedWhilePlaying();
    void hiddenByTheRootItStops_data();
    void hiddenByTheRootItStops();
    void samePostTanningTwiceStopsNothing();
    void displayKinds_data();
    void displayKinds();
    void requestOverAnOpenMenu_data();
    void requestOverAnOpenMenu();
    void refusedMenuFlagStillReturnsToMain();
    void refusedStartStillPlays();
    void refusedStopStillStops_data();
    void refusedStopStillStops();

private:
    Sim *sim() const { return m_display->sim(); }
    QQuickItem *page() const { return m_display->item("videoPlaylist"); }
    QQuickItem *picture() const { return m_display->item("videoPlaylist/picture"); }
    QString shownPicture() const;
    int index() const { return page()->property("index").toInt(); }
    int pathCount() const;
    // The values written to 250, in order.
    QStringList playingWrites() const;
    // The shown picture's time is up: its timer runs with the list's seconds
    // and ends now, whatever the machine's speed.
    void pictureTimeUp();
    // Sets 248 and waits until the page has had its signal.
    void setInactive(bool inactive);
    void setPostTanning(bool postTanning);
    // The next write of this id is refused; the refusal must reach the QML
    // code that made it.
    void refuseNextWrite(int id, const char *failure);
    // Nothing shows and nothing waits to show.
    void checkStopped();

    QTemporaryDir m_media;
};

void VideoPlaylistTest::opened()
{
    const Qt::GlobalColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int i = 0; i < 4; ++i) {
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(colours[i]);
        QVERIFY(image.save(m_media.filePath(QLatin1String(PICTURES[i]))));
    }
    std::string answer;
    for (const std::string &line :
         {std::string("set SV_VIDEO_PATH_PREFIX ") + m_media.path().toStdString(),
          std::string("set SV_VIDEO_PIC_SECONDS_START ") + std::to_string(PICTURE_SECONDS),
          std::string("set SV_VIDEO_PIC_SECONDS_END ") + std::to_string(PICTURE_SECONDS)})
        QVERIFY2(sim_control(sim(), line, &answer), answer.c_str());
    QTRY_COMPARE(VideoPlaylistEventHandler::instance().pathPrefix(), m_media.path());
}

void VideoPlaylistTest::init()
{
    QVERIFY(sim_set_int(sim(), SV_PILL_OUTDISPLAY_TYPE, 2));
    QVERIFY(sim_set_bool(sim(), SV_VIDEO_PLAY_ON_START, true));
    QVERIFY(sim_set_bool(sim(), SV_VIDEO_PLAY_ON_END, true));
    QVERIFY(sim_set_text(sim(), SV_VIDEO_PLAYLIST_START, "p0.png:p1.png:p2.png"));
    QVERIFY(sim_set_text(sim(), SV_VIDEO_PLAYLIST_END, "p3.png"));
    QTRY_COMPARE(pathCount(), 3);
    const VideoMenuEventHandler &menu = VideoMenuEventHandler::instance();
    QTRY_VERIFY(menu.available() == 2 && menu.playOnStart() && menu.playOnEnd());
    sim_journal_clear(sim());
}

void VideoPlaylistTest::cleanup()
{
    m_display->control(QStringLiteral("clear-faults"));
    setInactive(false);
    m_display->control(QStringLiteral("error-clear"));
    QVERIFY(sim_set_bool(sim(), SV_TANNING, false));
    setPostTanning(false);
    m_display->call("switchToMainMenu");
    m_display->waitForPage("main");
    QVERIFY(!page()->isVisible());
}

int VideoPlaylistTest::pathCount() const
{
    return page()->property("paths").value<QJSValue>().property(QStringLiteral("length")).toInt();
}

QString VideoPlaylistTest::shownPicture() const
{
    return picture()->isVisible() ? picture()->property("source").toUrl().fileName() : QString();
}

QStringList VideoPlaylistTest::playingWrites() const
{
    QStringList values;
    for (const SimRequest &request : m_display->requests(IPC_CMD_SET_BOOL, SV_VIDEO_PLAYING)) {
        values << QString::fromStdString(request.value);
        if (request.origin != ORIGIN_USER)
            values << QStringLiteral("origin %1").arg(request.origin);
    }
    return values;
}

void VideoPlaylistTest::pictureTimeUp()
{
    auto *timer = page()->property("startTimer").value<QObject *>();
    QVERIFY(timer);
    QVERIFY(timer->property("running").toBool());
    QCOMPARE(timer->property("interval").toInt(), PICTURE_SECONDS * 1000);
    QVERIFY(QMetaObject::invokeMethod(timer, "stop"));
    QVERIFY(QMetaObject::invokeMethod(timer, "triggered"));
}

void VideoPlaylistTest::setInactive(bool inactive)
{
    // Connected after the page: once the spy has it, so has the page.
    QSignalSpy reported(&VideoPlaylistEventHandler::instance(), &VideoPlaylistEventHandler::inactiveChanged);
    QVERIFY(sim_set_bool(sim(), SV_USER_INACTIVE_VIDEO, inactive, 0));
    sim_notify(sim(), SV_USER_INACTIVE_VIDEO);
    QTRY_VERIFY(!reported.isEmpty());
}

void VideoPlaylistTest::setPostTanning(bool postTanning)
{
    QSignalSpy reported(&TanningEventHandler::instance(), &TanningEventHandler::postTanningChanged);
    QVERIFY(sim_set_bool(sim(), SV_POST_TANNING, postTanning, 0));
    sim_notify(sim(), SV_POST_TANNING);
    QTRY_VERIFY(!reported.isEmpty());
}

void VideoPlaylistTest::refuseNextWrite(int id, const char *failure)
{
    m_display->control(QStringLiteral("fail error command=11 id=%1 times=1").arg(id));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("Error: %1$").arg(QRegularExpression::escape(failure))));
}

void VideoPlaylistTest::checkStopped()
{
    QVERIFY(!page()->isVisible());
    QVERIFY(!picture()->isVisible());
    QVERIFY(!page()->property("startTimer").value<QObject *>()->property("running").toBool());
    QCOMPARE(page()->property("videoSource").toString(), QString());
}

void VideoPlaylistTest::inactivityStartsTheWantedList_data()
{
    QTest::addColumn<bool>("postTanning");
    QTest::addColumn<bool>("playOnStart");
    QTest::addColumn<bool>("playOnEnd");
    QTest::addColumn<QString>("shown");  // the first picture, or none

    QTest::newRow("before a session, start list wanted") << false << true << false << "p0.png";
    QTest::newRow("before a session, only the end list wanted") << false << false << true << "";
    QTest::newRow("after a session, only the start list wanted") << true << true << false << "";
    QTest::newRow("after a session, end list wanted") << true << false << true << "p3.png";
}

void VideoPlaylistTest::inactivityStartsTheWantedList()
{
    QFETCH(bool, postTanning);
    QFETCH(bool, playOnStart);
    QFETCH(bool, playOnEnd);
    QFETCH(QString, shown);

    QVERIFY(sim_set_bool(sim(), SV_VIDEO_PLAY_ON_START, playOnStart));
    QVERIFY(sim_set_bool(sim(), SV_VIDEO_PLAY_ON_END, playOnEnd));
    QTRY_COMPARE(VideoMenuEventHandler::instance().playOnStart(), playOnStart);
    QTRY_COMPARE(VideoMenuEventHandler::instance().playOnEnd(), playOnEnd);
    setPostTanning(postTanning);
    sim_journal_clear(sim());
    setInactive(true);
    if (shown.isEmpty()) {
        QVERIFY(!page()->isVisible());
        QCOMPARE(shownPicture(), QString());
        QCOMPARE(playingWrites(), QStringList());
        QCOMPARE(m_display->pageState("main"), QStringLiteral("active"));
        return;
    }
    QVERIFY(page()->isVisible());
    QCOMPARE(shownPicture(), shown);
    QCOMPARE(playingWrites(), QStringList{"1"});
    QCOMPARE(m_display->pageState("main"), QStringLiteral("inactive"));
}

void VideoPlaylistTest::listReloadedWhilePlaying_data()
{
    QTest::addColumn<int>("at");            // the item shown when the list changes
    QTest::addColumn<QByteArray>("list");   // the new start list
    QTest::addColumn<int>("indexLoaded");   // the index right after
    QTest::addColumn<QString>("nextShown");  // the picture of the next step

    // Kept while it stays in the list; the next step wraps by the new count.
    QTest::newRow("grown") << 1 << QByteArray("p0.png:p1.png:p2.png:p3.png") << 1 << "p2.png";
    QTest::newRow("shrunk past the item") << 2 << QByteArray("p3.png:p1.png") << 0 << "p1.png";
    QTest::newRow("shrunk to one") << 2 << QByteArray("p3.png") << 0 << "p3.png";
}

void VideoPlaylistTest::listReloadedWhilePlaying()
{
    QFETCH(int, at);
    QFETCH(QByteArray, list);
    QFETCH(int, indexLoaded);
    QFETCH(QString, nextShown);

    setInactive(true);
    for (int step = 0; step < at; ++step)
        pictureTimeUp();
    QCOMPARE(shownPicture(), QLatin1String(PICTURES[at]));
    QCOMPARE(index(), at);
    QSignalSpy steps(picture(), SIGNAL(sourceChanged(QUrl)));
    QVERIFY(sim_set_text(sim(), SV_VIDEO_PLAYLIST_START, list.toStdString()));
    QTRY_COMPARE(pathCount(), list.count(':') + 1);
    QCOMPARE(index(), indexLoaded);
    QCOMPARE(steps.count(), 0);
    // The next step, when the shown picture's time is up.
    pictureTimeUp();
    QCOMPARE(shownPicture(), nextShown);
    QCOMPARE(page()->property("videoSource").toString(), QString());
    QCOMPARE(playingWrites(), QStringList{"1"});
}

void VideoPlaylistTest::hiddenByTheRootItStops_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("pageShown");

    QTest::newRow("error") << "error" << "main";
    QTest::newRow("session") << "session" << "main";
    QTest::newRow("re-authentication") << "reauth" << "propertiesMenuItem";
}

// Stopped as when it ends by itself, and centrald hears it; the user's
// return then changes nothing more.
void VideoPlaylistTest::hiddenByTheRootItStops()
{
    QFETCH(QString, cause);
    QFETCH(QString, pageShown);

    setInactive(true);
    QCOMPARE(shownPicture(), QStringLiteral("p0.png"));
    QVERIFY(page()->isVisible());
    if (cause == QLatin1String("error"))
        m_display->control(QStringLiteral("error warn confirm Tür offen"));
    else if (cause == QLatin1String("session"))
        QVERIFY(sim_set_bool(sim(), SV_TANNING, true));
    else
        QMetaObject::invokeMethod(m_display->item("warningModal"), "reauthRequested");
    m_display->waitForPage(pageShown.toLatin1().constData());
    QVERIFY(!page()->isVisible());
    QTRY_COMPARE(playingWrites(), (QStringList{"1", "0"}));
    QVERIFY(!picture()->isVisible());
    QVERIFY(!page()->property("startTimer").value<QObject *>()->property("running").toBool());
    QCOMPARE(page()->property("videoSource").toString(), QString());

    setInactive(false);
    QCOMPARE(m_display->pageState(pageShown.toLatin1().constData()), QStringLiteral("active"));
    QCOMPARE(playingWrites(), (QStringList{"1", "0"}));
}

void VideoPlaylistTest::samePostTanningTwiceStopsNothing()
{
    setInactive(true);
    pictureTimeUp();
    QCOMPARE(shownPicture(), QStringLiteral("p1.png"));
    setPostTanning(false);
    QVERIFY(page()->isVisible());
    QCOMPARE(shownPicture(), QStringLiteral("p1.png"));
    QCOMPARE(index(), 1);
    QCOMPARE(playingWrites(), QStringList{"1"});
    pictureTimeUp();
    QCOMPARE(shownPicture(), QStringLiteral("p2.png"));
}

void VideoPlaylistTest::displayKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("shown");

    QTest::newRow("video") << 2 << true;
    // Only the T73 outer roots show it for the T73 kind.
    QTest::newRow("T73") << 4 << false;
    QTest::newRow("no video") << 1 << false;
    QTest::newRow("red light") << 5 << false;
}

void VideoPlaylistTest::displayKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, shown);

    QVERIFY(sim_set_int(sim(), SV_PILL_OUTDISPLAY_TYPE, uint32_t(kind)));
    QTRY_COMPARE(m_display->window()->property("videoPlaylistShowable").toBool(), shown);
    m_display->call("showVideoPlaylist");
    QCOMPARE(page()->isVisible(), shown);
    QCOMPARE(m_display->pageState("main"), shown ? QStringLiteral("inactive") : QStringLiteral("active"));

    sim_journal_clear(sim());
    setInactive(true);
    QCOMPARE(page()->isVisible(), shown);
    QCOMPARE(shownPicture(), shown ? QStringLiteral("p0.png") : QString());
    QCOMPARE(playingWrites(), shown ? QStringList{"1"} : QStringList());
}

void VideoPlaylistTest::requestOverAnOpenMenu_data()
{
    QTest::addColumn<QByteArray>("open");
    QTest::addColumn<QByteArray>("menu");

    QTest::newRow("properties menu") << QByteArray("switchToPropertiesMenu") << QByteArray("propertiesMenuItem");
    QTest::newRow("service menu") << QByteArray("switchToServiceMenu") << QByteArray("serviceMenuItem");
}

void VideoPlaylistTest::requestOverAnOpenMenu()
{
    QFETCH(QByteArray, open);
    QFETCH(QByteArray, menu);

    m_display->call(open.constData());
    m_display->waitForPage(menu.constData());
    QTRY_VERIFY(ConfigMenuEventHandler::instance().active());
    sim_journal_clear(sim());
    setInactive(true);
    QVERIFY(page()->isVisible());
    QCOMPARE(m_display->pageState("propertiesMenuItem"), QStringLiteral("inactive"));
    QCOMPARE(m_display->pageState("serviceMenuItem"), QStringLiteral("inactive"));
    QCOMPARE(m_display->pageState("main"), QStringLiteral("inactive"));
    QCOMPARE(m_display->pageState("demo"), QStringLiteral("inactive"));
    QTRY_VERIFY(!ConfigMenuEventHandler::instance().active());
    const std::vector<SimRequest> writes = m_display->requests(IPC_CMD_SET_BOOL, SV_OUTER_SERVICE_MENU_ACTIVE);
    QVERIFY(!writes.empty());
    QCOMPARE(writes.back().value, std::string("0"));
    QCOMPARE(shownPicture(), QStringLiteral("p0.png"));
}

// An error while the playlist plays brings the main page back, also when
// centrald refuses the write of the service-menu flag that goes first.
void VideoPlaylistTest::refusedMenuFlagStillReturnsToMain()
{
    setInactive(true);
    QCOMPARE(shownPicture(), QStringLiteral("p0.png"));
    refuseNextWrite(SV_OUTER_SERVICE_MENU_ACTIVE, "Failed to set servicemenu state");
    m_display->control(QStringLiteral("error warn confirm Tür offen"));
    m_display->waitForPage("main");
    QTRY_VERIFY(m_display->item("warningModal")->isVisible());
    checkStopped();
    QCOMPARE(m_display->pageState("demo"), QStringLiteral("inactive"));
    QTRY_COMPARE(playingWrites(), (QStringList{"1", "0"}));
}

// centrald not hearing of the start does not keep the user from the list; its
// stop is told all the same.
void VideoPlaylistTest::refusedStartStillPlays()
{
    refuseNextWrite(SV_VIDEO_PLAYING, "Failed to set video playing state");
    setInactive(true);
    QVERIFY(page()->isVisible());
    QCOMPARE(shownPicture(), QStringLiteral("p0.png"));
    QCOMPARE(m_display->pageState("main"), QStringLiteral("inactive"));
    setInactive(false);
    m_display->waitForPage("main");
    checkStopped();
    QTRY_COMPARE(playingWrites(), (QStringList{"1", "0"}));
}

void VideoPlaylistTest::refusedStopStillStops_data()
{
    QTest::addColumn<QString>("cause");

    QTest::newRow("an error shows") << "error";
    QTest::newRow("a session has ended") << "post-tanning";
}

// Stopped and closed although centrald does not hear of it, and ready for the
// next inactivity.
void VideoPlaylistTest::refusedStopStillStops()
{
    QFETCH(QString, cause);

    setInactive(true);
    QCOMPARE(shownPicture(), QStringLiteral("p0.png"));
    refuseNextWrite(SV_VIDEO_PLAYING, "Failed to set video playing state");
    const bool error = cause == QLatin1String("error");
    if (error)
        m_display->control(QStringLiteral("error warn confirm Tür offen"));
    else
        setPostTanning(true);
    m_display->waitForPage("main");
    checkStopped();
    QTRY_COMPARE(playingWrites(), (QStringList{"1", "0"}));

    if (error) {
        m_display->control(QStringLiteral("error-clear"));
        QTRY_VERIFY(!m_display->item("warningModal")->isVisible());
    }
    setInactive(false);
    setInactive(true);
    QVERIFY(page()->isVisible());
    QCOMPARE(shownPicture(), error ? QStringLiteral("p0.png") : QStringLiteral("p3.png"));
}

int main(int argc, char **argv)
{
    return runPagesTest<VideoPlaylistTest>(argc, argv);
}

#include "video_playlist_test.moc"
