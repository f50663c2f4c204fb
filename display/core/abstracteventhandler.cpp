#include "abstracteventhandler.h"

#include <algorithm>

#include <QCoreApplication>
#include <QJSEngine>
#include <QThread>
#include <cstdio>
#include <mutex>

#include "boundedbuffer.h"

namespace {

// Writes made while a WritesOutsideScript lives; GUI thread only.
int writesOutsideScript = 0;

// The innermost SweepHandOver of the thread, if one lives.
thread_local AbstractEventHandler::SweepHandOver *currentSweep = nullptr;

// Orders a sweep's list of handlers, filled on the refresh thread, before
// the GUI thread's reading of it in terms a race checker sees: Qt hands the
// queued call over under locks of its own library.
std::mutex sweepHandOverLock;

}  // namespace

AbstractEventHandler::AbstractEventHandler(const QString &contextName) : m_contextName(contextName)
{
    // refresh(uint32_t) and every invokable with a uint32_t parameter are
    // callable from QML only with the type registered under this name.
    static const int registered = qRegisterMetaType<uint32_t>("uint32_t");
    Q_UNUSED(registered)
    // A handler made by another thread (the clock thread asking first)
    // still belongs to the GUI thread, where its values are stored.
    if (QCoreApplication *app = QCoreApplication::instance())
        moveToThread(app->thread());
}

void AbstractEventHandler::connectQmlItems(QQmlApplicationEngine *) {}

AbstractEventHandler::WritesOutsideScript::WritesOutsideScript()
{
    writesOutsideScript++;
}

AbstractEventHandler::WritesOutsideScript::~WritesOutsideScript()
{
    writesOutsideScript--;
}

AbstractEventHandler::SweepHandOver::SweepHandOver() : m_outer(currentSweep)
{
    currentSweep = this;
}

AbstractEventHandler::SweepHandOver::~SweepHandOver()
{
    currentSweep = m_outer;
    if (m_handlers.isEmpty())
        return;
    // Every handler belongs to the GUI thread: the first one carries the call.
    std::lock_guard<std::mutex> handingOver(sweepHandOverLock);
    QMetaObject::invokeMethod(
        m_handlers.first(),
        [handlers = m_handlers]() {
            { std::lock_guard<std::mutex> handedOver(sweepHandOverLock); }
            for (AbstractEventHandler *handler : handlers)
                handler->applyFinishedPasses();
        },
        Qt::QueuedConnection);
}

void AbstractEventHandler::Batch::apply() const
{
    std::vector<std::function<void()>> signalling;
    for (const Store &store : stores) {
        if (std::function<void()> signal = store())
            signalling.push_back(std::move(signal));
    }
    for (const std::function<void()> &signal : signalling)
        signal();
}

void AbstractEventHandler::beginPass(Pass &pass)
{
    // The pass takes its place in the hand-over before it reads anything, so
    // a pass that begins later on the GUI thread is applied after it.
    std::lock_guard<std::mutex> locker(m_handOverLock);
    if (QThread::currentThread() == thread() && m_pending.empty())
        return;
    pass.m_handedOver = true;
    m_pending.push_back(pass.m_batch);
}

void AbstractEventHandler::endPass(Pass &pass)
{
    if (!pass.m_handedOver) {
        pass.m_batch->apply();
        return;
    }
    {
        std::lock_guard<std::mutex> locker(m_handOverLock);
        pass.m_batch->finished = true;
        // A pass that staged nothing leaves the queue at once. The GUI thread
        // is woken only when the oldest pass is finished: an older unfinished
        // one applies this one with its own when it ends.
        if (pass.m_batch->stores.empty())
            m_pending.erase(std::find(m_pending.begin(), m_pending.end(), pass.m_batch));
        if (m_pending.empty() || !m_pending.front()->finished)
            return;
    }
    scheduleApply();
}

void AbstractEventHandler::scheduleApply()
{
    if (currentSweep) {
        if (!currentSweep->m_handlers.contains(this))
            currentSweep->m_handlers.append(this);
        return;
    }
    QMetaObject::invokeMethod(this, [this]() { applyFinishedPasses(); }, Qt::QueuedConnection);
}

void AbstractEventHandler::applyFinishedPasses()
{
    for (;;) {
        std::shared_ptr<Batch> batch;
        {
            std::lock_guard<std::mutex> locker(m_handOverLock);
            if (m_pending.empty() || !m_pending.front()->finished)
                return;
            batch = m_pending.front();
            m_pending.pop_front();
        }
        batch->apply();
    }
}

void AbstractEventHandler::runPass(uint32_t stateval_id, const std::function<void(Pass &)> &reads)
{
    Pass pass(stateval_id);
    beginPass(pass);
    reads(pass);
    endPass(pass);
}

