// Values read off the GUI thread reach QML on the GUI thread, in read order.
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>
#include <QSemaphore>
#include <thread>

#include "client.h"
#include "configmenueventhandler.h"
#include "coretest.h"

namespace {

const char *const RECORDER_QML = R"(
import QtQml 2.15
QtObject {
    property var seen: []
    property Connections connections: Connections {
        target: configMenuHandler
        function onMainPanelActiveChanged(panel) { seen.push(panel) }
    }
}
)";

// Shows the panel id only when it changed, as list and text values do.
class OnChangeHandler : public AbstractEventHandler
{
    Q_OBJECT
    CABIN_VALUE(uint, panel, panelChanged)

public:
    OnChangeHandler() : AbstractEventHandler(QStringLiteral("onChangeHandler"))
    {
        setTable({value(SV_MAIN_PANEL_ACTIVE, &OnChangeHandler::m_panel, &OnChangeHandler::panelChanged,
                        "Failed to get panel", Emit::OnChange)});
    }
    void refresh(uint32_t stateval_id) override { refreshTable(stateval_id); }
};

// Reads the panel and the two flags in one pass; off the GUI thread it stops
// after the panel read until released, so a GUI-thread pass can begin in
// between.
class PausingHandler : public AbstractEventHandler
{
    Q_OBJECT
    CABIN_VALUE(uint, panel, panelChanged)
    CABIN_VALUE(bool, inner, innerChanged)
    CABIN_VALUE(bool, outer, outerChanged)

public:
    PausingHandler() : AbstractEventHandler(QStringLiteral("pausingHandler"))
    {
        setTable({
            computed<PausingHandler>({SV_MAIN_PANEL_ACTIVE}, {SV_MAIN_PANEL_ACTIVE}, &PausingHandler::readPanel),
            value(SV_INNER_SERVICE_MENU_ACTIVE, &PausingHandler::m_inner, &PausingHandler::innerChanged, "inner"),
            value(SV_OUTER_SERVICE_MENU_ACTIVE, &PausingHandler::m_outer, &PausingHandler::outerChanged, "outer"),
        });
    }
    void refresh(uint32_t stateval_id) override { refreshTable(stateval_id); }

    QSemaphore panelRead;
    QSemaphore release;
    // false: the panel's row reads and stages nothing, and the pass of
    // refresh(SV_MAIN_PANEL_ACTIVE) stays empty.
    bool stagesPanel = true;

private:
    bool readPanel(Pass &pass)
    {
        uint32_t panel;
        if (!read(SV_MAIN_PANEL_ACTIVE, &panel))
            return false;
        if (stagesPanel)
            stage(pass, &PausingHandler::m_panel, &PausingHandler::panelChanged, panel);
        if (QThread::currentThread() != thread()) {
            panelRead.release();
            release.acquire();
        }
        return true;
    }
};

// Counts the queued calls the GUI thread runs while it lives.
class QueuedCalls : public QObject
{
public:
    QueuedCalls() { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall)
            count++;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

class HandOverTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, 0, 0); }
    void readOrderIsKept();
    void guiThreadReadWaitsBehindQueued();
    void changeIsComparedWhereStored();
    void guiPassBegunDuringAReadWaitsForIt();
    void onePassArrivesTogether();
    void emptyPassWakesNothing();
    void passBehindAnEmptyOneArrivesWhenItEnds();
    void sweepHandsOverInOneCall();

private:
    // Reads 386 on another thread once for each value, as the refresh thread does.
    void readOnOtherThread(AbstractEventHandler &handler, const QList<uint> &values);
    QVariantList seen() const { return m_recorder->property("seen").toList(); }
    void record(ConfigMenuEventHandler &handler);

    StandIn m_standIn;
    QQmlEngine m_engine;
    QScopedPointer<QObject> m_recorder;
    QVector<QThread *> m_emittingThreads;
};

