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
    // The first call creates every handler and starts the refresh thread.
    static EventHandlerManager &instance();

    const QVector<AbstractEventHandler *> &handlers() const { return m_handlers; }
    bool running() const { return m_running; }
    // True once the refresh thread has returned.
    bool refreshThreadEnded() const { return m_refreshThreadEnded; }

    // Publishes every handler under its context name, then the manager as
    // eventHandlerManager, and gives every handler the engine.
    void registerContextProperties(QQmlApplicationEngine &engine);
    // After the root document is loaded.
    void connectHandlers(QGuiApplication &app, QQmlApplicationEngine &engine);
    // refresh(stateval_id) on every handler in registry order.
    void refreshAll(uint32_t stateval_id);

private:
    explicit EventHandlerManager(const Configuration &configuration);
    static void *refreshThread(void *manager);

    const uint APPLICATION_INNEN = ::APPLICATION_INNEN;
    const uint APPLICATION_AUSSEN = ::APPLICATION_AUSSEN;
    const uint APPLICATION_STELO = ::APPLICATION_STELO;
    const uint APPLICATION_T73INNEN = ::APPLICATION_T73INNEN;
    const uint APPLICATION_T73AUSSEN = ::APPLICATION_T73AUSSEN;
    const uint APPLICATION_T73REDAUSSEN = ::APPLICATION_T73REDAUSSEN;
    const uint APPLICATION_T73REDINNEN = ::APPLICATION_T73REDINNEN;

    const uint m_application;
    QVector<AbstractEventHandler *> m_handlers;
    std::atomic<bool> m_running{true};
    std::atomic<bool> m_refreshThreadEnded{false};
    pthread_t m_refreshThread;
};