void AbstractEventHandler::setTable(Table table)
{
    m_table = std::move(table);
    m_tableIds.clear();
    m_tableRunsForEveryId = false;
    for (const Row &row : qAsConst(m_table)) {
        m_tableIds.insert(m_tableIds.end(), row.ids.cbegin(), row.ids.cend());
        m_tableRunsForEveryId = m_tableRunsForEveryId || row.everyId;
    }
    std::sort(m_tableIds.begin(), m_tableIds.end());
    m_tableIds.erase(std::unique(m_tableIds.begin(), m_tableIds.end()), m_tableIds.end());
}

void AbstractEventHandler::refreshTable(uint32_t stateval_id)
{
    // Most changes concern one handler of the 23: the others hand nothing
    // over, and find so without walking their rows.
    if (m_table.isEmpty()
        || (stateval_id != 0 && !m_tableRunsForEveryId
            && !std::binary_search(m_tableIds.cbegin(), m_tableIds.cend(), static_cast<uint16_t>(stateval_id))))
        return;
    runPass(stateval_id, [this](Pass &pass) {
        for (const Row &row : qAsConst(m_table)) {
            if (!row.runsFor(pass.id()) || row.run(*this, pass))
                continue;
            if (row.failure)
                fprintf(stderr, "%s\n", row.failure);
            if (row.endsPass)
                return;
        }
    });
}

void AbstractEventHandler::raise(const char *failureText, Translation translation) const
{
    if (!m_engine || writesOutsideScript > 0) {
        fputs(failureText, stderr);
        return;
    }
    m_engine->throwError(translation == Translation::Translated
                             ? QCoreApplication::translate(metaObject()->className(), failureText)
                             : QString::fromUtf8(failureText));
}

void AbstractEventHandler::checkWrite(int result, const char *failureText) const
{
    if (result != 1)
        raise(failureText);
}

void AbstractEventHandler::write(uint16_t id, bool value, const char *failureText, uint32_t origin) const
{
    checkWrite(client_set_bool(id, value ? 1 : 0, origin), failureText);
}

void AbstractEventHandler::write(uint16_t id, uint32_t value, const char *failureText, uint32_t origin) const
{
    checkWrite(client_set_int(id, value, origin), failureText);
}

void AbstractEventHandler::write(uint16_t id, uint64_t value, const char *failureText, uint32_t origin) const
{
    checkWrite(client_set_long(id, value, origin), failureText);
}

void AbstractEventHandler::write(uint16_t id, float value, const char *failureText, uint32_t origin) const
{
    checkWrite(client_set_float(id, value, origin), failureText);
}

void AbstractEventHandler::write(uint16_t id, const QString &value, const char *failureText, uint32_t origin) const
{
    checkWrite(client_set_string(id, value.toLocal8Bit().constData(), origin), failureText);
}

void AbstractEventHandler::write(uint16_t id, const QByteArray &value, const char *failureText,
                                 uint32_t origin) const
{
    checkWrite(client_set_buffer(id, value.constData(), static_cast<uint64_t>(value.size()), origin), failureText);
}

void AbstractEventHandler::trigger(uint16_t id, const char *failureText, uint32_t origin) const
{
    checkWrite(client_trigger_action(id, origin), failureText);
}

bool AbstractEventHandler::read(uint16_t id, bool *value)
{
    uint8_t byte;
    if (client_get_bool(id, &byte) != 1)
        return false;
    *value = byte != 0;
    return true;
}

bool AbstractEventHandler::read(uint16_t id, uint32_t *value)
{
    return client_get_int(id, value) == 1;
}

bool AbstractEventHandler::read(uint16_t id, int32_t *value)
{
    uint32_t raw;
    if (client_get_int(id, &raw) != 1)
        return false;
    *value = static_cast<int32_t>(raw);
    return true;
}

bool AbstractEventHandler::read(uint16_t id, uint64_t *value)
{
    return client_get_long(id, value) == 1;
}

bool AbstractEventHandler::read(uint16_t id, int64_t *value)
{
    uint64_t raw;
    if (client_get_long(id, &raw) != 1)
        return false;
    *value = static_cast<int64_t>(raw);
    return true;
}

bool AbstractEventHandler::read(uint16_t id, float *value)
{
    return client_get_float(id, value) == 1;
}

bool AbstractEventHandler::read(uint16_t id, QString *value)
{
    char text[IPC_TEXT_SIZE] = {};
    uint64_t capacity = sizeof text;
    if (client_get_string(id, text, &capacity) != 1)
        return false;
    *value = QString::fromUtf8(text);
    return true;
}

bool AbstractEventHandler::read(uint16_t id, QByteArray *value)
{
    quint64 length = 0;
    // A length beyond the largest buffer the display reads is refused, not allocated.
    if (!readBufferLength(id, &length) || length > BUFFER_MAX_BYTES)
        return false;
    if (length == 0) {
        value->clear();
        return true;
    }
    return readBufferBytes(id, length, value);
}
