// Qt Quick tests of the appearance panel and the colour picker, loaded
// precompiled from the resources every configuration carries, on QML
// stand-ins for the handlers they read and write.
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>

#include "standinsetup.h"

class ThemePagesSetup : public StandInTestSetup
{
public:
    ThemePagesSetup() : StandInTestSetup(QStringLiteral(THEME_PAGES_STANDINS_DIR)) {}

protected:
    void prepare(QQmlEngine *engine) override
    {
        QDir().mkpath(QStringLiteral(THEME_PAGES_GALLERY_DIR));
        engine->rootContext()->setContextProperty(QStringLiteral("galleryDir"),
                                                  QStringLiteral(THEME_PAGES_GALLERY_DIR));
    }
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    ThemePagesSetup setup;
    return setup.run(argc, argv, "theme_pages", QUICK_TEST_SOURCE_DIR);
}