void HandOverTest::readOnOtherThread(AbstractEventHandler &handler, const QList<uint> &values)
{
    std::thread reader([&]() {
        for (uint value : values) {
            sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, value, 0);
            handler.refresh(SV_MAIN_PANEL_ACTIVE);
        }
    });
    reader.join();
}

void HandOverTest::record(ConfigMenuEventHandler &handler)
{
    m_engine.rootContext()->setContextProperty(QStringLiteral("configMenuHandler"), &handler);
    QQmlComponent component(&m_engine);
    component.setData(RECORDER_QML, QUrl());
    m_recorder.reset(component.create());
    QVERIFY2(m_recorder, qPrintable(component.errorString()));
    m_emittingThreads.clear();
    connect(&handler, &ConfigMenuEventHandler::mainPanelActiveChanged, this,
            [this]() { m_emittingThreads.append(QThread::currentThread()); }, Qt::DirectConnection);
}

void HandOverTest::readOrderIsKept()
{
    ConfigMenuEventHandler handler(*Configuration::find(APPLICATION_INNEN));
    record(handler);
    QList<uint> values;
    QVariantList expected;
    for (uint value = 1; value <= 200; value++) {
        values << value % 13;
        expected << value % 13;
    }
    readOnOtherThread(handler, values);
    // Nothing is stored before the GUI thread runs its events.
    QCOMPARE(handler.mainPanelActive(), 0u);
    QTRY_COMPARE(seen().size(), expected.size());
    QCOMPARE(seen(), expected);
    QCOMPARE(handler.mainPanelActive(), values.last());
    for (QThread *thread : qAsConst(m_emittingThreads))
        QCOMPARE(thread, QThread::currentThread());
}

void HandOverTest::guiThreadReadWaitsBehindQueued()
{
    ConfigMenuEventHandler handler(*Configuration::find(APPLICATION_AUSSEN));
    record(handler);
    readOnOtherThread(handler, {5, 7});
    sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, 9, 0);
    handler.refresh(SV_MAIN_PANEL_ACTIVE);
    QCOMPARE(handler.mainPanelActive(), 0u);
    QTRY_COMPARE(seen(), (QVariantList{5, 7, 9}));
    // With nothing queued a read on the GUI thread is applied at once.
    sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, 10, 0);
    handler.refresh(SV_MAIN_PANEL_ACTIVE);
    QCOMPARE(handler.mainPanelActive(), 10u);
    QCOMPARE(seen(), (QVariantList{5, 7, 9, 10}));
}

void HandOverTest::changeIsComparedWhereStored()
{
    OnChangeHandler handler;
    QSignalSpy spy(&handler, &OnChangeHandler::panelChanged);
    // Both reads of 5 are queued before either is stored: only the GUI
    // thread, storing them, can tell that the second one is no change.
    readOnOtherThread(handler, {5, 5, 7, 7, 0, 0});
    QTRY_COMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toUInt(), 5u);
    QCOMPARE(spy.at(1).at(0).toUInt(), 7u);
    QCOMPARE(spy.at(2).at(0).toUInt(), 0u);
    QTest::qWait(0);
    QCOMPARE(spy.count(), 3);
}

void HandOverTest::guiPassBegunDuringAReadWaitsForIt()
{
    PausingHandler handler;
    QSignalSpy spy(&handler, &PausingHandler::panelChanged);
    sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, 5, 0);
    std::thread reader([&]() { handler.refresh(SV_MAIN_PANEL_ACTIVE); });
    handler.panelRead.acquire();
    // The older pass has read 5 and not handed it over yet; this newer
    // one reads 9 and must not be overwritten by it.
    sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, 9, 0);
    handler.refresh(SV_MAIN_PANEL_ACTIVE);
    QCOMPARE(handler.panel(), 0u);
    handler.release.release();
    reader.join();
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toUInt(), 5u);
    QCOMPARE(spy.at(1).at(0).toUInt(), 9u);
    QCOMPARE(handler.panel(), 9u);
}

