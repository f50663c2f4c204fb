// Qt Quick tests of the date/time, network and MQTT pages, loaded
// precompiled from the resources every configuration carries, with QML
// stand-ins for the handlers they read and write. A QML warning fails the
// test that caused it, and one outside any test fails the run.
#include <QObject>
#include <QQmlEngine>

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

class SettingsPagesSetup : public StandInTestSetup
{
public:
    SettingsPagesSetup() : StandInTestSetup(QStringLiteral(SETTINGS_PAGES_STANDINS_DIR)) {}

protected:
    void prepare(QQmlEngine *) override
    {
        qmlRegisterType<ConnectivityFlags>("SettingsStandIns", 1, 0, "ConnectivityFlags");
    }
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    SettingsPagesSetup setup;
    return setup.run(argc, argv, "settings_pages", QUICK_TEST_SOURCE_DIR);
}

#include "settings_pages_test.moc"
