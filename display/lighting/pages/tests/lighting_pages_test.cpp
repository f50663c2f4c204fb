// Qt Quick tests of the decorative-light, DALI and LED firmware pages,
// loaded precompiled from the resources every configuration carries, on QML
// stand-ins for the handlers they read and write (the theme's from the
// appearance pages' tests).
#include <QDir>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>

#include "standinsetup.h"

// The display kinds of the video menu handler, as a base for its QML
// stand-in (QML property names cannot start with a capital).
class DisplayKinds : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint DISPLAY_VIDEO MEMBER DISPLAY_VIDEO CONSTANT)
    Q_PROPERTY(uint DISPLAY_STELO MEMBER DISPLAY_STELO CONSTANT)
    Q_PROPERTY(uint DISPLAY_T73 MEMBER DISPLAY_T73 CONSTANT)
    Q_PROPERTY(uint DISPLAY_P58 MEMBER DISPLAY_P58 CONSTANT)

public:
    using QObject::QObject;

private:
    const uint DISPLAY_VIDEO = 2;
    const uint DISPLAY_STELO = 3;
    const uint DISPLAY_T73 = 4;
    const uint DISPLAY_P58 = 5;
};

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

#include "lighting_pages_test.moc"