void HandOverTest::onePassArrivesTogether()
{
    PausingHandler handler;
    sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, 3, 0);
    sim_set_bool(m_standIn.sim(), SV_INNER_SERVICE_MENU_ACTIVE, true, 0);
    sim_set_bool(m_standIn.sim(), SV_OUTER_SERVICE_MENU_ACTIVE, true, 0);
    // Every signal of the pass finds all of the pass's values stored.
    QStringList seen;
    auto record = [&]() {
        seen << QStringLiteral("%1 %2 %3").arg(handler.panel()).arg(handler.inner()).arg(handler.outer());
    };
    connect(&handler, &PausingHandler::panelChanged, this, record);
    connect(&handler, &PausingHandler::innerChanged, this, record);
    connect(&handler, &PausingHandler::outerChanged, this, record);
    std::thread reader([&]() { handler.refresh(0); });
    handler.panelRead.acquire();
    handler.release.release();
    reader.join();
    QTRY_COMPARE(seen.size(), 3);
    QCOMPARE(seen, (QStringList{"3 1 1", "3 1 1", "3 1 1"}));
    // On the GUI thread as well.
    seen.clear();
    sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, 4, 0);
    sim_set_bool(m_standIn.sim(), SV_INNER_SERVICE_MENU_ACTIVE, false, 0);
    handler.refresh(0);
    QCOMPARE(seen, (QStringList{"4 0 1", "4 0 1", "4 0 1"}));
}

void HandOverTest::emptyPassWakesNothing()
{
    PausingHandler handler;
    handler.stagesPanel = false;
    QueuedCalls calls;
    std::thread reader([&]() {
        handler.release.release();
        handler.refresh(SV_MAIN_PANEL_ACTIVE);
    });
    reader.join();
    QTest::qWait(0);
    QCOMPARE(calls.count, 0);
    // A pass with a value still wakes it once.
    handler.stagesPanel = true;
    sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, 6, 0);
    std::thread second([&]() {
        handler.release.release();
        handler.refresh(SV_MAIN_PANEL_ACTIVE);
    });
    second.join();
    QTRY_COMPARE(handler.panel(), 6u);
    QCOMPARE(calls.count, 1);
}

void HandOverTest::passBehindAnEmptyOneArrivesWhenItEnds()
{
    PausingHandler handler;
    handler.stagesPanel = false;
    QSignalSpy spy(&handler, &PausingHandler::innerChanged);
    sim_set_bool(m_standIn.sim(), SV_INNER_SERVICE_MENU_ACTIVE, true, 0);
    QueuedCalls calls;
    std::thread older([&]() { handler.refresh(SV_MAIN_PANEL_ACTIVE); });
    handler.panelRead.acquire();
    // The newer pass ends first; it waits for the older, empty one.
    std::thread newer([&]() { handler.refresh(SV_INNER_SERVICE_MENU_ACTIVE); });
    newer.join();
    QTest::qWait(0);
    QCOMPARE(spy.count(), 0);
    handler.release.release();
    older.join();
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(handler.inner(), true);
    QCOMPARE(calls.count, 1);
}

void HandOverTest::sweepHandsOverInOneCall()
{
    PausingHandler first;
    OnChangeHandler second;
    sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, 8, 0);
    QStringList seen;
    connect(&first, &PausingHandler::panelChanged, this,
            [&](uint panel) { seen << QStringLiteral("first %1").arg(panel); });
    connect(&second, &OnChangeHandler::panelChanged, this,
            [&](uint panel) { seen << QStringLiteral("second %1").arg(panel); });
    QueuedCalls calls;
    std::thread reader([&]() {
        AbstractEventHandler::SweepHandOver sweep;
        first.release.release();
        first.refresh(SV_MAIN_PANEL_ACTIVE);
        second.refresh(SV_MAIN_PANEL_ACTIVE);
    });
    reader.join();
    QTRY_COMPARE(seen.size(), 2);
    QCOMPARE(seen, (QStringList{"first 8", "second 8"}));
    QCOMPARE(calls.count, 1);
}

QTEST_MAIN(HandOverTest)
#include "core_hand_over.moc"
