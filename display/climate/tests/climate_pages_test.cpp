// Qt Quick tests of the climate pages, loaded precompiled from the
// resources every configuration carries, with QML stand-ins for the
// handlers they read and write. A QML warning fails the test that caused
// it, and one outside any test fails the run.
#include <QObject>
#include <QQmlEngine>

#include "standinsetup.h"

// Constants of the fan handler, as a base of its QML stand-in (QML property
// names cannot start with a capital).
class FanFlags : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint FEETFAN_CONFIG_FLAG MEMBER FEETFAN_CONFIG_FLAG CONSTANT)
    Q_PROPERTY(uint FANFLAG_NOFACE MEMBER FANFLAG_NOFACE CONSTANT)

public:
    using QObject::QObject;

private:
    const uint FEETFAN_CONFIG_FLAG = 4;
    const uint FANFLAG_NOFACE = 1;
};

class ClimatePagesSetup : public StandInTestSetup
{
public:
    ClimatePagesSetup() : StandInTestSetup(QStringLiteral(CLIMATE_PAGES_STANDINS_DIR)) {}

protected:
    void prepare(QQmlEngine *engine) override
    {
        qmlRegisterType<FanFlags>("ClimateStandIns", 1, 0, "FanFlags");
        qmlRegisterType<DisplayKinds>("ClimateStandIns", 1, 0, "DisplayKinds");
        // The theme's colours, the session and the clock, as the widgets' tests have them.
        setUpStandIns(engine, QStringLiteral(THEME_WIDGETS_STANDINS_DIR));
    }
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    ClimatePagesSetup setup;
    return setup.run(argc, argv, "climate_pages", QUICK_TEST_SOURCE_DIR);
}

#include "climate_pages_test.moc"
