// The program's refresh thread with centrald stopped: after a failed wait the
// tanning handler shows the display's own no-communication error, and the
// next successful read of 153 clears it.
#include <QGuiApplication>
#include <QtTest>

#include "coretest.h"
#include "eventhandlermanager.h"
#include "tanningeventhandler.h"

class TanningLostDaemonTest : public QObject
{
    Q_OBJECT

private slots:
    void errorWhileCentraldIsAway();

private:
    StandIn m_standIn;
};

void TanningLostDaemonTest::errorWhileCentraldIsAway()
{
    EventHandlerManager::instance();
    TanningEventHandler &tanning = TanningEventHandler::instance();
    QVERIFY(!tanning.error());
    {
        OutputCapture quiet(STDERR_FILENO);
        m_standIn.stop();
        QTRY_VERIFY(tanning.error());
        QCOMPARE(tanning.errorCaption(), QStringLiteral("STÖRUNG"));
        QCOMPARE(tanning.errorMessage(), QStringLiteral("Keine Kommunikation mit Systembackend möglich"));
        QCOMPARE(tanning.errorType(), QStringLiteral("err"));
        QCOMPARE(tanning.errorUser(), QStringLiteral("block"));
        m_standIn.restart();
        QTRY_VERIFY_WITH_TIMEOUT(!tanning.error(), 10000);
    }
}

int main(int argc, char **argv)
{
    Configuration::select(APPLICATION_T73INNEN);
    QGuiApplication app(argc, argv);
    TanningLostDaemonTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tanning_lost_daemon_test.moc"
