// Pages in a window of this process on the program's handlers, loaded as the
// program loads its root: the page font, the handlers published, the
// document, then the handlers connected to it. Include after <QtTest>.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QtTest>
#include <unistd.h>

#include "client.h"
#include "coretest.h"
#include "eventhandlermanager.h"
#include "keepgldriver.h"
#include "patience.h"

// A 1280 x 800 window around `items`, which may name every document of the
// resources.
inline QByteArray hostWindow(const QByteArray &items)
{
    return QByteArray("import QtQuick 2.15\n"
                      "import QtQuick.Window 2.15\n"
                      "import \"qrc:/\"\n"
                      "Window {\n"
                      "    width: 1280\n"
                      "    height: 800\n"
                      "    visible: true\n") +
           items + "}\n";
}

// Every QML warning of the engine is added to `warnings`.
inline void loadOnHandlers(QQmlApplicationEngine &engine, const QByteArray &document, QStringList *warnings)
{
    keepGlDriverLoaded();
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(":/FuturaBook.ttf"));
    QVERIFY(font != -1);
    QFont::insertSubstitutions(QStringLiteral("Futura Bk BT"), QFontDatabase::applicationFontFamilies(font));

    EventHandlerManager &manager = EventHandlerManager::instance();
    manager.registerContextProperties(engine);
    QObject::connect(&engine, &QQmlEngine::warnings, [warnings](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            *warnings << error.toString();
    });
    engine.loadData(document);
    QVERIFY(!engine.rootObjects().isEmpty());
    {
        OutputCapture quiet(STDOUT_FILENO);
        manager.connectHandlers(*qGuiApp, engine);
    }
    QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QQuickWindow *>(engine.rootObjects().first())));
}

// A service switch tapped off, then on again: each tap one request with
// origin 1, and the switch moves only when centrald reports the value.
// `tap` is the page test's own touch.
// Since the journal was cleared: two writes of `command`, both of `id`, with
// these values and origin 1.
inline void expectTwoUserWrites(const StandIn &standIn, uint16_t command, uint16_t id, const std::string &first,
                                const std::string &second)
{
    const std::vector<SimRequest> writes = standIn.requests(command, id);
    QCOMPARE(int(writes.size()), 2);
    QCOMPARE(writes[0].value, first);
    QCOMPARE(writes[1].value, second);
    for (const SimRequest &write : writes)
        QCOMPARE(write.origin, uint32_t(ORIGIN_USER));
    QCOMPARE(sim_journal_count(standIn.sim(), command), 2);
}

template <typename Tap>
void tapSwitchOffAndOn(const StandIn &standIn, QQuickItem *target, uint16_t id, Tap tap)
{
    Sim *sim = standIn.sim();
    QVERIFY(sim_set_bool(sim, id, true));
    QTRY_VERIFY(target->property("checked").toBool());
    QTRY_VERIFY(target->isEnabled());
    sim_journal_clear(sim);
    tap(target);
    QVERIFY(sim_journal_wait(sim, IPC_CMD_SET_BOOL, id, 1, STEP_TIMEOUT_MS));
    QTRY_VERIFY(!target->property("checked").toBool());
    tap(target);
    QVERIFY(sim_journal_wait(sim, IPC_CMD_SET_BOOL, id, 2, STEP_TIMEOUT_MS));
    QTRY_VERIFY(target->property("checked").toBool());
    expectTwoUserWrites(standIn, IPC_CMD_SET_BOOL, id, "0", "1");
}
