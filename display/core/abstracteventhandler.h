// Base of every handler. A handler declares its values with handlervalue.h
// and its reads as one table of rows that refreshTable() walks; reads run on
// whatever thread calls refresh(), the values one pass produces are stored
// and signalled together on the GUI thread, in the order of the passes.
#pragma once

#include <QByteArray>
#include <QMetaMethod>
#include <QObject>
#include <QString>
#include <QVector>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "client.h"
#include "handlervalue.h"

class QJSEngine;
class QQmlApplicationEngine;

// No Q_OBJECT: it adds no signals, slots or properties, so each handler's
// meta-object has QObject as its direct super class.
class AbstractEventHandler : public QObject
{
public:
    // When a stored value is signalled: after every successful read, only
    // when it changed, or only when it changed except in refresh(0).
    enum class Emit { Always, OnChange, OnChangeExceptAll };

    // One staged value: stores it on the GUI thread and returns what then
    // signals it, or nothing when it is not to be signalled.
    using Store = std::function<std::function<void()>()>;

    // The staged values of one pass: stored together, then signalled in
    // order, so a signal finds every value of its pass in place.
    struct Batch {
        std::vector<Store> stores;
        bool finished = false;
        void apply() const;
    };

    // What one refresh pass hands to the GUI thread.
    class Pass
    {
    public:
        explicit Pass(uint32_t id) : m_id(id) {}
        uint32_t id() const { return m_id; }
        bool all() const { return m_id == 0; }
        void stage(Store store) { m_batch->stores.push_back(std::move(store)); }

    private:
        friend class AbstractEventHandler;
        uint32_t m_id;
        std::shared_ptr<Batch> m_batch = std::make_shared<Batch>();
        bool m_handedOver = false;  // false: applied at the end of the pass
    };

    // One line of a handler's table. Made by value(), derived() or
    // computed() below, adjusted by the chained modifiers.
    struct Row {
        QVector<uint16_t> ids;    // refresh ids that run the row, besides 0
        QVector<uint16_t> reads;  // statevals read, in order
        const char *failure = nullptr;  // stderr line (newline added) when the read fails
        bool endsPass = false;
        bool everyId = false;
        QVector<QMetaMethod> notifies;  // signals the row may emit
        std::function<bool(AbstractEventHandler &, Pass &)> run;

        // A failed read ends the pass: the rows after it are not run.
        Row &endingPass() { endsPass = true; return *this; }
        // Also runs for these refresh ids.
        Row &alsoFor(std::initializer_list<uint16_t> more) { ids += QVector<uint16_t>(more); return *this; }
        // Runs for every refresh id (the clock).
        Row &forEveryId() { everyId = true; return *this; }
        bool runsFor(uint32_t id) const { return id == 0 || everyId || ids.contains(static_cast<uint16_t>(id)); }
    };

    using Table = QVector<Row>;

    // One value that derived() stores from its read.
    template <typename R>
    struct Output {
        QMetaMethod notify;
        std::function<void(AbstractEventHandler &, Pass &, const R &)> store;
    };

    explicit AbstractEventHandler(const QString &contextName);

    // Re-reads the values bound to stateval_id, or all of them for 0.
    virtual void refresh(uint32_t stateval_id) = 0;
    // Called once after the root document is loaded.
    virtual void connectQmlItems(QQmlApplicationEngine *engine);

    const QString &contextName() const { return m_contextName; }
    void setEngine(QJSEngine *engine) { m_engine = engine; }
    // The rows the handler's refresh walks (empty for hand-written ones).
    const Table &table() const { return m_table; }

    // Readers, one per stateval type; false when the read failed. Texts are
    // 200-byte UTF-8 strings, buffers are sized by a first read (a length
    // above BUFFER_MAX_BYTES is refused as a failed read).
    static bool read(uint16_t id, bool *value);
    static bool read(uint16_t id, uint32_t *value);
    static bool read(uint16_t id, int32_t *value);
    static bool read(uint16_t id, uint64_t *value);
    static bool read(uint16_t id, int64_t *value);
    static bool read(uint16_t id, float *value);
    static bool read(uint16_t id, QString *value);
    static bool read(uint16_t id, QByteArray *value);

