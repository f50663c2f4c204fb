// Qt Quick tests of the decorative-light, DALI and LED firmware pages,
// loaded precompiled from the resources every configuration carries, on QML
// stand-ins for the handlers they read and write (the theme's from the
// appearance pages' tests).
#include <QDir>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>

#include "standinsetup.h"

class LightingPagesSetup : public StandInTestSetup
{
public:
    LightingPagesSetup() : StandInTestSetup(QStringLiteral(LIGHTING_PAGES_STANDINS_DIR)) {}

protected:
    void prepare(QQmlEngine *engine) override
    {
        qmlRegisterType<DisplayKinds>("LightingStandIns", 1, 0, "DisplayKinds");
        setUpStandIns(engine, QStringLiteral(THEME_PAGES_STANDINS_DIR));
        QDir().mkpath(QStringLiteral(LIGHTING_PAGES_GALLERY_DIR));
        engine->rootContext()->setContextProperty(QStringLiteral("galleryDir"),
                                                  QStringLiteral(LIGHTING_PAGES_GALLERY_DIR));
    }
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    LightingPagesSetup setup;
    return setup.run(argc, argv, "lighting_pages", QUICK_TEST_SOURCE_DIR);
}

