#include "eventhandlermanager.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "client.h"
#include "languagemenueventhandler.h"
#include "systemfont.h"

namespace {

// Run as the application object goes, after the engine: the items it took
// down handed parts of themselves to deleteLater (a canvas its texture),
// and no event loop takes those up any more.
void deleteDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool presentOn(Presence presence, DisplaySide side)
{
    return presence == Presence::Both || (presence == Presence::OuterOnly) == (side == DisplaySide::Outer);
}

}  // namespace

EventHandlerManager::EventHandlerManager(const Configuration &configuration, const Registry &registry)
    : m_application(configuration.application), m_afterFailedWait(registry.afterFailedWait)
{
    for (const RegistryEntry &entry : registry.entries) {
        if (presentOn(entry.presence, configuration.side))
            m_handlers.append(&entry.instance());
    }
    qAddPostRoutine(&deleteDeferred);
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
    engine.rootContext()->setContextProperty(QStringLiteral("systemFontSource"), systemFontUrl());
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
    AbstractEventHandler::SweepHandOver sweep;
    for (AbstractEventHandler *handler : qAsConst(m_handlers))
        handler->refresh(stateval_id);
}

bool EventHandlerManager::sweepAfterFailedWait()
{
    const unsigned long failuresBefore = client_connection_failures();
    if (m_afterFailedWait)
        m_afterFailedWait();
    sleep(1);
    refreshAll(0);
    return client_connection_failures() == failuresBefore;
}

void *EventHandlerManager::refreshThread(void *manager)
{
    auto *self = static_cast<EventHandlerManager *>(manager);
    // centrald can come back during a sweep: the reads made before then
    // failed, and no change will announce their values again. So sweeps
    // follow until one meets no lost connection.
    bool sweepPending = false;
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
        }
        if (result == -1 || sweepPending)
            sweepPending = !self->sweepAfterFailedWait();
    }
}
