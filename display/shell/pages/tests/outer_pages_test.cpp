// An outer display against the stand-in, touched through the X server: the
// logo opens the service choice, whose options lead to the properties menu
// or the demonstration; the demonstration's quit button, its rule for a
// pending error and its embedded page's fall-back while it is hidden.
#include <QGuiApplication>
#include <QtTest>

#include "configmenueventhandler.h"
#include "configuration.h"
#include "display_process.h"
#include "patience.h"
#include "pagesdisplay.h"
#include "plainactivityfilter.h"
#include "visual_tree.h"

class OuterPagesTest : public PagesTest
{
    Q_OBJECT

private slots:
    void init();
    void dimmedAreaClosesTheChoice();
    void choiceFollowsTheLanguage();
    void serviceOptionOpensThePropertiesMenu();
    void demoOptionLogsOutAndShowsTheDemonstration();
    void startInsideTheDemonstration();
    void fallBackOfTheHiddenDemonstration();
#if CABIN_LIVE_DEMO
    void smilingSunAfterFiveQuickClicks();
#endif

private:
    QString pageState(const char *page) const { return m_display->pageState(page); }
    void openChoice();
};

// Runs before every test function, so a demonstration, menu or error left by one test does not
// leak into the next. The journal is cleared last, so requests made while returning to the main
// page are not counted.
void OuterPagesTest::init()
{
    m_display->control(QStringLiteral("error-clear"));
    m_display->call("switchToMainMenu");
    m_display->waitForPage("main");
    // Retried rather than compared once, since the choice's state may settle only after the switch
    // to the main page.
    QTRY_COMPARE(pageState("serviceChoice"), QStringLiteral("inactive"));
    sim_journal_clear(m_display->sim());
}

void OuterPagesTest::openChoice()
{
    // A press on the logo is enough; the release is not waited for.
    m_display->press(m_display->item("main/logoMouseArea"));
    // The state is awaited while the button is still held, so the press alone must open the
    // choice.
    QTRY_COMPARE(pageState("serviceChoice"), QStringLiteral("active"));
    m_display->release();
}

void OuterPagesTest::dimmedAreaClosesTheChoice()
{
    openChoice();
    // Waiting for full opacity makes the screenshot show the finished fade-in.
    QTRY_COMPARE(m_display->property("serviceChoice", "opacity").toReal(), 1.0);
    m_display->screenshot(QStringLiteral("service-choice"));
    QQuickItem *choice = m_display->item("serviceChoice");
    // Point (60, 60) of the choice lies outside its option areas. A click there must close the
    // choice without opening either target page.
    m_display->click(choice, QPointF(60, 60));
    QTRY_COMPARE(pageState("serviceChoice"), QStringLiteral("inactive"));
    // Awaited apart from the state, because the item can stay visible while it fades out.
    QTRY_VERIFY(!choice->isVisible());
    QCOMPARE(pageState("main"), QStringLiteral("active"));
    QCOMPARE(pageState("propertiesMenuItem"), QStringLiteral("inactive"));
    QCOMPARE(pageState("demo"), QStringLiteral("inactive"));
}

void OuterPagesTest::choiceFollowsTheLanguage()
{
    if (Configuration::current().application != APPLICATION_T73REDAUSSEN)
        QSKIP("the plain outer display's choice shows its texts each in a binding of its own");
    // The language is read first and written back at the end, so later tests see the original
    // value.
    uint32_t languageBefore = 0;
    QVERIFY(sim_get_int(m_display->sim(), SV_LANGUAGE, &languageBefore));
    openChoice();
    QTRY_COMPARE(m_display->property("serviceChoice", "opacity").toReal(), 1.0);
    QQuickItem *choice = m_display->item("serviceChoice");
    // A text that is missing gives an empty string, so the compare fails with a value instead of
    // dereferencing null.
    const auto shown = [choice](const char *name) {
        QQuickItem *text = visualChild(choice, QLatin1String(name));
        return text ? text->property("text").toString() : QString();
    };
    // Language 0 must give the English texts and 1 the German ones. Both are set while the choice
    // stays open, so each text must follow the change.
    for (uint language : {0u, 1u}) {
        sim_set_int(m_display->sim(), SV_LANGUAGE, language);
        QTRY_COMPARE(shown("optionText0"), language ? QStringLiteral("Service Menü") : QStringLiteral("Service menu"));
        QTRY_COMPARE(shown("optionText1"),
                     language ? QStringLiteral("Demo Innerscreen") : QStringLiteral("Demo inner screen"));
    }
    sim_set_int(m_display->sim(), SV_LANGUAGE, languageBefore);
    m_display->click(choice, QPointF(60, 60));
    QTRY_COMPARE(pageState("serviceChoice"), QStringLiteral("inactive"));
    QTRY_VERIFY(!choice->isVisible());
}

