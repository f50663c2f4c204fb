// Qt Quick tests of the music panels and controls, loaded precompiled from
// the resources every configuration carries, over handler stand-ins that
// journal what the panels write; the theme and session stand-ins are the
// widget tests'. Grabs of every panel go to the gallery folder.
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>

#include "handlerstandin.h"
#include "standinsetup.h"

class AudioPanelsSetup : public StandInTestSetup
{
public:
    AudioPanelsSetup() : StandInTestSetup(QStringLiteral(AUDIO_PANELS_STANDINS_DIR)) {}

protected:
    void prepare(QQmlEngine *engine) override
    {
        auto *wlan = new QQmlPropertyMap(engine);
        wlan->insert(QStringLiteral("available"), 1u);
        wlan->insert(QStringLiteral("BLUETOOTH_FLAG"), 1u);
        QQmlContext *context = engine->rootContext();
        QDir().mkpath(QStringLiteral(AUDIO_PANELS_GALLERY_DIR));
        context->setContextProperty(QStringLiteral("galleryDir"), QStringLiteral(AUDIO_PANELS_GALLERY_DIR));
        context->setContextProperty(QStringLiteral("audioHandler"), new AudioHandlerStandIn(engine));
        context->setContextProperty(QStringLiteral("bluetoothHandler"), new JournalingStandIn(engine));
        context->setContextProperty(QStringLiteral("wlanMenuEventHandler"), wlan);
    }
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    AudioPanelsSetup setup;
    return setup.run(argc, argv, "audio_panels", QUICK_TEST_SOURCE_DIR);
}
