#include "startup.h"

#include <QCursor>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QSurfaceFormat>
#include <QUrl>
#include <chrono>
#include <cstdio>
#include <thread>

#include "configmenueventhandler.h"
#include "configuration.h"
#include "datetimeeventhandler.h"
#include "eventhandlermanager.h"
#include "plainactivityfilter.h"
#include "processsignals.h"

void installPageFont()
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/FuturaBook.ttf"));
    if (id == -1) {
        fputs("Failed to load font :/FuturaBook.ttf\n", stderr);
        return;
    }
    QFont::insertSubstitutions(QStringLiteral("Futura Bk BT"), QFontDatabase::applicationFontFamilies(id));
}

void clockThread()
{
    DateTimeEventHandler &dateTime = DateTimeEventHandler::instance();
    for (;;) {
        dateTime.refresh(1);
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

namespace {

void hidePointer()
{
    const QCursor blank(Qt::BlankCursor);
    QGuiApplication::setOverrideCursor(blank);
    QGuiApplication::changeOverrideCursor(blank);
}

}  // namespace

int runDisplay(int argc, char **argv)
{
    const Configuration &configuration = Configuration::current();

    installSignalHandlers();
    if (configuration.virtualKeyboard)
        qputenv("QT_IM_MODULE", "qtvirtualkeyboard");

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication app(argc, argv);
    hidePointer();
    const QString name = QString::fromUtf8(configuration.applicationName);
    QGuiApplication::setApplicationName(name);
    QGuiApplication::setApplicationDisplayName(name);
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSamples(8);
    QSurfaceFormat::setDefaultFormat(format);
    installPageFont();

    QQmlApplicationEngine engine;
    // No document or picture comes in "+selector" variants, and the engine's
    // file selector would look for them beside every file it loads.
    engine.setUrlInterceptor(nullptr);
    const QUrl root(QString::fromUtf8(configuration.rootDocument));
    // The engine's loader thread reads the root's documents while the
    // handlers wait for their first values; the load below finds them read.
    QQmlComponent readAhead(&engine);
    readAhead.loadUrl(root, QQmlComponent::Asynchronous);
    EventHandlerManager &manager = EventHandlerManager::instance();
    manager.registerContextProperties(engine);

    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &app,
        [root](QObject *object, const QUrl &url) {
            if (!object && url == root)
                QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);
    engine.load(root);

    manager.connectHandlers(app, engine);
    app.installEventFilter(&PlainActivityFilter::instance());
    {
        // No script runs here: a failure goes to stderr, not into the engine.
        AbstractEventHandler::WritesOutsideScript outsideScript;
        ConfigMenuEventHandler::instance().setActive(false);
    }
    std::thread(clockThread).detach();

    return app.exec();
}