void OuterPagesTest::serviceOptionOpensThePropertiesMenu()
{
    openChoice();
    m_display->click(m_display->item("serviceChoice/serviceMouseArea"));
    m_display->waitForPage("propertiesMenuItem");
    QCOMPARE(pageState("serviceChoice"), QStringLiteral("inactive"));
    QCOMPARE(pageState("main"), QStringLiteral("inactive"));
    // Retried, because the menu handler becomes active some time after the page; PagesDisplay
    // starts it inactive.
    QTRY_VERIFY(ConfigMenuEventHandler::instance().active());
    m_display->screenshot(QStringLiteral("outer-properties-menu"));
    m_display->click(m_display->item("propertiesMenuItem/exitText"));
    QTRY_COMPARE(pageState("main"), QStringLiteral("active"));
}

void OuterPagesTest::demoOptionLogsOutAndShowsTheDemonstration()
{
    openChoice();
    m_display->click(m_display->item("serviceChoice/demoMouseArea"));
    m_display->waitForPage("demo");
    QCOMPARE(pageState("main"), QStringLiteral("inactive"));
    // Logout requests of any id count (-1), and >= 1 lets repeated logouts pass.
    QTRY_VERIFY(m_display->requests(IPC_CMD_LOGOUT, -1).size() >= 1);
    m_display->screenshot(QStringLiteral("demo"));

    m_display->control(QStringLiteral("error warn confirm Achtung|Tür offen"));
    QTRY_VERIFY(m_display->property("warningModal", "visible").toBool());
#if CABIN_LIVE_DEMO
    // On the plain outer display a pending error leaves the demonstration
    // on; its own button ends it.
    QTest::qWait(300);
    // The 300 ms wait gives the demonstration time to close if the error were going to end it.
    QCOMPARE(pageState("demo"), QStringLiteral("active"));
    m_display->control(QStringLiteral("error-clear"));
    // The modal must be gone before the quit button is clicked.
    QTRY_VERIFY(!m_display->property("warningModal", "visible").toBool());
    m_display->click(m_display->item("demo/demoQuitMouseArea"));
#endif
    // Both builds end here: with the live demonstration through its quit button, otherwise through
    // the pending error alone.
    QTRY_COMPARE(pageState("main"), QStringLiteral("active"));
    QCOMPARE(pageState("demo"), QStringLiteral("inactive"));
}

// On the T73 outer displays a start inside the demonstration only ends it.
void OuterPagesTest::startInsideTheDemonstration()
{
    openChoice();
    m_display->click(m_display->item("serviceChoice/demoMouseArea"));
    m_display->waitForPage("demo");
    // The start is invoked directly on the embedded page instead of through a button.
    QMetaObject::invokeMethod(m_display->item("demo/demoMain"), "startRequested");
#if CABIN_LIVE_DEMO
    QTRY_VERIFY(m_display->requests(IPC_CMD_TRIGGER_ACTION, SV_TANNING_START).size() == 1);
    m_display->control(QStringLiteral("session stop"));
#else
    QTRY_COMPARE(pageState("main"), QStringLiteral("active"));
    QTest::qWait(300);
    // After the 300 ms wait, no trigger action of any id may have been sent.
    QCOMPARE(m_display->requests(IPC_CMD_TRIGGER_ACTION, -1).size(), size_t(0));
#endif
}

void OuterPagesTest::fallBackOfTheHiddenDemonstration()
{
    // The demonstration must be hidden for the fall-back path to be the one taken.
    QVERIFY(!m_display->item("demo")->isVisible());
    // The inactivity signal is emitted directly, so the test does not wait out the idle time.
    emit PlainActivityFilter::instance().inactiveGeneralTab();
    // Exactly one write of the main panel is expected, with the configured fall-back panel as its
    // value and the user as its origin.
    QTRY_COMPARE(m_display->requests(IPC_CMD_SET_INT, SV_MAIN_PANEL_ACTIVE).size(), size_t(1));
    const SimRequest write = m_display->requests(IPC_CMD_SET_INT, SV_MAIN_PANEL_ACTIVE).front();
    QCOMPARE(write.value, std::string(CABIN_DEMO_FALLBACK_PANEL));
    QCOMPARE(write.origin, uint32_t(ORIGIN_USER));
}

#if CABIN_LIVE_DEMO
// The plain inner page shown in the demonstration has the animated icons.
void OuterPagesTest::smilingSunAfterFiveQuickClicks()
{
    // Its button may be hidden by the cabin's equipment: watch what drives
    // the pictures.
    QQuickItem *sun = m_display->item("demo/sunshineImageAnimation");
    // Each of the first five animate calls, 100 ms apart, must find the sun not smiling. It smiles
    // only after the fifth, stops by itself, and a further call does not start it again at once.
    for (int click = 1; click <= 5; ++click) {
        QVERIFY(!sun->property("smiling").toBool());
        QMetaObject::invokeMethod(sun, "animate");
        QTest::qWait(100);
    }
    QVERIFY(sun->property("smiling").toBool());
    QTRY_VERIFY(!sun->property("smiling").toBool());
    QMetaObject::invokeMethod(sun, "animate");
    QVERIFY(!sun->property("smiling").toBool());
}
#endif

int main(int argc, char **argv)
{
    return runPagesTest<OuterPagesTest>(argc, argv);
}

#include "outer_pages_test.moc"
