// Creates the handlers in registry order, publishes them to QML and keeps
// them current from the refresh thread.
#pragma once

#include <QObject>
#include <QVector>
#include <atomic>
#include <pthread.h>

#include "abstracteventhandler.h"
#include "configuration.h"

class QGuiApplication;
class QQmlApplicationEngine;

// Where a handler is registered: on both display sides or on one only.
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

// The handlers in creation, publication, connectQmlItems and refresh order,
// and what the refresh thread calls after a failed wait, before its sleep.
struct Registry {
    QVector<RegistryEntry> entries;
    void (*afterFailedWait)();
};

class EventHandlerManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint application MEMBER m_application CONSTANT)
    Q_PROPERTY(uint APPLICATION_INNEN MEMBER APPLICATION_INNEN CONSTANT)
    Q_PROPERTY(uint APPLICATION_AUSSEN MEMBER APPLICATION_AUSSEN CONSTANT)
    Q_PROPERTY(uint APPLICATION_STELO MEMBER APPLICATION_STELO CONSTANT)
    Q_PROPERTY(uint APPLICATION_T73INNEN MEMBER APPLICATION_T73INNEN CONSTANT)
    Q_PROPERTY(uint APPLICATION_T73AUSSEN MEMBER APPLICATION_T73AUSSEN CONSTANT)
    Q_PROPERTY(uint APPLICATION_T73REDAUSSEN MEMBER APPLICATION_T73REDAUSSEN CONSTANT)
    Q_PROPERTY(uint APPLICATION_T73REDINNEN MEMBER APPLICATION_T73REDINNEN CONSTANT)

public:
    // The first call creates every handler of the program's registry and
    // starts the refresh thread (defined with the registry).
    static EventHandlerManager &instance();
    // The program's registry, which instance() uses.
    static const Registry &registry();
    // Creates the registry's handlers present on the configuration's side
    // and starts the refresh thread; never destroyed.
    EventHandlerManager(const Configuration &configuration, const Registry &registry);

    const QVector<AbstractEventHandler *> &handlers() const { return m_handlers; }
    bool running() const { return m_running; }
    // True once the refresh thread has returned.
    bool refreshThreadEnded() const { return m_refreshThreadEnded; }

    // Publishes every handler under its context name, then the manager as
    // eventHandlerManager and the root window's second face as
    // systemFontSource, and gives every handler the engine.
    void registerContextProperties(QQmlApplicationEngine &engine);
    // After the root document is loaded.
    void connectHandlers(QGuiApplication &app, QQmlApplicationEngine &engine);
    // refresh(stateval_id) on every handler in registry order; what they hand
    // over reaches the GUI thread in one queued call.
    void refreshAll(uint32_t stateval_id);

private:
    static void *refreshThread(void *manager);
    // After a failed wait: the registry's call, a second's pause, then
    // refresh(0) on every handler. True when no request in it lost the
    // connection to centrald.
    bool sweepAfterFailedWait();

    const uint APPLICATION_INNEN = ::APPLICATION_INNEN;
    const uint APPLICATION_AUSSEN = ::APPLICATION_AUSSEN;
    const uint APPLICATION_STELO = ::APPLICATION_STELO;
    const uint APPLICATION_T73INNEN = ::APPLICATION_T73INNEN;
    const uint APPLICATION_T73AUSSEN = ::APPLICATION_T73AUSSEN;
    const uint APPLICATION_T73REDAUSSEN = ::APPLICATION_T73REDAUSSEN;
    const uint APPLICATION_T73REDINNEN = ::APPLICATION_T73REDINNEN;

    const uint m_application;
    void (*const m_afterFailedWait)();
    QVector<AbstractEventHandler *> m_handlers;
    std::atomic<bool> m_running{true};
    std::atomic<bool> m_refreshThreadEnded{false};
    pthread_t m_refreshThread;
};
