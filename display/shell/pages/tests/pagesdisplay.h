// One configuration's display in this process, as the program starts it:
// the stand-in, the handlers with their refresh thread, the root document of
// the configuration's bundle in a real window on the X server of $DISPLAY.
// Touches are real pointer events sent with xdotool.
#pragma once

#include <QGuiApplication>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QtTest>
#include <cstdlib>
#include <vector>

#include "configuration.h"
#include "coretest.h"
#include "display_process.h"
#include "eventhandlermanager.h"

class PagesDisplay
{
public:
    PagesDisplay();

    StandIn &standIn() { return m_standIn; }
    Sim *sim() const { return m_standIn.sim(); }
    QQuickWindow *window() const { return m_window; }
    bool loaded() const { return m_window != nullptr; }

    // The item of this object name under the root, or of the last name of a
    // path like "page/item" under the items before it.
    QQuickItem *item(const char *objectName) const;
    QVariant property(const char *objectName, const char *name) const;
    QString pageState(const char *page) const { return property(page, "state").toString(); }
    // Waits until the page is active and has slid into place.
    void waitForPage(const char *page);
    // Calls a function of the root document.
    void call(const char *function);
    void control(const QString &line);

    // Pointer input at a point of the item (its centre by default).
    void click(QQuickItem *item, QPointF at = QPointF(-1, -1));
    void doubleClick(QQuickItem *item);
    void press(QQuickItem *item);
    void release();
    void drag(QQuickItem *item, const std::vector<QPointF> &path);

    // Opens the properties menu: its service-code pad is 330 x 400 with
    // the code field and every key on it.
    void checkPropertiesMenuPad();

    // The window's picture in the screenshot directory as NAME.png.
    void screenshot(const QString &name);

    // Journal entries of this command and id.
    std::vector<SimRequest> requests(uint16_t command, int id) const { return m_standIn.requests(command, id); }

private:
    QPoint windowPoint(QQuickItem *item, QPointF at) const;
    void xdotool(const QStringList &arguments);

    StandIn m_standIn;
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
};

// The object of a pages test: the display opens before the first test
// function and closes after the last.
class PagesTest : public QObject
{
    Q_OBJECT

protected:
    // Runs once the display is open.
    virtual void opened() {}

    PagesDisplay *m_display = nullptr;

private slots:
    void initTestCase()
    {
        m_display = new PagesDisplay;
        QVERIFY(m_display->loaded());
        opened();
    }

    void cleanupTestCase()
    {
        const bool ended = endRefreshThread(EventHandlerManager::instance(), m_display->standIn());
        keepLibrariesLoaded();
        delete m_display;
        QVERIFY(ended);
    }
};

// main() of a pages test: the configuration, an X server of its own (the
// pointer is shared by every window on one), then the test.
template <class Test>
int runPagesTest(int argc, char **argv)
{
    Configuration::select(CABIN_TEST_APPLICATION);
    XServer x(1280, 800);
    if (!x.running())
        return 1;
    setenv("DISPLAY", x.display().c_str(), 1);
    QGuiApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
