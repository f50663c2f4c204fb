// Qt Quick tests of the date/time, network and MQTT pages, loaded
// precompiled from the resources every configuration carries, with QML
// stand-ins for the handlers they read and write. A QML warning fails the
// test that caused it, and one outside any test fails the run.
#include <QObject>
#include <QQmlEngine>
#include <QtQuickTest>

#include "keepgldriver.h"
#include "qmlwarnings.h"
#include "standinsetup.h"

// The connectivity bits of the network handler, as a base for its QML
// stand-in (QML property names cannot start with a capital).
class ConnectivityFlags : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint WIFI_FLAG MEMBER WIFI_FLAG CONSTANT)
    Q_PROPERTY(uint ETHERNET_FLAG MEMBER ETHERNET_FLAG CONSTANT)
    Q_PROPERTY(uint BLUETOOTH_FLAG MEMBER BLUETOOTH_FLAG CONSTANT)

public:
    using QObject::QObject;

private:
    const uint WIFI_FLAG = 4;
    const uint ETHERNET_FLAG = 2;
    const uint BLUETOOTH_FLAG = 1;
};

class SettingsPagesSetup : public QObject
{
    Q_OBJECT
public:
    int strayWarnings() const { return m_strayWarnings; }

public slots:
    void applicationAvailable() { keepGlDriverLoaded(); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        qmlRegisterType<ConnectivityFlags>("SettingsStandIns", 1, 0, "ConnectivityFlags");
        setUpStandIns(engine, QStringLiteral(SETTINGS_PAGES_STANDINS_DIR));
        failOnQmlWarnings(engine, &m_strayWarnings);
    }

private:
    int m_strayWarnings = 0;
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    SettingsPagesSetup setup;
    const int failed = quick_test_main_with_setup(argc, argv, "settings_pages", QUICK_TEST_SOURCE_DIR, &setup);
    return failed != 0 || setup.strayWarnings() != 0 ? 1 : 0;
}

#include "settings_pages_test.moc"