    // While one lives on a thread, the passes its handlers hand over reach
    // the GUI thread in one queued call when it ends, not one per pass; each
    // handler's passes keep their order. The refresh thread holds one per sweep.
    class SweepHandOver
    {
    public:
        SweepHandOver();
        ~SweepHandOver();
        SweepHandOver(const SweepHandOver &) = delete;
        SweepHandOver &operator=(const SweepHandOver &) = delete;

    private:
        friend class AbstractEventHandler;
        QVector<AbstractEventHandler *> m_handlers;
        SweepHandOver *m_outer;
    };

    // While one lives, failed writes go to stderr instead of the engine:
    // for writes the program makes itself while no JavaScript runs.
    class WritesOutsideScript
    {
    public:
        WritesOutsideScript();
        ~WritesOutsideScript();
        WritesOutsideScript(const WritesOutsideScript &) = delete;
        WritesOutsideScript &operator=(const WritesOutsideScript &) = delete;
    };

    // Row makers, used in a handler's constructor (or next to it).
    // Reads the stateval with the reader of T and stores it.
    template <class H, typename T, typename Arg>
    static Row value(uint16_t id, T H::*field, void (H::*notify)(Arg), const char *failure,
                     Emit when = Emit::Always);
    // Reads the stateval once as R and stores every output made by to().
    template <typename R, typename... Outputs>
    static Row derived(uint16_t id, const char *failure, Outputs... outputs);
    // One output of derived(): field = convert(raw).
    template <typename R, class H, typename T, typename Arg, typename Convert>
    static Output<R> to(T H::*field, void (H::*notify)(Arg), Convert convert, Emit when = Emit::Always);
    // A row the handler writes itself: step reads what `reads` names, stages
    // its values and returns false when a read failed (after printing its
    // own lines, unless the row's failure line says it).
    template <class H>
    static Row computed(QVector<uint16_t> ids, QVector<uint16_t> reads, bool (H::*step)(Pass &),
                        const char *failure = nullptr);

protected:
    enum class Translation { Translated, Untranslated };

    void setTable(Table table);
    // The shared refresh: runs every row of the table that stateval_id selects.
    void refreshTable(uint32_t stateval_id);
    // One pass of reads with the hand-over around it, for computed parts
    // run outside the table (see refreshTable).
    void runPass(uint32_t stateval_id, const std::function<void(Pass &)> &reads);

    // Stores value in field and signals it in the pass, by the rule of when.
    template <class H, typename T, typename Arg>
    void stage(Pass &pass, T H::*field, void (H::*notify)(Arg), T value, Emit when = Emit::Always);
    // Signals notify with value in the pass without storing anything.
    template <class H, typename T, typename Arg>
    void stageSignal(Pass &pass, void (H::*notify)(Arg), T value);

    // Handlers that guard their fields with a lock of their own compare and
    // store under it on the reading thread; getters read under it too.
    void setStoreLock(std::mutex *lock) { m_storeLock = lock; }
    template <typename T>
    T loaded(const T &field) const
    {
        if (!m_storeLock)
            return field;
        std::lock_guard<std::mutex> locker(*m_storeLock);
        return field;
    }

    // Writers: one request with origin (ORIGIN_USER unless given); a failure
    // raises failureText (see raise). Strings go out in the local 8-bit encoding.
    void write(uint16_t id, bool value, const char *failureText, uint32_t origin = ORIGIN_USER) const;
    void write(uint16_t id, uint32_t value, const char *failureText, uint32_t origin = ORIGIN_USER) const;
    void write(uint16_t id, uint64_t value, const char *failureText, uint32_t origin = ORIGIN_USER) const;
    void write(uint16_t id, float value, const char *failureText, uint32_t origin = ORIGIN_USER) const;
    void write(uint16_t id, const QString &value, const char *failureText, uint32_t origin = ORIGIN_USER) const;
    void write(uint16_t id, const QByteArray &value, const char *failureText, uint32_t origin = ORIGIN_USER) const;
    void trigger(uint16_t id, const char *failureText, uint32_t origin = ORIGIN_USER) const;
    // Raises failureText when result is not 1.
    void checkWrite(int result, const char *failureText) const;
    // A JavaScript error with the text translated in the handler's class
    // context (or not), or the untranslated text on stderr without a
    // newline while no engine is attached or no script runs.
    void raise(const char *failureText, Translation translation = Translation::Translated) const;

private:
    static bool shouldStore(Emit when, bool all, bool changed)
    {
        return when == Emit::Always || changed || (when == Emit::OnChangeExceptAll && all);
    }
    void beginPass(Pass &pass);
    void endPass(Pass &pass);
    void applyFinishedPasses();
    // Has applyFinishedPasses run on the GUI thread, in the sweep if one lives.
    void scheduleApply();

