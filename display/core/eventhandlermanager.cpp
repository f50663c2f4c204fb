#include "eventhandlermanager.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "client.h"
#include "coloreventhandler.h"
#include "configmenueventhandler.h"
#include "languagemenueventhandler.h"
#include "plainactivityfilter.h"

namespace {

enum class Presence { Both, OuterOnly, InnerOnly };

struct RegistryEntry {
    AbstractEventHandler &(*instance)();
    Presence presence;
};

template <class Handler>
AbstractEventHandler &handlerInstance()
{
    return Handler::instance();
}

// Creation, publication, connectQmlItems and refresh order. A handler that
// sits at another place on the outer and the inner displays has two entries.
const RegistryEntry REGISTRY[] = {
    {&handlerInstance<ConfigMenuEventHandler>, Presence::Both},
    {&handlerInstance<LanguageMenuEventHandler>, Presence::Both},
    {&handlerInstance<PlainActivityFilter>, Presence::Both},
    {&handlerInstance<ColorEventHandler>, Presence::Both},
};

bool presentOn(Presence presence, DisplaySide side)
{
    return presence == Presence::Both || (presence == Presence::OuterOnly) == (side == DisplaySide::Outer);
}

}  // namespace

EventHandlerManager &EventHandlerManager::instance()
{
    // Never deleted: the refresh thread uses it until the process ends.
    static auto *manager = new EventHandlerManager(Configuration::current());
    return *manager;
}

EventHandlerManager::EventHandlerManager(const Configuration &configuration)
    : m_application(configuration.application)
{
    for (const RegistryEntry &entry : REGISTRY) {
        if (presentOn(entry.presence, configuration.side))
            m_handlers.append(&entry.instance());
    }
    if (pthread_create(&m_refreshThread, nullptr, &EventHandlerManager::refreshThread, this) != 0) {
        fputs("failed to create refresh thread\n", stderr);
        exit(1);
    }
}

void EventHandlerManager::registerContextProperties(QQmlApplicationEngine &engine)
{
    for (AbstractEventHandler *handler : qAsConst(m_handlers)) {
        engine.rootContext()->setContextProperty(handler->contextName(), handler);
        handler->setEngine(&engine);
    }
    engine.rootContext()->setContextProperty(QStringLiteral("eventHandlerManager"), this);
}

void EventHandlerManager::connectHandlers(QGuiApplication &app, QQmlApplicationEngine &engine)
{
    connect(&app, &QCoreApplication::aboutToQuit, this, [this]() { m_running = false; }, Qt::DirectConnection);
    for (AbstractEventHandler *handler : qAsConst(m_handlers))
        handler->connectQmlItems(&engine);
    LanguageMenuEventHandler::instance().initLanguage(app, engine);
}

void EventHandlerManager::refreshAll(uint32_t stateval_id)
{
    for (AbstractEventHandler *handler : qAsConst(m_handlers))
        handler->refresh(stateval_id);
}

void *EventHandlerManager::refreshThread(void *manager)
{
    auto *self = static_cast<EventHandlerManager *>(manager);
    for (;;) {
        uint32_t id = 0;
        const int result = client_get_next_changed(&id, 1000);
        if (result == 1) {
            self->refreshAll(id);
            if (!self->m_running) {
                self->m_refreshThreadEnded = true;
                return nullptr;
            }
        } else if (result == -1) {
            perror("Failed refresh statevals");
            sleep(1);
            self->refreshAll(0);
        }
    }
}
