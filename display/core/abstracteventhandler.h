// Base of every handler: reads run on whatever thread calls refresh(), the
// values they produce are stored and signalled on the GUI thread.
#pragma once

#include <QAtomicInt>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QThread>
#include <cstdint>
#include <cstdio>

class QJSEngine;
class QQmlApplicationEngine;

// No Q_OBJECT: it adds no signals, slots or properties, so each handler's
// meta-object has QObject as its direct super class.
class AbstractEventHandler : public QObject
{
public:
    explicit AbstractEventHandler(const QString &contextName);

    // Re-reads the values bound to stateval_id, or all of them for 0.
    virtual void refresh(uint32_t stateval_id) = 0;
    // Called once after the root document is loaded.
    virtual void connectQmlItems(QQmlApplicationEngine *engine);

    const QString &contextName() const { return m_contextName; }
    void setEngine(QJSEngine *engine) { m_engine = engine; }

protected:
    enum class Emit { Always, OnChange };

    static bool wants(uint32_t stateval_id, uint16_t id) { return stateval_id == 0 || stateval_id == id; }

    // Runs apply on the GUI thread: at once when called there and nothing is
    // still queued, otherwise queued behind what was handed over before.
    template <typename Apply>
    void applyOnGuiThread(Apply apply)
    {
        if (QThread::currentThread() == thread() && m_queued.loadAcquire() == 0) {
            apply();
            return;
        }
        m_queued.ref();
        QMetaObject::invokeMethod(
            this,
            [this, apply]() {
                m_queued.deref();
                apply();
            },
            Qt::QueuedConnection);
    }

    // Stores value in field and emits notify with it, on the GUI thread; with
    // Emit::OnChange the comparison is made there too.
    template <class Handler, typename T, typename Arg>
    void store(T Handler::*field, T value, void (Handler::*notify)(Arg), Emit when = Emit::Always)
    {
        auto *handler = static_cast<Handler *>(this);
        applyOnGuiThread([handler, field, value, notify, when]() {
            if (when == Emit::OnChange && handler->*field == value)
                return;
            handler->*field = value;
            emit(handler->*notify)(value);
        });
    }

    // The reading convention for one value: for a matching id read it, store
    // and signal it, or print failureLine and keep the old value.
    template <class Handler, typename T, typename Arg>
    void refreshValue(uint32_t stateval_id, uint16_t id, T Handler::*field, void (Handler::*notify)(Arg),
                      const char *failureLine, Emit when = Emit::Always)
    {
        if (!wants(stateval_id, id))
            return;
        T value{};
        if (read(id, &value))
            store(field, value, notify, when);
        else
            fputs(failureLine, stderr);
    }

    // The writing convention: when result is 0, a JavaScript error with the
    // text translated in the handler's class context, or the untranslated
    // text on stderr while no engine is attached.
    void checkWrite(int result, const char *failureText) const;

private:
    static bool read(uint16_t id, bool *value);
    static bool read(uint16_t id, uint32_t *value);

    QString m_contextName;
    QJSEngine *m_engine = nullptr;
    QAtomicInt m_queued;
};