    QString m_contextName;
    QJSEngine *m_engine = nullptr;
    Table m_table;
    // Every id some row of the table runs for, sorted, so that a refresh
    // for another id returns at once; or every id, when a row says so.
    std::vector<uint16_t> m_tableIds;
    bool m_tableRunsForEveryId = false;
    std::mutex *m_storeLock = nullptr;
    // Passes handed over and not yet applied, in the order they began.
    std::mutex m_handOverLock;
    std::deque<std::shared_ptr<Batch>> m_pending;
};

template <class H, typename T, typename Arg>
void AbstractEventHandler::stage(Pass &pass, T H::*field, void (H::*notify)(Arg), T value, Emit when)
{
    H *handler = static_cast<H *>(this);
    const bool all = pass.all();
    if (m_storeLock) {
        {
            std::lock_guard<std::mutex> locker(*m_storeLock);
            if (!shouldStore(when, all, !(handler->*field == value)))
                return;
            handler->*field = value;
        }
        stageSignal(pass, notify, value);
        return;
    }
    pass.stage([handler, field, notify, value, when, all]() -> std::function<void()> {
        if (!shouldStore(when, all, !(handler->*field == value)))
            return nullptr;
        handler->*field = value;
        return [handler, notify, value]() { emit(handler->*notify)(value); };
    });
}

template <class H, typename T, typename Arg>
void AbstractEventHandler::stageSignal(Pass &pass, void (H::*notify)(Arg), T value)
{
    H *handler = static_cast<H *>(this);
    pass.stage([handler, notify, value]() -> std::function<void()> {
        return [handler, notify, value]() { emit(handler->*notify)(value); };
    });
}

template <class H, typename T, typename Arg>
AbstractEventHandler::Row AbstractEventHandler::value(uint16_t id, T H::*field, void (H::*notify)(Arg),
                                                      const char *failure, Emit when)
{
    return derived<T>(id, failure, to<T>(field, notify, [](const T &raw) { return raw; }, when));
}

template <typename R, class H, typename T, typename Arg, typename Convert>
AbstractEventHandler::Output<R> AbstractEventHandler::to(T H::*field, void (H::*notify)(Arg), Convert convert,
                                                         Emit when)
{
    return {QMetaMethod::fromSignal(notify),
            [field, notify, convert, when](AbstractEventHandler &self, Pass &pass, const R &raw) {
                self.stage(pass, field, notify, static_cast<T>(convert(raw)), when);
            }};
}

template <typename R, typename... Outputs>
AbstractEventHandler::Row AbstractEventHandler::derived(uint16_t id, const char *failure, Outputs... outputs)
{
    Row row;
    row.ids = {id};
    row.reads = {id};
    row.failure = failure;
    row.notifies = {outputs.notify...};
    row.run = [id, outputs...](AbstractEventHandler &self, Pass &pass) {
        R raw{};
        if (!read(id, &raw))
            return false;
        (outputs.store(self, pass, raw), ...);
        return true;
    };
    return row;
}

template <class H>
AbstractEventHandler::Row AbstractEventHandler::computed(QVector<uint16_t> ids, QVector<uint16_t> reads,
                                                         bool (H::*step)(Pass &), const char *failure)
{
    Row row;
    row.ids = std::move(ids);
    row.reads = std::move(reads);
    row.failure = failure;
    row.run = [step](AbstractEventHandler &self, Pass &pass) { return (static_cast<H &>(self).*step)(pass); };
    return row;
}
